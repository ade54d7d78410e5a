/*
 * Builds the ordered list of rows that ties each field file to its controls. A call to page sets
 * the page for the rows added after it, while rename and moveAfter adjust rows already there,
 * which they find by their current stem.
 */
#include "storage/field_table.h"

#include <algorithm>
#include <stdexcept>

namespace {

QString stemOf(QString control)
{
    return control.remove("Text").toLower();
}

} // namespace

FieldTable::FieldTable()
{
    page("Scratch");
    text("Scratch");
}

void FieldTable::text(const QString& control, const QString& stem)
{
    m_rows.append({.stem = stem.isEmpty() ? stemOf(control) : stem, .page = m_page, .controls = {control}});
}

void FieldTable::texts(const QStringList& controls)
{
    for (const QString& control : controls)
        text(control);
}

void FieldTable::columns(int rows, const QStringList& families)
{
    for (const QString& family : families)
        column(rows, family, stemOf(family));
}

void FieldTable::column(int rows, const QString& family, const QString& stem)
{
    for (int row = 1; row <= rows; ++row)
        text(family + QString::number(row), stem + QString::number(row));
}

void FieldTable::skills(const QList<BaseSkill>& skills)
{
    for (const BaseSkill& skill : skills)
        text(skill.valueBox);
    // The stem comes from the value box, not from the box that the row holds.
    for (const BaseSkill& skill : skills)
        text(skill.specBox, stemOf(skill.valueBox) + "spec");
}

void FieldTable::words(const QString& stem, const QStringList& checkBoxes, const QList<Word>& words)
{
    // The words must not be empty, or isText would take the row for a text box.
    m_rows.append({.stem = stem, .page = m_page, .controls = checkBoxes, .words = words});
}

void FieldTable::rename(const QString& stem, const QString& newStem)
{
    m_rows[indexOf(stem)].stem = newStem;
}

void FieldTable::moveAfter(const QString& stem, const QString& otherStem)
{
    // Taken out before the other stem is looked up, so that the index counts without it: moving a
    // after c in a, b, c gives b, c, a.
    const FieldRow row = m_rows.takeAt(indexOf(stem));
    m_rows.insert(indexOf(otherStem) + 1, row);
}

qsizetype FieldTable::indexOf(const QString& stem) const
{
    const auto row = std::ranges::find(m_rows, stem, &FieldRow::stem);
    if (row == m_rows.end())
        throw std::out_of_range("The field table has no stem " + stem.toStdString());
    return row - m_rows.begin();
}
