#pragma once

#include "sheet/character.h"
#include "storage/field_table.h"

#include <functional>

// A saved character is a folder with one file for each field, and an index file beside it that names the folder.

/// Told each step from 1 to 100. The last comes only when the job has succeeded.
using ProgressReport = std::function<void(int percent)>;

/// Writes the folder and the index file of that name. Throws FileError, and has then changed nothing on disk.
void saveCharacter(const Character& character, const CharacterFormat& format, const QString& name,
                   const ProgressReport& progress);

/// Throws FileError at the first text file that gives no value. What was read before it stays on the sheet: that is
/// the only way to rescue a damaged character.
void openCharacter(Character& character, const CharacterFormat& format, const QString& folder,
                   const ProgressReport& progress);
