/*
 * Fills the shared tool palette with one character sheet's controls, and overrides how results are
 * calculated and where skills get their starting values.
 */
#pragma once

#include "sheet/tool_palette.h"

namespace vyr {

class VyrTools : public ToolPalette
{
public:
    VyrTools(Sheet& sheet, SkillsPage& skills, GenderRule& genderRule);

private:
    void addRaceAndGender(GenderRule& genderRule);
    void addDerivedValues();
    void addBaseChances();
    void addModifiers();
    void addSkillLists();

    void compute() override;
    QString startingValue(const BaseSkill& skill) const override;
};

} // namespace vyr
