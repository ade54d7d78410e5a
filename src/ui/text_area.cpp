#include "ui/text_area.h"

#include "base/code_page.h"
#include "ui/text_box.h"

#include <QMimeData>
#include <QTextBlock>

namespace {

// The time that Qt takes to wrap a word grows with the square of its length: 300,000 letters take seconds at each key.
bool holdsEndlessWord(QStringView text)
{
    constexpr qsizetype endless = 1000;
    qsizetype word = 0;
    for (const QChar c : text) {
        word = c.isSpace() && c != QChar::Nbsp ? 0 : word + 1;
        if (word > endless)
            return true;
    }
    return false;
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
    // The document tells of a change before Qt lays it out.
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int position, int, int added) { fitWrapping(position, added); });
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
    setPlainText(fitted);
    m_written = fitted;
}

void TextArea::keyPressEvent(QKeyEvent* event)
{
    if (isMenuKey(*event))
        event->ignore();
    else if (CodePage::holds(event->text()))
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

// A text that holds an endless word is wrapped anywhere, however the word came in, and at words again once it has gone.
void TextArea::fitWrapping(int position, int added)
{
    bool endless = false;
    for (QTextBlock block = document()->findBlock(position); block.isValid() && block.position() <= position + added;
         block = block.next())
        endless = endless || holdsEndlessWord(block.text());
    // Only what changed can bring one in; anything can have taken the last one away.
    if (!endless && wordWrapMode() == QTextOption::WrapAnywhere)
        endless = holdsEndlessWord(document()->toRawText());
    const auto mode = endless ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (wordWrapMode() != mode)
        setWordWrapMode(mode);
}
