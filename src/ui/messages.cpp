#include "ui/messages.h"

#include "base/version.h"

#include <QMessageBox>
#include <QPushButton>

namespace {

QMessageBox& makeBox(QWidget& owner, const QString& name, const QString& title, const QString& text)
{
    auto* box = new QMessageBox(&owner);
    box->setObjectName(name);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(title);
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    return *box;
}

} // namespace

void confirmBox(QWidget& owner, const QString& title, const QString& question, std::function<void()> onYes)
{
    QMessageBox& box = makeBox(owner, "ConfirmBox", title, question);
    // Named here because Qt's Swedish translation lacks them.
    QPushButton* yes = box.addButton("Ja", QMessageBox::YesRole);
    box.setEscapeButton(box.addButton("Nej", QMessageBox::NoRole));
    box.setDefaultButton(yes);
    QObject::connect(yes, &QPushButton::clicked, &owner, std::move(onYes));
    box.open();
}

void errorBox(QWidget& owner, const QString& text, std::function<void()> afterwards)
{
    QMessageBox& box = makeBox(owner, "ErrorBox", programName, text);
    box.addButton("OK", QMessageBox::AcceptRole);
    QObject::connect(&box, &QMessageBox::finished, &owner, std::move(afterwards));
    box.open();
}

void informationBox(QWidget& owner, const QString& title, const QString& text)
{
    QMessageBox& box = makeBox(owner, "InformationBox", title, text);
    box.setIcon(QMessageBox::Information);
    box.addButton("OK", QMessageBox::AcceptRole);
    box.open();
}
