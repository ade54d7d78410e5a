#pragma once

#include "ui/text_box.h"

#include <QMap>

/// Completes "m" to "Man" and "k" to "Kvinna", and then limits the box so that the rest of the word is not typed twice.
class GenderRule : public QObject
{
public:
    /// What the limit is once a stored gender has been written whole.
    enum class AfterOpening { NoLimit, LastLimit };

    GenderRule(TextBox& gender, AfterOpening afterOpening);

    /// Makes the given races force their gender.
    void followRace(TextBox& race, const QMap<QString, QString>& genderByRace);

    bool governs(const QWidget& control) const { return &control == &m_gender; }

    /// Writes a gender from a list or from the rule itself; "Kvinna" is given the room that it needs.
    void write(const QString& gender);

    /// Writes a stored gender whole, whatever limit the previous character left, and then runs the rule on it.
    void restore(const QString& gender);

private:
    void complete();
    void force();

    TextBox& m_gender;
    AfterOpening m_afterOpening;
    const TextBox* m_race = nullptr;
    QMap<QString, QString> m_genderByRace;
};
