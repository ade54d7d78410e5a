#pragma once

#include "sheet/character.h"
#include "storage/field_table.h"
#include "storage/progress_display.h"
#include "ui/file_name_dialog.h"

/// Saves the character under a name. It proposes the current folder, or the character's own name if there is none.
class Sparaqvx : public FileNameDialog
{
    Q_OBJECT

public:
    /// The name as it stands when "Spara" is pressed becomes the current folder, however the job ends.
    Sparaqvx(QWidget& owner, const Character& character, CharacterFormat format, QString& currentFolder);

private:
    void save(const QString& name) override;
    void runJob();

    const Character& m_character;
    CharacterFormat m_format;
    QTimer& m_jobTimer;
    QTimer& m_closeTimer;
    ProgressDisplay m_progress;
    QString& m_folder;
    bool m_jobHasRun = false;
};
