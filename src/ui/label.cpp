/*
 * Measures a label's text against its own size, squeezes the letters together when it is too
 * large, and turns mouse events into signals.
 */
#include "ui/label.h"

#include <QMouseEvent>
#include <QtMath>

Label::Label(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

int Label::textWidth() const
{
    return qCeil(QFontMetricsF(font()).horizontalAdvance(text()));
}

bool Label::textFits() const
{
    if (!wordWrap())
        return textWidth() <= width();
    const QSize wrapped = fontMetrics().boundingRect(rect(), Qt::TextWordWrap, text()).size();
    return wrapped.width() <= width() && wrapped.height() <= height();
}

void Label::tighten()
{
    QFont tighter = font();
    // Stops at the first spacing that fits, or at 80 percent even if none does. Each pass sets the
    // font because textFits() measures with the current one.
    for (int percent = 99; percent >= 80 && !textFits(); --percent) {
        tighter.setLetterSpacing(QFont::PercentageSpacing, percent);
        setFont(tighter);
    }
}

void Label::mousePressEvent(QMouseEvent* event)
{
    event->accept(); // Or the release would go to the parent.
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    // A release outside the label cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void Label::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}
