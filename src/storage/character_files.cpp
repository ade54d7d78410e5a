#include "storage/character_files.h"

#include "base/file_transaction.h"
#include "base/files.h"
#include "storage/value_file.h"

#include <algorithm>

namespace {

/// Visits each row, and reports the steps that fall between them.
void walkFiles(const Walk& walk, const ProgressReport& progress, const std::function<void(const FieldRow&)>& visit)
{
    int done = 0;
    int percent = 0;
    for (const FieldRow& row : walk.table.rows()) {
        if (percent < walk.steps.size() && walk.steps[percent] == done)
            progress(++percent);
        visit(row);
        ++done;
    }
}

// Every file in a character's folder, so that what else lies where the program keeps its drafts is known as a user's.
const QString fieldEnding = ".qva";

QString fileNameOf(const FieldRow& row)
{
    return row.stem + fieldEnding;
}

QByteArray bytesOf(const FieldRow& row, const Character& character)
{
    if (row.isText())
        return quotedValue(character.text({row.page, row.controls.first()}));

    QStringList ticked = row.controls;
    ticked.removeIf([&](const QString& box) { return !character.isTicked({row.page, box}); });
    const auto word = std::ranges::find(row.words, ticked, &Word::ticked);
    return wordValue(word == row.words.end() ? QString() : word->word);
}

void setTicks(const FieldRow& row, const QStringList& ticked, Character& character)
{
    for (const QString& box : row.controls)
        character.setTicked({row.page, box}, ticked.contains(box));
}

} // namespace

void saveCharacter(Disk& disk, const Character& character, const CharacterFormat& format, const QString& name,
                   const ProgressReport& progress)
{
    const QString folder = pathOf(name);
    FileTransaction files(disk, toPath(folder), FileTransaction::Folder::MadeIfMissing, toPath(fieldEnding));
    walkFiles(format.saving, progress, [&](const FieldRow& row) {
        const QByteArray bytes = bytesOf(row, character);
        const Path file = toPath(fileNameOf(row));
        if (bytes.size() > largestValueFile)
            throw FileError(file);
        files.write(file, bytes);
    });
    // Written before the folder's files stand, and put in place after them, so that no index ever names a folder
    // that is not complete. Should it fail, the folder's files are taken back with it.
    FileReplacement index(disk, toPath(folder + format.extension), quotedValue(name), FileReplacement::Links::Replaced);
    files.commit([&] { index.commit(); });
    progress(100);
}

void openCharacter(Disk& disk, Character& character, const CharacterFormat& format, const QString& folder,
                   const ProgressReport& progress)
{
    // A save spells the folder as the program does, so that once saved here, a character copied with its names in the
    // code page opens as saved.
    const Path files = folderAt(pathOf(folder));
    const RecoveredFolder recovered(disk, files, toPath(fieldEnding));
    discardDraft(disk, toPath(pathOf(folder) + format.extension));

    for (const FieldRow& row : format.opening.table.rows()) {
        if (!row.isText())
            setTicks(row, {}, character);
    }

    walkFiles(format.opening, progress, [&](const FieldRow& row) {
        const Path name = toPath(fileNameOf(row));
        const std::optional<Path> file = recovered.file(name);
        const std::optional<QString> value = file ? readValue(*file) : std::nullopt;
        if (row.isText()) {
            if (!value)
                throw FileError(files / name);
            character.restore({row.page, row.controls.first()}, *value);
            return;
        }
        const auto word = std::ranges::find(row.words, value.value_or(QString()), &Word::word);
        if (word != row.words.end())
            setTicks(row, word->ticked, character);
    });
    progress(100);
}
