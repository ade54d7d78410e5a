/*
 * Builds the skills page from the tables in tables.cpp: fixed rows for the base skills, a frame
 * for combat experience, and free rows that the player fills in with help from the hints of
 * otherSkills().
 */
#include "qelmark/pages.h"

#include "qelmark/tables.h"

namespace qelmark {

namespace {

// Handed to the SkillsPage base and reused for SVSpec, so that box keeps the width given for the
// page's specialisation column.
constexpr int specWidth = 1700;

} // namespace

QelSheet3::QelSheet3(Sheet& sheet)
    : SkillsPage(sheet, "QelSheet3", {0, 0, 8370, 9525}, specWidth)
{
    Frame& base = frame("Grundfärdigheter", {0, 120, 4095, 9375}, "Frame1");
    addBaseSkills(base, baseSkills(), baseChance);
    // Rows count from 1, so the first caption is placed at rowTop(1). The captions are created
    // apart from the boxes of addBaseSkills(), and both depend on baseSkills() returning the same
    // order at each call.
    int row = 0;
    // The test uses the box name "Körabil", not the caption "Köra bil". That label alone gets a
    // name; the others are left with an empty one.
    for (const BaseSkill& skill : baseSkills())
        base.label({.text = skill.caption, .name = skill.valueBox == "Körabil" ? "Tagg" : "", .top = rowTop(++row)});

    Frame& experience = frame("Stridsvana", {4200, 120, 4095, 615}, "Frame2");
    addCombatExperience(experience);
    experience.box({.name = "SVSpec",
                    .spoken = "Stridsvana, specialiseringar",
                    .left = specLeft,
                    .width = specWidth,
                    .tip = "Specialiseringar: vapenkunskap, improviserad taktik."});

    addFreeRows(frame("Övriga färdigheter", {4200, 840, 4095, 8655}, "Frame3"), freeSkillRows, otherSkills());
}

} // namespace qelmark
