#include "ui/text_area.h"

#include "base/code_page.h"

#include <QMimeData>

#include <algorithm>

namespace {

qsizetype longestWord(const QString& text)
{
    qsizetype longest = 0;
    for (const QStringView word : text.tokenize(u' '))
        longest = std::max(longest, word.size());
    return longest;
}

} // namespace

TextArea::TextArea(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setFrameShape(NoFrame);
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDocumentMargin(1);
    connect(this, &QPlainTextEdit::textChanged, this, [this] { m_written.reset(); });
}

QString TextArea::text() const
{
    if (m_written)
        return *m_written;
    // Not toPlainText(), which turns a no-break space into a blank.
    return document()->toRawText().replace(QChar::ParagraphSeparator, "\r\n").replace(QChar::LineSeparator, "\r\n");
}

void TextArea::write(const QString& text)
{
    const QString fitted = CodePage::fit(text);
    clear();
    // The time that Qt takes to wrap a word grows with the square of its length.
    setWordWrapMode(longestWord(fitted) > 1000 ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
    setPlainText(fitted);
    m_written = fitted;
}

void TextArea::keyPressEvent(QKeyEvent* event)
{
    if (CodePage::holds(event->text()))
        QPlainTextEdit::keyPressEvent(event);
    else
        insertFitted(event->text());
}

void TextArea::inputMethodEvent(QInputMethodEvent* event)
{
    const QString committed = event->commitString();
    const bool foreign = !CodePage::holds(committed);
    if (foreign)
        event->setCommitString({}, event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(event);
    if (foreign)
        insertFitted(committed);
}

void TextArea::insertFromMimeData(const QMimeData* source)
{
    insertFitted(source->text());
}

void TextArea::insertFitted(QString text)
{
    if (isReadOnly() || text.isEmpty())
        return;
    QTextCursor cursor = textCursor();
    if (text.front().isMark() && !cursor.hasSelection() && !cursor.atBlockStart()) {
        // An accent that comes alone belongs to the letter before it.
        cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
        text.prepend(cursor.selectedText());
    }
    cursor.insertText(CodePage::fit(text));
    setTextCursor(cursor);
}
