#include "ui/text_box.h"

#include "base/code_page.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include <algorithm>

void fitToLine(QString& text, int& cursor)
{
    const auto asLine = [](const QString& part) {
        return CodePage::fit(part).replace("\r\n", " ").replace('\r', ' ').replace('\n', ' ');
    };
    const QString head = asLine(text.left(cursor));
    text = head + asLine(text.mid(cursor));
    cursor = static_cast<int>(head.size());
}

// Qt types Alt with a letter that no accelerator takes. X reports AltGr apart from Alt, and elsewhere it is Ctrl+Alt.
bool isMenuKey(const QKeyEvent& event)
{
#ifdef Q_OS_MACOS
    // Option is Qt's Alt there. It types "@", "[" and "|", and no menu takes it.
    Q_UNUSED(event);
    return false;
#else
    const bool alt = (event.modifiers() & (Qt::AltModifier | Qt::ControlModifier)) == Qt::AltModifier;
    return alt && !event.text().isEmpty() && event.text().front().isPrint();
#endif
}

TextBox::TextBox(QWidget* parent)
    : QLineEdit(parent)
{
    setFrame(false);
    setMaxLength(noLimit);
    setAcceptDrops(false); // Text dragged here would leave its source whole and arrive cut.
    connect(this, &QLineEdit::textChanged, this, &TextBox::settleEdit);
}

void TextBox::write(const QString& text)
{
    const QString fitted = CodePage::fit(text).left(m_limit);
    if (fitted == m_settled)
        return;
    m_settled = fitted;
    setText(fitted);
    if (!hasFocus())
        home(false);
    emit changed(fitted);
}

// QLineEdit's own limit cuts the present text when it is set, and counts an accent before it has been composed with its
// letter. A validator that mends the text wipes the undo history.
void TextBox::settleEdit()
{
    if (text() == m_settled)
        return;

    QString fitted = text();
    int cursor = cursorPosition();
    fitToLine(fitted, cursor);

    // What has just been put in ends at the cursor, and gives way to what was there.
    const qsizetype room = std::max<qsizetype>(m_limit, m_settled.size());
    const auto excess = static_cast<int>(std::clamp<qsizetype>(fitted.size() - room, 0, cursor));
    cursor -= excess;
    fitted.remove(cursor, excess);

    if (fitted != text()) {
        const QSignalBlocker blocker(this);
        undo();
        if (fitted != text()) {
            selectAll();
            insert(fitted);
        }
        setCursorPosition(cursor);
    }
    if (fitted != m_settled) {
        m_settled = fitted;
        emit changed(fitted);
    }
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    if (isMenuKey(*event))
        event->ignore();
    else
        QLineEdit::keyPressEvent(event);
}

void TextBox::resizeEvent(QResizeEvent* event)
{
    // QLineEdit keeps two pixels free at each side, which a narrow box cannot spare, and sets its text a pixel lower
    // than the label beside it.
    const int side = width() < 40 ? -2 : -1;
    setTextMargins(side, -1, side, 0);
    QLineEdit::resizeEvent(event);
}

void TextBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A box that is left shows the beginning of a long text.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        home(false);
}
