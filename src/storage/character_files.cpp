#include "storage/character_files.h"

#include "base/file_transaction.h"
#include "base/files.h"
#include "storage/value_file.h"

#include <algorithm>

namespace {

/// Visits each row with the path of its file, and reports the steps that fall between them.
void walkFiles(const Walk& walk, const QString& folder, const ProgressReport& progress,
               const std::function<void(const FieldRow&, const QString& path)>& visit)
{
    int done = 0;
    int percent = 0;
    for (const FieldRow& row : walk.table.rows()) {
        if (percent < walk.steps.size() && walk.steps[percent] == done)
            progress(++percent);
        visit(row, pathOf(folder) + '/' + row.stem + ".qva");
        ++done;
    }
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

void saveCharacter(const Character& character, const CharacterFormat& format, const QString& name,
                   const ProgressReport& progress)
{
    FileTransaction files;
    files.makeFolder(pathOf(name));
    walkFiles(format.saving, name, progress, [&](const FieldRow& row, const QString& path) {
        const QByteArray bytes = bytesOf(row, character);
        if (bytes.size() > largestValueFile)
            throw FileError(path);
        files.write(path, bytes);
    });
    // Last, so that no index ever names a folder that is not complete.
    files.write(pathOf(name) + format.extension, quotedValue(name));
    files.commit();
    progress(100);
}

void openCharacter(Character& character, const CharacterFormat& format, const QString& folder,
                   const ProgressReport& progress)
{
    for (const FieldRow& row : format.opening.table.rows()) {
        if (!row.isText())
            setTicks(row, {}, character);
    }

    walkFiles(format.opening, folder, progress, [&](const FieldRow& row, const QString& path) {
        const std::optional<QString> value = readValue(path);
        if (row.isText()) {
            if (!value)
                throw FileError(path);
            character.restore({row.page, row.controls.first()}, *value);
            return;
        }
        const auto word = std::ranges::find(row.words, value.value_or(QString()), &Word::word);
        if (word != row.words.end())
            setTicks(row, word->ticked, character);
    });
    progress(100);
}
