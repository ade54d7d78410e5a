/*
 * Builds one game's tool palette on the shared base: private helpers add groups of controls, and
 * the overrides supply the computing and starting values that the base's buttons ask for.
 */
#pragma once

#include "sheet/tool_palette.h"

class QRandomGenerator;

namespace qelmark {

class QelTools : public ToolPalette
{
public:
    QelTools(Sheet& sheet, SkillsPage& skills, QRandomGenerator& random);

private:
    void addModifiers();
    void addDerivedValues();
    void addRoll();

    void compute() override;
    QString startingValue(const BaseSkill& skill) const override;

    QRandomGenerator& m_random;
};

} // namespace qelmark
