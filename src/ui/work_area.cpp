#include "ui/work_area.h"

#include <QApplication>

#include <utility>

WorkArea::WorkArea(QWidget* desk, QWidget* parent)
    : QScrollArea(parent)
{
    setFrameShape(NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidget(desk);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* control) { follow(control); });
}

WorkArea::~WorkArea()
{
    // The focus changes once more as the controls go, which is after this part of the object has gone.
    qApp->disconnect(this);
}

// Tab passes over what lies under another page, where typing would change the character unseen.
bool WorkArea::focusNextPrevChild(bool next)
{
    bool moved = false;
    do
        moved = QScrollArea::focusNextPrevChild(next);
    while (moved && isCovered(QApplication::focusWidget()));
    return moved;
}

bool WorkArea::isCovered(const QWidget* control) const
{
    if (!control || !widget()->isAncestorOf(control))
        return false;
    const QWidget* onTop = widget()->childAt(control->mapTo(widget(), control->rect().center()));
    return onTop && !control->parentWidget()->isAncestorOf(onTop);
}

// QScrollArea itself follows only Tab, and then shows only the line that the cursor is on.
void WorkArea::follow(QWidget* control)
{
    // Nothing moves when the user merely comes back to the window, nor under the mouse.
    if (!control || !isAncestorOf(control) || std::exchange(m_lastFocused, control) == control)
        return;
    if (control->underMouse() && QApplication::mouseButtons() != Qt::NoButton)
        return;
    constexpr int margin = 24;
    const QPoint centre = control->mapTo(widget(), control->rect().center());
    ensureVisible(centre.x(), centre.y(), control->width() / 2 + margin, control->height() / 2 + margin);
}
