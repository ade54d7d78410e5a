#pragma once

#include "support/disk.h"
#include "support/test_disk.h"

/// What a power cut left of a step. The disk keeps a step for sure once a later sync has put on disk the folder that
/// holds the name it made, moved or removed. Until then it may have kept the step or not, each apart from the others,
/// and so whatever the order in which they were taken.
///
/// A move between two folders is kept for sure only once both folders are synced. Until then the disk may have kept it
/// whole or not at all, or just one half of it: the new name, in the one folder, or the old name's removal, in the
/// other. Once a folder is synced, its half is lost only with the other.
///
/// A file that was being created when the power failed may be there with its bytes torn, as some file systems leave it.
enum class Kept {
    Whole,
    Nothing,
    BothNames,   ///< Of a move: the new name, and the old one too.
    NeitherName, ///< Of a move: the old name is gone, and the new one is not there.
    Empty,       ///< Of a create: the file, without its bytes.
    FirstHalf,   ///< Of a create: the first half of its bytes.
    ZeroTail,    ///< Of a create: its length, with zero bytes in place of the second half.
    Zeros,       ///< Of a create: its length, and nothing but zero bytes.
};

/// A state that a power cut can leave.
struct PowerCut {
    qsizetype moment;       ///< How many steps had been taken.
    std::vector<Kept> kept; ///< What the disk kept of each of them.
};

/// The states worth building: at each moment just before a sync, and after the last step, every combination of what
/// may have been kept while there are few, and otherwise a sample of them, from a fixed seed. Where the last step taken
/// is a create, the power may have failed while it wrote.
std::vector<PowerCut> powerCuts(const std::vector<Step>& steps, int sample = 64);

/// Puts the snapshot back, then takes again what the cut kept of the steps, each on the disk as the others left it.
void leave(const Snapshot& before, const std::vector<Step>& steps, const PowerCut& cut);

/// The steps that the cut did not keep whole, for a test's message.
QString describe(const PowerCut& cut, const std::vector<Step>& steps);
