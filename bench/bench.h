#pragma once

#include "shell/main_window.h"

#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <functional>

/// Qelmark, the larger game, in its main window.
struct Workbench {
    QRandomGenerator random;
    MDI window{qelmarkGame(), random};
    Sheet& sheet = *window.findChild<Sheet*>();
};

/// Runs the work and its floor by turns, so that both meet the same machine, and reports both and their ratio.
void compare(benchmark::State& state, double target, const std::function<void()>& work,
             const std::function<void()>& floor);

/// Maximizes the window and waits until it has been painted.
void showAndPaint(QWidget& window);

/// What a child process does for the memory figures: prints its resident megabytes with "empty" or "sheet" up.
int printResidentMemory(const QString& window);
