#include "storage/open_dialog.h"

#include "base/files.h"
#include "base/sorting.h"
#include "storage/character_files.h"
#include "storage/value_file.h"
#include "ui/lists.h"
#include "ui/messages.h"

using namespace std::chrono_literals;

Öppna::Öppna(QWidget& owner, Character& character, CharacterFormat format, QString& currentFolder)
    : Dialog(&owner, "Öppna", "Öppna", 3840, 2280)
    , m_character(character)
    , m_format(std::move(format))
    , m_jobTimer(addTimer(character.prefix() + "Timer", 1ms))
    , m_progress(body(), 2040)
    , m_folder(currentFolder)
{
    body().label({.text = "Välj en av filerna nedan och klicka sedan på Öppna", .name = "Label1", .width = 3615});
    auto& files = body().add<ListBox>("File1", "Sparade karaktärer", {120, 480, 3615, 1260});
    // Hidden files too: a character without a name is converted to a file named just ".qvv". And by their bytes, since
    // an index copied from an older machine is named in the code page.
    m_indexFiles = filesEndingIn(".", m_format.extension);
    sortInSwedishOrder(m_indexFiles, [](const Path& file) { return nameAsText(file.filename()); });
    for (const Path& file : m_indexFiles)
        files.addItem(nameAsText(file.filename()));
    addCancelButton("Avbryt", "Avbryt", {2280, 1800, 735, 375});

    Button& open = body().button("Öppna", "Öppna", {3000, 1800, 735, 375});
    files.chooseWith(open);
    connect(&open, &Button::clicked, this, [this, &files] { start(m_indexFiles.at(files.currentRow())); });
    connect(&m_jobTimer, &QTimer::timeout, this, &Öppna::runJob);
}

void Öppna::start(const Path& indexFile)
{
    // Over the whole dialog, as the save shows it: the open may wait for another copy of the program.
    setCursor(Qt::WaitCursor);
    forbidCancel();
    m_progress.show(0);
    const std::optional<QString> folder = readIndex(indexFile);
    if (!folder) {
        fail();
        return;
    }
    m_folder = *folder;
    m_jobTimer.start();
}

void Öppna::runJob()
{
    try {
        SystemDisk disk;
        openCharacter(disk, m_character, m_format, m_folder, [this](int percent) { m_progress.show(percent); });
    } catch (const FileError&) {
        fail();
        return;
    }
    emit reported(m_folder + " öppnades");
    accept();
}

void Öppna::fail()
{
    errorBox(*this, "Fel uppstod när karaktären skulle öppnas. En eller flera filer saknas.", [this] { accept(); });
}
