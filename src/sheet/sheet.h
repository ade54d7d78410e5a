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

    /// Shows the side that is hidden.
    void turn();

signals:
    void turned(bool toFront);

    /// One of the pictures on the first page was clicked.
    void pictureClicked();

protected:
    explicit Sheet(QString prefix);

    /// Also names the pages for screen readers by their number on the sheet, front first.
    void setSides(const QList<Page*>& front, const QList<Page*>& back);
    GenderRule& addGenderRule(TextBox& gender);

private:
    QString m_prefix;
    QList<Page*> m_front;
    QList<Page*> m_back;
    std::optional<GenderRule> m_genderRule;
};
