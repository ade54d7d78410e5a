#include "ui/text_box.h"

#include "base/code_page.h"

#include <QFocusEvent>

#include <algorithm>

namespace {

QString asLine(const QString& text)
{
    return CodePage::fit(text).replace("\r\n", " ").replace('\r', ' ').replace('\n', ' ');
}

} // namespace

QValidator::State LineValidator::validate(QString& input, int& cursor) const
{
    const QString head = asLine(input.left(cursor));
    input = head + asLine(input.mid(cursor));
    cursor = static_cast<int>(head.size());
    return Acceptable;
}

/// Stands in for QLineEdit's own limit, which cuts the present text when it is set, and counts an accent before it has
/// been composed with its letter.
class TextBox::Validator : public LineValidator
{
public:
    explicit Validator(TextBox& box)
        : LineValidator(&box)
        , m_box(box)
    {
    }

    State validate(QString& input, int& cursor) const override
    {
        if (input == m_box.m_settled)
            return Acceptable;
        LineValidator::validate(input, cursor);

        // What has just been put in ends at the cursor, and gives way to what was there.
        const qsizetype room = std::max<qsizetype>(m_box.m_limit, m_box.m_settled.size());
        const auto excess = static_cast<int>(std::clamp<qsizetype>(input.size() - room, 0, cursor));
        cursor -= excess;
        input.remove(cursor, excess);
        return excess > 0 && input == m_box.m_settled ? Invalid : Acceptable;
    }

private:
    const TextBox& m_box;
};

TextBox::TextBox(QWidget* parent)
    : QLineEdit(parent)
{
    setFrame(false);

    setMaxLength(noLimit);
    setValidator(new Validator(*this));
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (text() != m_settled) {
            m_settled = text();
            emit changed(text());
        }
    });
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
