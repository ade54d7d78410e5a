#pragma once

#include "ui/form.h"

#include <QWidget>

/// What the pages lie on. It is always just large enough for those in view, so that it can be scrolled.
class Desk : public QWidget
{
    Q_OBJECT

public:
    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
};

/// A borderless window on the desk. A later page covers an earlier one.
class Page : public QWidget, public Form
{
    Q_OBJECT

public:
    Page(Desk& desk, const QString& name, const Place& place);

    const Place& place() const { return m_place; }
    void setWidth(int width);

    /// Gives the focus to the first control in the tab order.
    void focusFirst();

    /// The place of a page that continues this one downwards. The two share an empty margin.
    Place below(int width, int height) const { return {m_place.left, m_place.bottom() - 30, width, height}; }

private:
    Place m_place;
};
