#include "base/version.h"
#include "shell/shell.h"
#include "ui/style.h"

#include <QApplication>
#include <QIcon>

#include <csignal>

int main(int argc, char** argv)
{
#ifdef SIGXFSZ
    // A limit on file size is to fail the save, and not to end the program with the character unsaved.
    std::signal(SIGXFSZ, SIG_IGN);
#endif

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
