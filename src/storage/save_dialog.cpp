/*
 * Asks for a name and saves the character under it. save() only prepares the dialog and starts a
 * one-second timer, which lets the event loop paint the cursor and the bar before runJob() blocks
 * it. A second timer then closes the dialog, after an error box too.
 */
#include "storage/save_dialog.h"

#include "base/files.h"
#include "storage/character_files.h"

using namespace std::chrono_literals;

Sparaqvx::Sparaqvx(QWidget& owner, const Character& character, CharacterFormat format, QString& currentFolder)
    : FileNameDialog(&owner, "Sparaqvx", "Spara", 3840, 1800)
    , m_character(character)
    , m_format(std::move(format))
    , m_jobTimer(addTimer(character.prefix() + "Timer", 1000ms))
    , m_closeTimer(addTimer("Timer1", 200ms))
    , m_progress(body(), 1560)
    , m_folder(currentFolder)
{
    addNameBox("Välj ett filnamn. Bry dig inte om att lägga till filnamn då programmet gör det själv. Filnamnet nedan "
               "är bara ett förslag.",
               615, 840, currentFolder.isEmpty() ? character.name() : currentFolder);
    addButtons(1320);
    connect(&m_jobTimer, &QTimer::timeout, this, &Sparaqvx::runJob);
    connect(&m_closeTimer, &QTimer::timeout, this, &Dialog::accept);
}

void Sparaqvx::save(const QString& name)
{
    // The button can still be pressed between the job's end and the closing. Without this, a late
    // press would change the current folder and save again.
    if (m_jobHasRun)
        return;
    m_folder = name;

    setCursor(Qt::WaitCursor);
    forbidCancel();
    m_progress.show(0);
    // A press during the wait replaces the name but does not restart the second, so the job uses
    // the latest name.
    if (!m_jobTimer.isActive())
        m_jobTimer.start();
}

void Sparaqvx::runJob()
{
    m_jobHasRun = true;
    try {
        SystemDisk disk;
        saveCharacter(disk, m_character, m_format, m_folder, [this](int percent) { m_progress.show(percent); });
    } catch (const FileError&) {
        fail("Fel uppstod när karaktär skulle sparas. Disken är troligtvis full.", [this] { m_closeTimer.start(); });
        return;
    }
    emit reported("sparades utan fel.");
    m_closeTimer.start();
}
