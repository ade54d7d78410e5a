/*
 * Builds the parts shared by dialogs that write under a typed name, and hands the name to the
 * subclass's save(). addNameBox() has to come before addButtons(), which looks the box up by the
 * name Filnamn.
 */
#include "ui/file_name_dialog.h"

#include "ui/messages.h"

void FileNameDialog::addNameBox(const QString& advice, int adviceHeight, int top, const QString& proposal)
{
    body().label({.text = advice, .name = "Label1", .width = 3615, .height = adviceHeight, .wraps = true});
    TextBox& name = body().box({.name = "Filnamn", .spoken = "Filnamn", .top = top, .width = 3615, .text = proposal});
    // Typing at once then replaces the whole proposal.
    name.selectAll();

    // Set a little tighter, the warning breaks a word later, and its second line stops short of the buttons.
    QFont narrow = sansFont();
    narrow.setLetterSpacing(QFont::PercentageSpacing, 96);
    body().label({.text = "OBS! Om det redan finns en fil med samma namn kommer den att skrivas över!",
                  .name = "Label2",
                  .top = top + rowPitch,
                  .width = 3615,
                  .height = 390,
                  .wraps = true,
                  .font = narrow});
}

void FileNameDialog::addButtons(int top)
{
    addCancelButton("Avbryt", "Avbryt", {2280, top, 735, 375});

    TextBox& name = body().control("Filnamn");
    Button& button = body().button("Spara", "Spara", {3000, top, 735, 375});
    // Needed for the proposal, which may be empty; the connection below sees only later changes.
    button.setEnabled(!name.text().isEmpty());
    connect(&name, &TextBox::changed, this, [&button](const QString& text) { button.setEnabled(!text.isEmpty()); });
    // The text is read at the press, so save() gets the name as it then stands.
    connect(&button, &Button::clicked, this, [this, &name] { save(name.text()); });
}

void FileNameDialog::fail(const QString& message, std::function<void()> afterwards)
{
    // The callback is moved into the lambda because fail() may have returned before the box is
    // dismissed.
    errorBox(*this, message, [this, afterwards = std::move(afterwards)] {
        emit reported(saveFailedStatus);
        afterwards();
    });
}
