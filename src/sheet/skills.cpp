/*
 * Searches a skill table from the top by exact, case-sensitive name, so the first of two equal
 * names wins.
 */
#include "sheet/skills.h"

#include <algorithm>

QString hintFor(const SkillHintTable& table, const QString& name)
{
    const auto skill = std::ranges::find(table, name, &SkillHint::name);
    return skill == table.end() ? QString() : skill->hint;
}

QStringList namesIn(const SkillHintTable& table)
{
    QStringList names;
    for (const SkillHint& skill : table)
        names << skill.name;
    return names;
}
