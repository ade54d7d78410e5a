#pragma once

#include "ui/form.h"

#include <QDialog>
#include <QTimer>

#include <chrono>

constexpr char saveFailedStatus[] = "Ett fel uppstod när filen skulle sparas.";

/// A borderless window centred over its owner, which takes no input while it is up. Open it with show(); it deletes
/// itself when it is done. It has no default button, and Esc does not close it.
class Dialog : public QDialog
{
    Q_OBJECT

public:
    /// A close request from the desktop: presses the cancel button if there is one and it is enabled.
    void reject() override;
    void done(int result) override;

signals:
    /// The outcome of the dialog's job, for the status line.
    void reported(const QString& status);

protected:
    /// The size is in twips. Without an owner, it is centred on the screen.
    Dialog(QWidget* owner, const QString& name, const QString& caption, int width, int height);

    /// The captioned frame that fills the dialog.
    Frame& body() const { return m_body; }

    void addCancelButton(const QString& name, const QString& caption, const Place& place);

    /// From here on, only the end of the job closes the dialog.
    void forbidCancel() { m_cancel->setEnabled(false); }

    /// A stopped timer that ticks once for each start.
    QTimer& addTimer(const QString& name, std::chrono::milliseconds interval);

    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Frame& m_body;
    Button* m_cancel = nullptr;
};
