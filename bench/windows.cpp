/*
 * Compares building and painting the whole sheet with doing the same for bare Qt widgets in the
 * same places. A shown model window is walked once by outlineOf() into a tree of makers and
 * geometries; build() then turns that tree into widgets in each floor round. Both sides construct,
 * paint and destroy their window within the timed call.
 */
#include "bench.h"

#include "ui/lists.h"

namespace {

/// What it takes to stand an ordinary, empty Qt widget in the place of one of the sheet's.
struct Outline {
    QWidget* (*make)(QWidget* parent) = nullptr;
    QRect geometry;
    bool hidden = false;
    QList<Outline> children;
};

template <typename Widget>
QWidget* make(QWidget* parent)
{
    return new Widget(parent);
}

template <typename... Kinds>
auto makerFor(const QWidget& widget)
{
    // Starts from a plain QWidget; each kind that matches replaces the maker, so the last match in
    // the list wins and a widget of none stays plain.
    auto maker = make<QWidget>;
    ((maker = qobject_cast<const Kinds*>(&widget) ? make<Kinds> : maker), ...);
    return maker;
}

Outline outlineOf(const QWidget& widget)
{
    Outline outline{makerFor<QLabel, QLineEdit, QPlainTextEdit, QCheckBox, QPushButton, QComboBox, QGroupBox>(widget),
                    widget.geometry(), widget.isHidden()};
    // Only these are descended into. Other widgets make their inner parts themselves, such as a
    // text edit's viewport, and copies would stand there twice.
    if (qobject_cast<const Desk*>(&widget) || dynamic_cast<const Form*>(&widget)) {
        for (const QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            outline.children << outlineOf(*child);
    }
    return outline;
}

QWidget* build(const Outline& outline, QWidget* parent)
{
    QWidget* widget = outline.make(parent);
    widget->setGeometry(outline.geometry);
    if (outline.hidden)
        widget->hide();
    for (const Outline& child : outline.children)
        build(child, widget);
    return widget;
}

/// Paints into a picture, so that the window manager's delays do not drown the difference.
void paint(QWidget& window)
{
    window.resize(1400, 1000);
    benchmark::DoNotOptimize(window.grab());
}

void buildAndPaintTheSheet(benchmark::State& state)
{
    Workbench model;
    showAndPaint(model.window);
    const Outline outline = outlineOf(model.sheet);

    const auto ours = [] {
        Workbench bench;
        paint(bench.window);
    };
    const auto bare = [&outline] {
        QMainWindow window;
        window.setCentralWidget(build(outline, &window));
        paint(window);
    };
    compare(state, 2, ours, bare);
}

} // namespace

BENCHMARK(buildAndPaintTheSheet)->Iterations(21)->Unit(benchmark::kMillisecond);
