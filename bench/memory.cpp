/*
 * Measures resident memory in two ways. residentMemory() starts this same program anew for the
 * sheet and for an empty window, so that neither figure carries what the other left behind, and
 * reads the number each child prints. twentyRoundsOfNytt() stays in one process and goes from
 * chooser to main window and back, to show whether memory grows with the rounds.
 */
#include "bench.h"

#include "shell/chooser.h"
#include "shell/shell.h"
#include "ui/style.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <cstdio>

#include <unistd.h>

namespace {

double residentMegabytes()
{
    QFile pages("/proc/self/statm");
    pages.open(QIODevice::ReadOnly);
    // The second field of statm counts resident pages: 25600 pages of 4096 bytes give 100 MB.
    return pages.readAll().split(' ').at(1).toDouble() * getpagesize() / (1024 * 1024);
}

double residentInNewProcess(const QString& window)
{
    QProcess child;
    child.start(QApplication::applicationFilePath(), {"--resident", window});
    child.waitForFinished();
    return child.readAll().toDouble();
}

template <typename Window>
Window& theWindow()
{
    // Deletes what deleteLater() has queued, so that a window on its way out is not found in place
    // of its successor.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<Window*>(widget))
            return *window;
    }
    qFatal("The window is not up");
}

void chooseQelmark()
{
    emit theWindow<Välj>().chosen(1);
    showAndPaint(theWindow<MDI>());
}

void residentMemory(benchmark::State& state)
{
    for ([[maybe_unused]] auto round : state) {
        const double ours = residentInNewProcess("sheet");
        const double floor = residentInNewProcess("empty");
        state.SetLabel(QString::asprintf("%.1f MB, floor %.1f MB: %.2f x (at most 1.5 x)", ours, floor, ours / floor)
                           .toStdString());
    }
}

void twentyRoundsOfNytt(benchmark::State& state)
{
    const Shell shell({vyrGame(), qelmarkGame()});
    QList<double> resident;
    for ([[maybe_unused]] auto round : state) {
        chooseQelmark();
        resident << residentMegabytes();
        emit theWindow<MDI>().startOverRequested();
    }
    // Reads up to index 19, so the benchmark must be registered with at least 20 iterations.
    state.SetLabel(QString::asprintf("%.1f MB in round 1, %.1f in round 2, %.1f in round 10, %.1f in round 20",
                                     resident[0], resident[1], resident[9], resident[19])
                       .toStdString());
}

} // namespace

int printResidentMemory(const QString& window)
{
    // Declared out here so that the chosen window outlives its branch and is still up when the
    // memory is read.
    std::optional<QMainWindow> empty;
    std::optional<Shell> shell;
    if (window == "empty") {
        showAndPaint(empty.emplace());
    } else {
        applyLook(*qApp);
        shell.emplace(QList{vyrGame(), qelmarkGame()});
        chooseQelmark();
    }
    QTest::qWait(300);
    std::printf("%f", residentMegabytes());
    return 0;
}

BENCHMARK(residentMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(twentyRoundsOfNytt)->Iterations(20)->Unit(benchmark::kMillisecond);
