#pragma once

#include "ui/dialog.h"

#include <functional>

/// What the dialogs that write under a typed name have in common: the name, the warning under it, and two buttons.
class FileNameDialog : public Dialog
{
    Q_OBJECT

protected:
    using Dialog::Dialog;

    /// The advice fills the room above the name box.
    void addNameBox(const QString& advice, int adviceHeight, int top, const QString& proposal);

    /// "Spara" is enabled while there is a name.
    void addButtons(int top);

    /// Runs when "Spara" is pressed.
    virtual void save(const QString& name) = 0;

    /// Shows the error box; when that is dismissed, reports the failure and goes on.
    void fail(const QString& message, std::function<void()> afterwards);
};
