/*
 * Assembles the window of one game and turns its menu commands into dialogs, calls to the sheet or
 * signals. The dialogs created here go through showDialog, which leads their reports to the status
 * line under the notepad. Starting over and leaving are only requested, by signals that the owner
 * of the window must act on.
 */
#include "shell/main_window.h"

#include "base/version.h"
#include "export/export_dialogs.h"
#include "shell/about_box.h"
#include "shell/notepad.h"
#include "storage/convert_dialog.h"
#include "storage/open_dialog.h"
#include "storage/save_dialog.h"
#include "ui/messages.h"
#include "ui/work_area.h"

#include <QApplication>
#include <QMenuBar>

// Members are initialised in the order the class declares them, and each needs the one before: the
// game makes the sheet, and the notepad is built on the sheet. Keep that order in the header.
MDI::MDI(Game game, QRandomGenerator& random)
    : m_game(std::move(game))
    , m_sheet(m_game.makeSheet(random).release())
    , m_scratch(new Scratch(*m_sheet))
{
    setObjectName("MDI");
    setWindowTitle(QString("%1 - %2").arg(programName, m_game.name));
    resize(toPixels(4680), toPixels(3195));
    addMenus();
    setCentralWidget(new WorkArea(m_sheet, this));

    m_scratch->setStatus(QString("%1. %2 initierad. Välkommen!").arg(programNameAndVersion, m_game.module));
    connect(m_sheet, &Sheet::pictureClicked, this, &MDI::about);
}

void MDI::changeEvent(QEvent* event)
{
    // Some window managers give the keyboard to a window that is clicked even though a dialog blocks it.
    QWidget* dialog = QApplication::activeModalWidget();
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && dialog)
        dialog->activateWindow();
    QMainWindow::changeEvent(event);
}

void MDI::closeEvent(QCloseEvent* event)
{
    // The base class handles the event first, and then leaving is requested at once, without the
    // question that the menu command asks.
    QMainWindow::closeEvent(event);
    emit leaveRequested();
}

void MDI::addMenus()
{
    // Takes any widget, so that the same helper serves both a menu and the menu bar itself.
    const auto add = [this](QWidget* menu, const QString& name, const QString& caption,
                            const std::function<void()>& command) {
        menu->addAction(caption, this, command)->setObjectName(name);
    };

    QMenu* file = menuBar()->addMenu("&Arkiv");
    file->setObjectName("Arkiv");
    add(file, "Nytt", "&Nytt...", [this] {
        confirmBox(*this, "Nytt", "All data på formuläret kommer att gå förlorad! Vill du fortsätta?",
                   [this] { emit startOverRequested(); });
    });
    file->addSeparator()->setObjectName("aa");
    // Saving and opening are both given m_folder, so that they share the folder last used.
    add(file, "nyqva", "Spara .qv&x...",
        [this] { showDialog(new Sparaqvx(*this, *m_sheet, m_game.format, m_folder)); });
    add(file, "öppnaqvx", "&Öppna .qvx...",
        [this] { showDialog(new Öppna(*this, *m_sheet, m_game.format, m_folder)); });
    file->addSeparator()->setObjectName("aaa");
    add(file, "spara", "&Spara till extern fil...",
        [this] { showDialog(new Sparatxt(*this, *m_sheet, m_game.exports)); });
    add(file, "sparahtml", "Spara till &HTML...", [this] { showDialog(new HTML(*this, *m_sheet, m_game.exports)); });
    file->addSeparator()->setObjectName("aaaa");
    add(file, "Föraöver", "Överför", [this] { showDialog(new Överför(*this)); });
    file->addSeparator()->setObjectName("aaaaa");
    add(file, "Avsluta", "A&vsluta", [this] {
        confirmBox(*this, "Avsluta", "Är du säker på att du vill avsluta?", [this] { emit leaveRequested(); });
    });

    add(menuBar(), "Vänd", "V&änd blad", [this] { m_sheet->turn(); });
    add(menuBar(), "Om", "Om...", [this] { about(); });
    menuBar()->setNativeMenuBar(false); // A system's own menu bar cannot hold commands, only menus.
}

void MDI::showDialog(Dialog* dialog)
{
    // Connected before the dialog is shown, so that no report can come too early to reach the
    // status line.
    connect(dialog, &Dialog::reported, m_scratch, &Scratch::setStatus);
    dialog->show();
}

void MDI::about()
{
    showDialog(new Legal(*this));
}
