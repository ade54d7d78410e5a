#include "ui/button.h"

#include <QKeyEvent>

Button::Button(QWidget* parent)
    : QPushButton(parent)
{
    setAutoDefault(false);
}

void Button::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        click();
    else
        QPushButton::keyPressEvent(event);
}
