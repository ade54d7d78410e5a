/*
 * Switches between the chooser and a game's window by following their signals. Both pass through
 * show, which puts the new window in m_window and disposes of the old one.
 */
#include "shell/shell.h"

#include "shell/chooser.h"
#include "shell/main_window.h"

#include <QTime>

Shell::Shell(QList<Game> games)
    : m_games(std::move(games))
    , m_random(QTime::currentTime().msecsSinceStartOfDay())
{
    choose();
}

Shell::~Shell()
{
    // The pointer is null if the window is already gone, and deleting null does nothing.
    delete m_window;
}

void Shell::choose()
{
    QStringList names;
    for (const Game& game : std::as_const(m_games))
        names << game.name;

    auto* chooser = new Välj(names);
    connect(chooser, &Välj::chosen, this, &Shell::play);
    connect(chooser, &Välj::rejected, this, &Shell::finished);
    show(chooser);
}

void Shell::play(int game)
{
    auto* window = new MDI(m_games.at(game), m_random);
    connect(window, &MDI::startOverRequested, this, &Shell::choose);
    connect(window, &MDI::leaveRequested, this, &Shell::finished);
    window->setWindowState(Qt::WindowMaximized);
    show(window);
}

void Shell::show(QWidget* window)
{
    // The new window appears before the old one is hidden, so there is always one in view.
    window->show();
    if (m_window) {
        // Not deleted at once: it is one of its own buttons that has brought us here.
        m_window->hide();
        m_window->deleteLater();
    }
    m_window = window;
    window->activateWindow();
}
