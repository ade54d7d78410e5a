#pragma once

#include <QScrollArea>

/// Scrolls the desk when it is larger than the window, and keeps the keyboard focus in view.
class WorkArea : public QScrollArea
{
    Q_OBJECT

public:
    /// Takes the desk over.
    WorkArea(QWidget* desk, QWidget* parent);
    ~WorkArea() override;

protected:
    bool focusNextPrevChild(bool next) override;

private:
    bool isCovered(const QWidget* control) const;
    void follow(QWidget* control);

    const QWidget* m_lastFocused = nullptr;
};
