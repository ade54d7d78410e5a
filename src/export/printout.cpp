/*
 * Builds an export of a character, as plain text or HTML, from line patterns in which {control}
 * stands for a field of the sheet. Every pattern ends up in line(), which appends to one output
 * string that bytes() encodes as a whole. Lookups use the current page, so page() must come before
 * the lines that read from it.
 */
#include "export/printout.h"

#include "base/code_page.h"

#include <QRegularExpression>

#include <algorithm>

Printout::Printout(const Character& character, Format format)
    : m_character(character)
    , m_format(format)
{
    page(1);
}

QByteArray Printout::bytes() const
{
    return CodePage::encode(m_output);
}

void Printout::page(int number)
{
    // The first page has no number: page(1) gives "Sheet" after the prefix, page(2) gives
    // "Sheet2".
    m_page = m_character.prefix() + "Sheet" + (number == 1 ? QString() : QString::number(number));
}

QString Printout::text(const QString& control) const
{
    // A defined value wins over the character's own, whatever the page.
    return m_defined.contains(control) ? m_defined[control] : m_character.text({m_page, control});
}

bool Printout::isTicked(const QString& control) const
{
    return m_character.isTicked({m_page, control});
}

QList<int> Printout::filledRows(const QString& family, int rows) const
{
    // Rows count from 1 and gaps stay: with only rows 1 and 3 filled, the result is 1, 3.
    QList<int> filled;
    for (int row = 1; row <= rows; ++row) {
        if (!text(family + QString::number(row)).isEmpty())
            filled << row;
    }
    return filled;
}

// The one place that writes a field, and so the one place that escapes it.
void Printout::line(const QString& pattern, int row)
{
    // Splitting at either brace makes literals and fields alternate, starting with a literal.
    // "{A#}: x" with row 2 gives "", "A#", ": x", and looks up "A2". The empty first piece must be
    // kept, or the two would swap roles.
    static const QRegularExpression brace("[{}]");
    bool isField = false;
    for (QString piece : pattern.split(brace)) {
        if (isField) {
            const QString value = text(piece.replace('#', QString::number(row)));
            piece = isHtml() ? value.toHtmlEscaped() : value;
        }
        m_output += piece;
        isField = !isField;
    }
    m_output += "\r\n";
}

void Printout::lines(const QStringList& patterns)
{
    for (const QString& pattern : patterns)
        line(pattern);
}

void Printout::heading(const QString& title, const QStringList& patterns)
{
    lines({"", title, ""});
    lines(patterns);
}

void Printout::labelled(const QList<Labelled>& entries)
{
    // Only HTML pads: beside a label of 7 characters, one of 4 gets three extra blanks. Width 0
    // leaves labels as they are.
    qsizetype widest = 0;
    for (const Labelled& entry : entries)
        widest = std::max(widest, entry.label.size());
    for (const auto& [label, value] : entries)
        line(label.leftJustified(isHtml() ? widest : 0) + ' ' + value);
}

void Printout::cells(const QStringList& patterns, int row)
{
    for (const QString& pattern : patterns)
        line("<td>" + pattern + "</td>", row);
}

void Printout::tableRow(const QStringList& patterns, int row)
{
    line("<tr>");
    cells(patterns, row);
    line("</tr>");
}
