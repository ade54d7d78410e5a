#include "ui/work_area.h"

#include <QApplication>

WorkArea::WorkArea(QWidget* desk, QWidget* parent)
    : QScrollArea(parent)
{
    setFrameShape(NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidget(desk);
    connect(qApp, &QApplication::focusChanged, this, &WorkArea::follow);
}

// QScrollArea itself follows only Tab, and then shows only the line that the cursor is on.
void WorkArea::follow(QWidget* from, QWidget* to)
{
    // Nothing moves under the mouse, nor when the user merely comes back to the window.
    const bool clicked = to && to->underMouse() && QApplication::mouseButtons() != Qt::NoButton;
    if (clicked || !isAncestorOf(from) || !isAncestorOf(to))
        return;
    constexpr int margin = 24;
    const QPoint centre = to->mapTo(widget(), to->rect().center());
    ensureVisible(centre.x(), centre.y(), to->width() / 2 + margin, to->height() / 2 + margin);
}
