#pragma once

#include <QLabel>

/// Plain text from the top of its place, or a picture stretched over it.
class Label : public QLabel
{
    Q_OBJECT

public:
    explicit Label(QWidget* parent = nullptr);

    /// In pixels, on one line.
    int textWidth() const;
    bool textFits() const;

    /// Draws the letters closer together until the text fits.
    void tighten();

signals:
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
