#pragma once

#include <QLineEdit>

#include <limits>

constexpr int noLimit = std::numeric_limits<int>::max();

/// Makes what was typed or pasted one line of the code page, and moves the cursor along with it.
void fitToLine(QString& text, int& cursor);

/// Alt with a letter, which a text box would type. It belongs to the menu: only AltGr types. Never on macOS, where
/// Option is Alt and types.
bool isMenuKey(const QKeyEvent& event);

/// A single line of text in the code page, with a limit on its length. What it shows is what will be saved.
class TextBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit TextBox(QWidget* parent = nullptr);

    int limit() const { return m_limit; }

    /// Binds what is typed or written from now on, and leaves the present text alone.
    void setLimit(int limit) { m_limit = limit; }

    /// Replaces the text with as much of this one as the limit allows.
    void write(const QString& text);

signals:
    /// Once for each real change, typed or written. A receiver may write to the box, which nests.
    void changed(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void settleEdit();

    int m_limit = noLimit;
    QString m_settled; ///< The text as last announced.
};
