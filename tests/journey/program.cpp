/*
 * Drives the program from outside, as a child process whose window is worked by running xdotool
 * once per action. awaitWindow has to succeed first, since it stores the window id that minimize,
 * click and colourAt use, while press and type go to whatever has the focus. Waiting polls a
 * condition and throws when the time is up. At the end the whole process group is killed, and
 * output left unread fails the test.
 */
#include "journey/program.h"

#include "support/printing.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <csignal>

#include <unistd.h>

namespace {

// In milliseconds, for each xdotool run and each awaited condition.
constexpr int patience = 60'000;

void setLocale(QProcess& process, const QString& locale)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", locale);
    process.setProcessEnvironment(environment);
}

// Throws only if xdotool does not start or finish. Its exit status is not looked at, so
// awaitWindow takes empty output to mean that no window has the focus yet.
QString xdotool(const QStringList& arguments)
{
    QProcess process;
    setLocale(process, "C.UTF-8");
    process.start("xdotool", arguments);
    if (!process.waitForFinished(patience))
        throw std::runtime_error("xdotool did not run");
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

} // namespace

Program::Program(const QString& locale, const QStringList& under)
{
    setLocale(m_process, locale);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    // Runs in the child between fork and exec, where only async-signal-safe calls may be made.
    m_process.setChildProcessModifier([] {
        std::signal(SIGXFSZ, SIG_DFL); // As a shell would start it.
        // The program that strace traces is strace's child, and would outlive it. In a group of their own, the two are
        // ended together.
        ::setpgid(0, 0);
    });
    // The first entry is the command and the rest its arguments: {"strace", "-f"} runs strace -f
    // PROGRAM.
    if (under.isEmpty())
        m_process.start(PROGRAM, {});
    else
        m_process.start(under.first(), under.mid(1) << PROGRAM);
}

Program::~Program()
{
    signal(SIGKILL);
    m_process.waitForFinished();
    // The channels are merged, so a warning on stderr counts too.
    EXPECT_EQ(m_process.readAll(), "");
}

void Program::awaitWindow(const QString& title)
{
    awaitThat("the window " + title, [&] {
        m_window = xdotool({"getwindowfocus"});
        return !m_window.isEmpty() && xdotool({"getwindowname", m_window}) == title;
    });
}

void Program::awaitThat(const QString& what, const std::function<bool()>& condition) const
{
    if (!QTest::qWaitFor(condition, patience))
        throw std::runtime_error("Waited in vain for " + what.toStdString());
}

int Program::awaitExit()
{
    awaitThat("the program to end", [this] { return m_process.state() == QProcess::NotRunning; });
    // -1 stands for an end by a signal, which has no exit code.
    return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
}

void Program::signal(int number) const
{
    // Once QProcess has seen the process that leads the group end, the number may soon be another's.
    if (const qint64 group = m_process.processId(); group > 0)
        ::kill(-static_cast<pid_t>(group), number);
}

void Program::minimize() const
{
    xdotool({"windowminimize", "--sync", m_window});
}

void Program::press(const QString& keys) const
{
    xdotool(QStringList("key") + keys.split(' '));
}

void Program::type(const QString& text) const
{
    // After "--", a text that begins with a dash is not read as an option.
    xdotool({"type", "--", text});
}

void Program::click(QPoint point, int times) const
{
    xdotool({"mousemove", "--window", m_window, QString::number(point.x()), QString::number(point.y()), "click",
             "--repeat", QString::number(times), "--delay", "20", "1"});
}

QColor Program::colourAt(QPoint point) const
{
    const QPixmap pixel =
        QGuiApplication::primaryScreen()->grabWindow(m_window.toULongLong(), point.x(), point.y(), 1, 1);
    // A failed grab gives an invalid colour, which equals no real one.
    return pixel.isNull() ? QColor() : pixel.toImage().pixelColor(0, 0);
}
