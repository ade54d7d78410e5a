/*
 * Goes through the folder names vyr1 to vyr3 and qel1 to qel3 and, where the name file in one can
 * be read, writes an index file that holds the quoted folder name. A slot without a readable name
 * file counts as done, so the result is false only when a write fails or both possible file names
 * belong to other characters.
 */
#include "storage/old_slots.h"

#include "base/file_transaction.h"
#include "base/files.h"
#include "storage/field_table.h"
#include "storage/value_file.h"

#include <QRegularExpression>

namespace {

/// By the strictest system's rules, since characters travel between computers.
QString asFileName(QString name)
{
    static const QRegularExpression forbidden(R"([/\\:*?"<>|\x00-\x1F])");
    return name.replace(forbidden, "_");
}

bool convert(Disk& disk, const QString& slot, const QString& extension)
{
    const std::optional<QString> name = readValue(toPath(slot + "/namn.qva"));
    if (!name)
        return true;

    // Slot vyr2 with the name Troll tries Troll.qvv first, then Troll (vyr2).qvv.
    for (const QString& candidate : {*name, QString("%1 (%2)").arg(*name, slot)}) {
        const Path index = toPath(asFileName(candidate) + extension);
        // An index that already names this slot is written again, so a second run ends with the
        // same files.
        if (readIndex(index).value_or(slot) != slot)
            continue; // It is another character's.
        try {
            replaceFile(disk, index, quotedValue(slot), FileReplacement::Links::Replaced);
            return true;
        } catch (const FileError&) {
            return false;
        }
    }
    return false;
}

} // namespace

bool convertOldSlots(Disk& disk)
{
    bool allWritten = true;
    for (const auto& [game, extension] :
         {std::pair{"vyr", vyrFormat().extension}, {"qel", qelmarkFormat().extension}}) {
        for (int slot = 1; slot <= 3; ++slot)
            allWritten &= convert(disk, game + QString::number(slot), extension);
    }
    return allWritten;
}
