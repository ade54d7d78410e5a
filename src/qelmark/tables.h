#pragma once

#include "sheet/skills.h"

namespace qelmark {

constexpr char baseChance[] = "5";
constexpr int armourRows = 6;
constexpr int weaponRows = 10;
constexpr int freeSkillRows = 34;
constexpr int contactRows = 8;
constexpr int enemyRows = 6;
constexpr int assetRows = 6;
constexpr int softwareRows = 8;
constexpr int equipmentRows = 34;

QList<BaseSkill> baseSkills();

/// Both the palette's list and the free rows' hints.
SkillHintTable otherSkills();

} // namespace qelmark
