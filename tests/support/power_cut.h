#pragma once

#include "support/disk.h"
#include "support/test_disk.h"

/// A state that a power cut can leave. The disk keeps a step for sure once a later sync has put on disk the folder
/// that holds the name it made, moved or removed. Until then it may have kept the step or not, each apart from the
/// others, and so whatever the order in which they were taken.
struct PowerCut {
    qsizetype moment;       ///< How many steps had been taken.
    std::vector<bool> lost; ///< Which of them the disk lost.
};

/// The states worth building: at each moment just before a sync, and after the last step, every combination of lost
/// steps while they are few, and otherwise a sample of them, from a fixed seed.
std::vector<PowerCut> powerCuts(const std::vector<Step>& steps, int sample = 64);

/// Puts the snapshot back, then takes again the steps that the cut kept, each on the disk as the others left it.
void leave(const Snapshot& before, const std::vector<Step>& steps, const PowerCut& cut);
