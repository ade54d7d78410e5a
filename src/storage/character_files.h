#pragma once

#include "base/disk.h"
#include "sheet/character.h"
#include "storage/field_table.h"

#include <functional>

// A saved character is a folder with one file for each field, and an index file beside it that names the folder.

/// Told each step from 1 to 100. The last comes only when the job has succeeded.
using ProgressReport = std::function<void(int percent)>;

/// Writes the folder and the index file of that name, after any other copy of the program that saves or opens it.
/// Throws FileError, and has then changed nothing on disk. Once it returns, all is on disk; should the program die or
/// the power fail before, the next open finds the old character or the new one whole.
void saveCharacter(Disk& disk, const Character& character, const CharacterFormat& format, const QString& name,
                   const ProgressReport& progress);

/// Opens the folder of that name, or, where there is none, the one named by its bytes in the code page, as a character
/// copied from an older machine with its names kept is. Waits while another copy of the program saves it, then undoes
/// what a save that died midway left, or, where the disk takes no change, reads past it. Throws FileError at the first
/// text file that gives no value. What was read before it stays on the sheet: that is the only way to rescue a damaged
/// character.
void openCharacter(Disk& disk, Character& character, const CharacterFormat& format, const QString& folder,
                   const ProgressReport& progress);
