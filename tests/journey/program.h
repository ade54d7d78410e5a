#pragma once

#include <QColor>
#include <QPoint>
#include <QProcess>

#include <functional>

/// The real program, seen and worked from outside. It must print nothing, and what does not come about in time throws.
class Program
{
public:
    /// Started under the command, if one is given, as `strace`.
    explicit Program(const QString& locale, const QStringList& under = {});
    ~Program();

    /// Waits until the window with this title has the focus. Points are then counted from its corner, in pixels.
    void awaitWindow(const QString& title);
    void awaitThat(const QString& what, const std::function<bool()>& condition) const;

    /// The exit status.
    int awaitExit();

    /// Keys by xdotool's names, with blanks between.
    void press(const QString& keys) const;
    void type(const QString& text) const;
    void click(QPoint point, int times = 1) const;
    QColor colourAt(QPoint point) const;

private:
    QProcess m_process;
    QString m_window;
};
