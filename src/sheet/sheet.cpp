/*
 * Reads and writes the character straight in the pages' controls: a field leads to a page by name,
 * and from there to its control. Restoring takes a detour through the gender rule for the one box
 * that it governs. The sheet also holds the front and back pages, which setSides must have set
 * before turn can swap them.
 */
#include "sheet/sheet.h"

#include <algorithm>

Sheet::Sheet(QString prefix)
    : m_prefix(std::move(prefix))
{
}

QString Sheet::text(const Field& field) const
{
    // Looked up as a plain widget first, because a text may stand in a text area or in a text box,
    // and only the type tells which.
    auto& control = page(field.page).control<QWidget>(field.control);
    if (const auto* area = qobject_cast<TextArea*>(&control))
        return area->text();
    return box(field).text();
}

bool Sheet::isTicked(const Field& field) const
{
    return page(field.page).control<QCheckBox>(field.control).isChecked();
}

void Sheet::restore(const Field& field, const QString& text)
{
    auto& control = page(field.page).control<QWidget>(field.control);
    if (auto* area = qobject_cast<TextArea*>(&control))
        area->write(text);
    else if (m_genderRule && m_genderRule->governs(control))
        m_genderRule->restore(text);
    else
        box(field).write(text);
}

void Sheet::setTicked(const Field& field, bool ticked)
{
    page(field.page).control<QCheckBox>(field.control).setChecked(ticked);
}

Page& Sheet::page(const QString& name) const
{
    if (auto* page = findChild<Page*>(name, Qt::FindDirectChildrenOnly))
        return *page;
    throw std::out_of_range("The sheet has no page " + name.toStdString());
}

TextBox& Sheet::box(const Field& field) const
{
    return page(field.page).control(field.control);
}

void Sheet::turn()
{
    // The first front page speaks for its whole side, so the front must not be empty.
    const bool toFront = m_front.first()->isHidden();
    const QList<Page*>& coming = toFront ? m_front : m_back;
    const QList<Page*>& going = toFront ? m_back : m_front;

    // The order matters: the coming pages are shown first so that they can take the focus, and the
    // others are hidden only once it has left them.
    for (Page* page : coming)
        page->show();
    // Hidden, the focus would pass on down the tab order, to the notepad.
    QList<QWidget*> leaving(going.begin(), going.end());
    // These windows go only when the front does, so they count only on the way to the back.
    if (!toFront)
        leaving += m_alsoFront;
    const QWidget* focus = focusWidget();
    if (std::ranges::any_of(leaving,
                            [focus](const QWidget* window) { return window == focus || window->isAncestorOf(focus); }))
        coming.first()->focusFirst();
    for (Page* page : going)
        page->hide();
    // Sent last, so that receivers find the sides swapped and the focus moved.
    emit turned(toFront);
}

void Sheet::setSides(const QList<Page*>& front, const QList<Page*>& back)
{
    m_front = front;
    m_back = back;
    int number = 0;
    // The numbers run on from front to back: after two front pages, the first back page is number
    // 3.
    for (Page* page : front + back)
        page->setAccessibleName(QString("Rollformulär, sida %1").arg(++number));
    for (Page* page : back)
        page->hide();
}

void Sheet::addToFront(const QList<QWidget*>& windows)
{
    m_alsoFront += windows;
}

GenderRule& Sheet::addGenderRule(TextBox& gender, GenderRule::AfterOpening afterOpening)
{
    // A second call would destroy the earlier rule with its connections, and leave references to
    // it dangling.
    return m_genderRule.emplace(gender, afterOpening);
}
