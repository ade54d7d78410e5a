#include "sheet/gender_rule.h"

GenderRule::GenderRule(TextBox& gender, AfterOpening afterOpening)
    : m_gender(gender)
    , m_afterOpening(afterOpening)
{
    connect(&gender, &TextBox::changed, this, &GenderRule::complete);
}

void GenderRule::followRace(TextBox& race, const QMap<QString, QString>& genderByRace)
{
    m_race = &race;
    m_genderByRace = genderByRace;
    connect(&race, &TextBox::changed, this, &GenderRule::force);
}

void GenderRule::write(const QString& gender)
{
    if (gender == "Kvinna")
        m_gender.setLimit(6);
    m_gender.write(gender);
}

void GenderRule::restore(const QString& gender)
{
    const int limit = m_gender.limit();
    m_gender.setLimit(noLimit);
    m_gender.write(gender);
    // The rule has run on what was written, unless it was the same as before, and may have set a limit of its own.
    if (m_afterOpening == AfterOpening::LastLimit && m_gender.limit() == noLimit)
        m_gender.setLimit(limit);
    complete(); // The limit comes back even if the text was the same as before.
}

// Each write runs this again, nested. That ends because writing the same text is no change.
void GenderRule::complete()
{
    const QString typed = m_gender.text();
    if (typed == "m" || typed == "M" || typed == "anMan")
        write("Man");
    else if (typed == "k" || typed == "K")
        write("Kvinna");
    else if (typed == "Man")
        m_gender.setLimit(3);
    force();
}

void GenderRule::force()
{
    if (m_race && m_genderByRace.contains(m_race->text()))
        write(m_genderByRace.value(m_race->text()));
}
