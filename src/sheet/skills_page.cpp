/*
 * Lays out the rows for base skills, combat experience and free skills, and later finds their
 * boxes again by name to fill or empty them. addBaseSkills records the skills and addFreeRows the
 * number of rows; resetValues and addSkill go by those records, so the layout must come first.
 * Until there are free rows, addSkill returns false.
 */
#include "sheet/skills_page.h"

#include "base/numbers.h"

namespace {

constexpr int valueWidth = 495;
constexpr int valueLimit = 2;

} // namespace

SkillsPage::SkillsPage(Desk& desk, const QString& name, const Place& place, int specWidth)
    : Page(desk, name, place)
    , m_specWidth(specWidth)
{
}

void SkillsPage::addBaseSkills(Frame& frame, const QList<BaseSkill>& skills, const QString& startingValue)
{
    // Kept so that resetValues can find each box again by its valueBox name; a second call would
    // replace the list.
    m_baseSkills = skills;
    frame.label({.text = "Grundfärdigheter", .name = "Label38"});
    frame.label({.text = "Värde", .name = "Label63", .left = valueLeft, .width = valueWidth, .align = Centred});
    frame.label({.text = "Specialiseringar", .name = "Label64", .left = specLeft});

    int row = 0;
    for (const BaseSkill& skill : skills) {
        const int top = rowTop(++row);
        frame.box({.name = skill.valueBox,
                   .spoken = skill.caption,
                   .left = valueLeft,
                   .top = top,
                   .width = valueWidth,
                   .limit = valueLimit,
                   .align = Centred,
                   .text = startingValue});
        frame.box({.name = skill.specBox,
                   .spoken = skill.caption + ", specialiseringar",
                   .left = specLeft,
                   .top = top,
                   .width = m_specWidth,
                   .tip = skill.hint});
    }
}

void SkillsPage::addCombatExperience(Frame& frame)
{
    frame.lines({.left = valueLeft, .width = valueWidth, .limit = valueLimit, .align = Centred},
                {{"Stridsvana", "StridsvanaText", "StridsvanaLabel"}});
}

void SkillsPage::addFreeRows(Frame& frame, int rows, const SkillHintTable& hints)
{
    m_freeRows = rows;
    // The second text of each column is the stem of its boxes' names. The other methods find a box
    // by that stem and the row number, so the stems here and there must agree.
    frame.table(rows, {
                          {"Övriga färdigheter", "Färd", "Label76", 120, 1455},
                          {"Värde", "FV", "Label75", valueLeft, valueWidth, valueLimit, Centred},
                          {"Specialiseringar", "Spec", "Label74", specLeft, m_specWidth},
                      });
    for (int row = 1; row <= rows; ++row) {
        TextBox& spec = frame.control(numbered("Spec", row));
        // Each connection holds its own copy of the hints, so the caller's table need not last. A
        // name that is not in the table gives an empty hint, which clears the tooltip left by the
        // previous one.
        connect(&frame.control(numbered("Färd", row)), &TextBox::changed, &spec,
                [&spec, hints](const QString& name) { spec.setToolTip(hintFor(hints, name)); });
    }
}

bool SkillsPage::addSkill(const QString& name)
{
    // The first empty row is only remembered during the search, because the name may still turn up
    // further down. With the rows A, empty, B, adding B changes nothing, while adding C fills row
    // 2.
    TextBox* firstEmpty = nullptr;
    for (int row = 1; row <= m_freeRows; ++row) {
        TextBox& candidate = control(numbered("Färd", row));
        if (candidate.text() == name)
            return true;
        if (!firstEmpty && candidate.text().isEmpty())
            firstEmpty = &candidate;
    }
    // The write counts as a change of the row's name, so the tooltip of its specialisation box
    // follows.
    if (firstEmpty)
        firstEmpty->write(name);
    return firstEmpty != nullptr;
}

void SkillsPage::resetValues(const std::function<QString(const BaseSkill&)>& startingValue)
{
    // The starting value is asked for skill by skill and cut to the two characters that the box
    // was given as its limit.
    for (const BaseSkill& skill : std::as_const(m_baseSkills))
        control(skill.valueBox).write(cutNumber(startingValue(skill), valueLimit));
    // Needs the box that addCombatExperience makes. These values are emptied, not set to 0.
    control("StridsvanaText").write({});
    for (int row = 1; row <= m_freeRows; ++row)
        control(numbered("FV", row)).write({});
}
