/*
 * Makes Enter click the button that has the focus, and leaves other keys to QPushButton.
 */
#include "ui/button.h"

#include <QKeyEvent>

Button::Button(QWidget* parent)
    : QPushButton(parent)
{
    setAutoDefault(false);
}

void Button::keyPressEvent(QKeyEvent* event)
{
    const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Holding Enter down clicks once, not repeatedly.
    if (isEnter && !event->isAutoRepeat())
        click();
    else
        QPushButton::keyPressEvent(event);
}
