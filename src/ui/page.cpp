/*
 * Lays pages out on a desk at places given in twips, and sizes the desk to reach the farthest page
 * edges.
 */
#include "ui/page.h"

#include <QEvent>

QSize Desk::sizeHint() const
{
    const QRect pages = childrenRect();
    // QRect::right() is the last pixel inside: a page at 10, 100 wide, ends at 109 and needs a
    // desk of 110.
    return {pages.right() + 1, pages.bottom() + 1};
}

bool Desk::event(QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest)
        resize(sizeHint());
    return QWidget::event(event);
}

Page::Page(Desk& desk, const QString& name, const Place& place)
    : QWidget(&desk)
    , Form(this)
    , m_place(place)
{
    setObjectName(name);
    setAutoFillBackground(true);
    setGeometry(toPixels(m_place));
}

void Page::setWidth(int width)
{
    m_place.width = width;
    setGeometry(toPixels(m_place));
    // Posts the layout request on which a visible desk resizes itself.
    updateGeometry();
}

void Page::focusFirst()
{
    for (QWidget* control : findChildren<QWidget*>()) {
        if (control->focusPolicy() & Qt::TabFocus) {
            control->setFocus();
            return;
        }
    }
}
