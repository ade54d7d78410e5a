#pragma once

#include <QPushButton>

/// Never a dialog's default button, but takes Enter as well as Space while it has the focus.
class Button : public QPushButton
{
    Q_OBJECT

public:
    explicit Button(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
