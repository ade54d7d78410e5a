#pragma once

#include "base/disk.h"
#include "sheet/character.h"
#include "storage/field_table.h"
#include "storage/progress_display.h"
#include "ui/dialog.h"

#include <vector>

/// Lists the game's index files in the current directory, and opens the chosen one's character.
class Öppna : public Dialog
{
    // No Q_OBJECT: moc misreads a name that begins with Ö.

public:
    /// The folder that the chosen file names becomes the current one, however the job ends.
    Öppna(QWidget& owner, Character& character, CharacterFormat format, QString& currentFolder);

private:
    void start(const Path& indexFile);
    void runJob();
    void fail();

    Character& m_character;
    CharacterFormat m_format;
    QTimer& m_jobTimer;
    ProgressDisplay m_progress;
    QString& m_folder;
    // One for each row of the list: a name as shown need not be how the system spells it.
    std::vector<Path> m_indexFiles;
};
