/*
 * Builds message boxes in steps: makeBox() gives a bare box, addButton() adds buttons that ignore
 * a held key, and any follow-up is connected before the box opens. Since open() does not wait for
 * the answer, the box lives on the heap and deletes itself when closed.
 */
#include "ui/messages.h"

#include "base/version.h"

#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

namespace {

/// The Enter that brought a box up must not also answer it, just by being held down.
class HeldKeyFilter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject*, QEvent* event) override
    {
        // Returning true swallows the event. Only repeats are dropped, so a fresh press still
        // answers.
        return event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->isAutoRepeat();
    }
};

QPushButton* addButton(QMessageBox& box, const QString& caption, QMessageBox::ButtonRole role)
{
    QPushButton* button = box.addButton(caption, role);
    button->installEventFilter(new HeldKeyFilter(button));
    return button;
}

QMessageBox& makeBox(QWidget& owner, const QString& name, const QString& title, const QString& text)
{
    auto* box = new QMessageBox(&owner);
    box->setObjectName(name);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(title);
    // Shows a text that holds "<" or "&" as it stands, where Qt might otherwise take it for HTML.
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    return *box;
}

} // namespace

void confirmBox(QWidget& owner, const QString& title, const QString& question, std::function<void()> onYes)
{
    QMessageBox& box = makeBox(owner, "ConfirmBox", title, question);
    // Named here because Qt's Swedish translation lacks them.
    QPushButton* yes = addButton(box, "Ja", QMessageBox::YesRole);
    // Escape and closing the window count as this button, so neither runs onYes.
    box.setEscapeButton(addButton(box, "Nej", QMessageBox::NoRole));
    box.setDefaultButton(yes);
    // With the owner as the context, Qt breaks the connection when the owner is destroyed.
    QObject::connect(yes, &QPushButton::clicked, &owner, std::move(onYes));
    box.open();
}

void errorBox(QWidget& owner, const QString& text, std::function<void()> afterwards)
{
    QMessageBox& box = makeBox(owner, "ErrorBox", programName, text);
    addButton(box, "OK", QMessageBox::AcceptRole);
    // Unlike a button's clicked, finished also comes when the box is closed by Escape, so
    // afterwards runs then too.
    QObject::connect(&box, &QMessageBox::finished, &owner, std::move(afterwards));
    box.open();
}

void informationBox(QWidget& owner, const QString& title, const QString& text)
{
    QMessageBox& box = makeBox(owner, "InformationBox", title, text);
    box.setIcon(QMessageBox::Information);
    addButton(box, "OK", QMessageBox::AcceptRole);
    box.open();
}
