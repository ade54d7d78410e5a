#pragma once

#include "shell/main_window.h"
#include "support/disk.h"
#include "support/typing.h"
#include "ui/lists.h"

#include <QRandomGenerator>

/// The object of a path of names, such as "VyrSheet.NamnText", that begins with a window. Throws if there is none.
QObject& objectAt(const QString& path, const QMetaObject& type);

template <typename T = QWidget>
T& at(const QString& path)
{
    return static_cast<T&>(objectAt(path, T::staticMetaObject));
}

bool isOpen(const QString& window);
[[nodiscard]] bool waitUntilOpen(const QString& window);
[[nodiscard]] bool waitUntilClosed(const QString& window);

void click(const QString& path);
void command(const QString& menuItem);

/// Replaces a box's text by typing.
void type(const QString& path, const QString& text);
QString textOf(const QString& path);
bool isTicked(const QString& path);
QString status();

/// Waits for a message box, presses its button, and gives "title: text".
QString answer(const QString& button);

/// One tick of a running timer, without waiting for it.
void tick(const QString& timerPath);

/// Someone at a game's main window, in an empty directory.
class Player
{
public:
    explicit Player(const Game& game);

    Sheet& sheet() const { return *m_window.findChild<Sheet*>(); }

    /// Goes through the open dialog as far as pressing "Öppna".
    void startOpening(const QString& indexFile);
    void open(const QString& indexFile);

    /// Goes through the save dialog, skipping its wait, until the job has run.
    void startSaving(const QString& name);
    void save(const QString& name);

private:
    EmptyDirectory m_directory;
    QRandomGenerator m_random;
    MDI m_window;
};

/// Types "Name=text Name=text ..." into a page's boxes.
void fillIn(const QString& page, const QString& values);

/// Checks a page's boxes against "Name=text Name=text ...".
void expectTexts(const QString& page, const QString& values);

/// The names that Tab goes through on a page, from its first control until it leaves the page.
QStringList tabOrder(const QString& page);
