#pragma once

#include <QPlainTextEdit>

#include <optional>

/// Several lines of text in the code page, of any length.
class TextArea : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit TextArea(QWidget* parent = nullptr);

    /// What was written, exactly; once edited, what is shown, with CR LF between the lines.
    QString text() const;
    void write(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void insertFitted(QString text);
    void fitWrapping(int position, int added);

    std::optional<QString> m_written;
};
