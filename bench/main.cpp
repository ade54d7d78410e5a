/*
 * Starts the benchmarks and gives them their shared timing. main() either answers as a child that
 * prints its memory, or applies the look, enters a temporary directory and runs the registered
 * benchmarks, which call back into compare() and showAndPaint().
 */
#include "bench.h"

#include "ui/style.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

double millisecondsOf(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// Sorts its own copy, so the caller's list keeps its order. Needs at least one value; of an even
// number it returns the upper middle, as 3 of 1, 2, 3, 4.
double median(QList<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

} // namespace

void compare(benchmark::State& state, double target, const std::function<void()>& work,
             const std::function<void()>& floor)
{
    QList<double> ours;
    QList<double> floors;
    for ([[maybe_unused]] auto round : state) {
        ours << millisecondsOf(work);
        floors << millisecondsOf(floor);
    }
    state.SetLabel(QString::asprintf("median %.1f ms, floor %.1f ms: %.2f x (at most %g x)", median(ours),
                                     median(floors), median(ours) / median(floors), target)
                       .toStdString());
}

void showAndPaint(QWidget& window)
{
    window.showMaximized();
    if (!QTest::qWaitForWindowActive(&window))
        qFatal("The window never came up");
    window.repaint();
}

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    QApplication application(argc, argv);
    // Initialize() has taken its own flags out of argv, so three arguments are the program, the
    // switch and the window.
    if (argc == 3 && QByteArrayView(argv[1]) == "--resident")
        return printResidentMemory(argv[2]);

    applyLook(application);
    const QTemporaryDir directory(QDir::current().filePath("bench"));
    QDir::setCurrent(directory.path());
    benchmark::RunSpecifiedBenchmarks();
}
