#pragma once

#include <QScrollArea>

/// Scrolls the desk when it is larger than the window, and keeps the keyboard focus in view.
class WorkArea : public QScrollArea
{
    Q_OBJECT

public:
    /// Takes the desk over.
    WorkArea(QWidget* desk, QWidget* parent);

private:
    void follow(QWidget* from, QWidget* to);
};
