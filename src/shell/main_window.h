#pragma once

#include "shell/game.h"

#include <QMainWindow>

class Dialog;
class Scratch;

/// One game's sheet, the notepad and the menu. Closing it discards the character without a question.
class MDI : public QMainWindow
{
    Q_OBJECT

public:
    MDI(Game game, QRandomGenerator& random);

signals:
    void startOverRequested();
    void leaveRequested();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void addMenus();
    void showDialog(Dialog* dialog);
    void about();

    Game m_game;
    Sheet* m_sheet;
    Scratch* m_scratch;
    QString m_folder; ///< The character folder last saved or opened.
};
