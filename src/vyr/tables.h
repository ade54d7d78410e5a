#pragma once

#include "sheet/skills.h"

#include <QMap>

namespace vyr {

/// A character trait. Its boxes are named after it, with "Text" and "Spec" appended.
struct Trait {
    QString name;
    QString hint;
};

constexpr char noLuckSpecialisation[] = "Specialisering ej möjligt";
constexpr int freeSkillRows = 23;
constexpr int meleeRows = 7;
constexpr int rangedRows = 3;
constexpr int shieldRows = 2;
constexpr int armourRows = 6;

QList<Trait> traits();
QList<BaseSkill> baseSkills();

// What the palette's lists offer.
SkillHintTable commonSkills();
SkillHintTable weaponSkills();
SkillHintTable mysticSkills();
QStringList crafts();
QStringList languages();
QStringList scripts();
QStringList races();

/// The races that have only one gender.
QMap<QString, QString> genderByRace();

} // namespace vyr
