#pragma once

#include <QColor>
#include <QPoint>
#include <QProcess>

#include <functional>

/// The real program, seen and worked from outside. It must print nothing, and what does not come about in time throws.
class Program
{
public:
    /// Started under the command, if one is given, as `strace`, in a process group of its own with it.
    explicit Program(const QString& locale, const QStringList& under = {});
    /// Kills the program and whatever it runs under, unless it has ended.
    ~Program();

    /// Waits until the window with this title has the focus. Points are then counted from its corner, in pixels.
    void awaitWindow(const QString& title);
    void awaitThat(const QString& what, const std::function<bool()>& condition) const;

    /// The exit status.
    int awaitExit();

    /// Sends the signal to the program and to what it runs under, while either lives.
    void signal(int number) const;

    /// Iconifies the window last awaited, with the windows that it belongs with.
    void minimize() const;

    /// Keys by xdotool's names, with blanks between.
    void press(const QString& keys) const;
    void type(const QString& text) const;
    void click(QPoint point, int times = 1) const;
    QColor colourAt(QPoint point) const;

private:
    QProcess m_process;
    QString m_window;
};
