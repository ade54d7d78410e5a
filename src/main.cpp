#include "base/version.h"
#include "shell/shell.h"
#include "ui/style.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(programName);
    QApplication::setDesktopFileName("quorvalin");
    QApplication::setWindowIcon(QIcon(":/pictures/quorvalin.png"));
    QApplication::setQuitOnLastWindowClosed(false); // Between two games, there is a moment with no main window.
    applyLook(application);

    const Shell shell({vyrGame(), qelmarkGame()});
    QObject::connect(&shell, &Shell::finished, &application, [] { QApplication::exit(0); });
    return QApplication::exec();
}
