#pragma once

#include "shell/game.h"

#include <QPointer>
#include <QRandomGenerator>

/// Takes the user from the chooser to a game's main window, and back again on "Nytt".
class Shell : public QObject
{
    Q_OBJECT

public:
    /// Shows the splash.
    explicit Shell(QList<Game> games);
    ~Shell() override;

signals:
    void finished();

private:
    void choose();
    void play(int game);
    void show(QWidget* window);

    QList<Game> m_games;
    QRandomGenerator m_random;
    QPointer<QWidget> m_window; ///< The chooser or the main window; there is never more than one.
};
