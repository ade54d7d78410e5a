/*
 * Two dialogs that export a character, one as plain text and one as HTML, under a suggested name
 * that the user can change. Both end in writeFile, which renders the bytes, replaces the target,
 * and then reports and closes. The text dialog does so straight from save, while the HTML one goes
 * through a timer.
 */
#include "export/export_dialogs.h"

#include "base/file_transaction.h"
#include "base/files.h"

using namespace std::chrono_literals;

void ExportDialog::writeFile(const QString& name, const QString& form, const std::function<QByteArray()>& render)
{
    // The bytes are rendered in full before replaceFile is entered, so an exception from render
    // leaves the target untouched.
    try {
        SystemDisk disk;
        // The name is where the player wants the file, so a link there is written through.
        replaceFile(disk, toPath(pathOf(name)), render(), FileReplacement::Links::Followed);
    } catch (const FileError&) {
        // The return keeps a failed write from being reported as saved; accept is handed over as
        // the callback instead.
        fail("Fel uppstod när karaktär skulle sparas. Disken kan vara full.", [this] { accept(); });
        return;
    }
    emit reported(QString("%1 sparades till %2 utan fel.").arg(name, form));
    accept();
}

Sparatxt::Sparatxt(QWidget& owner, const Character& character, SheetTemplate sheet)
    : ExportDialog(&owner, "Sparatxt", "Spara", 3840, 1800)
    , m_character(character)
    , m_sheet(std::move(sheet))
{
    addNameBox("Välj ett filnamn. Det är rekommenderat att lägga till filändelsen .txt så att filen kan läsas i "
               "Anteckningar. Filnamnet nedan är bara ett förslag.",
               615, 840, character.name() + ".txt");
    addButtons(1320);
}

void Sparatxt::save(const QString& name)
{
    writeFile(name, "text", [this] { return exportText(m_character, m_sheet); });
}

HTML::HTML(QWidget& owner, const Character& character, const SheetTemplate& sheet)
    : ExportDialog(&owner, "HTML", "Spara till HTML", 3840, 2760)
    , m_jobTimer(addTimer(character.prefix() + "Timer", 1ms))
{
    addNameBox("Välj ett filnamn. Detta är till för att ge texten viss layout eller för publicering på Internet. Glöm "
               "inte filändelse! Filnamnet nedan är bara ett förslag.   Tänk på att specialtecken såsom å, ä, ö och "
               "blanksteg inte fungerar särskilt bra på Internet.",
               975, 1320, character.name() + ".html");
    body().label(
        {.text = "Ange en e-postadress om du vill ha med en i filen.", .name = "Label4", .top = 2040, .width = 3615});
    const TextBox& address = body().box({.name = "Epost", .spoken = "E-postadress", .top = 2280, .width = 2055});
    addButtons(2280);

    // The lambda outlives this constructor, so it holds its own copy of the sheet. The character
    // is held by reference and must outlive the dialog. The address is read when the timer fires,
    // not when the button is pressed.
    connect(&m_jobTimer, &QTimer::timeout, this, [this, &character, sheet, &address] {
        writeFile(m_name, "HTML", [&] { return exportHtml(character, sheet, address.text()); });
    });
}

void HTML::save(const QString& name)
{
    // The name must be stored before the timer starts, since the timeout handler takes it from
    // there.
    m_name = name;
    m_jobTimer.start();
}
