#pragma once

#include "sheet/character.h"
#include "sheet/gender_rule.h"
#include "ui/page.h"

#include <optional>

/// A game's pages on their desk. The pages own the character: there is no other copy of it.
class Sheet : public Desk, public Character
{
    Q_OBJECT

public:
    QString prefix() const override { return m_prefix; }
    QString text(const Field& field) const override;
    bool isTicked(const Field& field) const override;
    void restore(const Field& field, const QString& text) override;
    void setTicked(const Field& field, bool ticked) override;

    Page& page(const QString& name) const;
    TextBox& box(const Field& field) const;

    /// Shows the side that is hidden. If that hides the focus, it goes to the first control of the side shown.
    void turn();

signals:
    /// After a turn. What a receiver hides on the way to the back must have been added to the front, so that the focus
    /// leaves it first.
    void turned(bool toFront);

    /// One of the pictures on the first page was clicked.
    void pictureClicked();

protected:
    explicit Sheet(QString prefix);

    /// Also names the pages for screen readers by their number on the sheet, front first.
    void setSides(const QList<Page*>& front, const QList<Page*>& back);
    /// Windows that are hidden along with the front, although not by the turn itself.
    void addToFront(const QList<QWidget*>& windows);
    GenderRule& addGenderRule(TextBox& gender, GenderRule::AfterOpening afterOpening);

private:
    QString m_prefix;
    QList<Page*> m_front;
    QList<Page*> m_back;
    QList<QWidget*> m_alsoFront;
    std::optional<GenderRule> m_genderRule;
};
