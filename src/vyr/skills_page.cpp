/*
 * Builds the skills page: base skills on the left, combat experience, free skill rows and base
 * chances on the right, and equipment notes at the bottom. Rows for the base skills come from the
 * tables, and the bracketed tags beside them name the base chances that are spelled out in their
 * own frame.
 */
#include "vyr/pages.h"

#include "sheet/small_print.h"
#include "vyr/tables.h"

namespace vyr {

namespace {

/// Says which base chance the value on its right starts from.
void addTag(Frame& frame, const QString& chance, int top, const QString& name = {})
{
    frame.label({.text = '[' + chance + ']', .name = name, .left = 1200, .top = top, .width = 435, .align = Right});
}

void addBaseChances(Frame& frame)
{
    const QString tip = "Det är möjligt att fylla i de olika grundchansernas värde till vänster om respektive formel";
    frame.label({.text = "Grund- chanser för färdigheter",
                 .width = 765,
                 .height = 780,
                 .align = Centred,
                 .wraps = true,
                 .tip = tip});

    // Box names are the chance plus "Text", such as PPText, and the chances are the keys that
    // derive() uses in baseChances, so the spelling has to agree. Four rows start at 240 and end
    // at 960 + 195 = 1155 of the frame's 1215.
    const auto addColumn = [&](int left, std::initializer_list<std::pair<QString, QString>> chances) {
        int top = rowPitch;
        for (const auto& [chance, formula] : chances) {
            frame.box({.name = chance + "Text",
                       .spoken = formula,
                       .left = left,
                       .top = top,
                       .width = 255,
                       .limit = 2,
                       .align = Centred,
                       .grey = true,
                       .tip = tip});
            addSmallPrint(frame, {.text = formula, .left = left + 300, .top = top, .tip = tip});
            top += rowPitch;
        }
    };
    addColumn(1320, {{"PP", "[PP] = (PER+PSY)/4"},
                     {"RP", "[RP] = (RÖR+PSY)/4"},
                     {"PS", "[PS] = (PSY+SYN)/4"},
                     {"Modersmål", "Modersmål = PSY"}});
    addColumn(3360, {{"R", "[R] = RÖR/2"}, {"P", "[P] = PSY/2"}, {"T", "[T] = TÅL/2"}, {"B", "[B] = BIL/2"}});
}

} // namespace

VyrSheet3::VyrSheet3(Sheet& sheet)
    : SkillsPage(sheet, "VyrSheet3", {0, 0, 9585, 12090}, 2295)
{
    Frame& base = frame("Grundfärdigheter", {0, 120, 4695, 7935});
    addBaseSkills(base, baseSkills());
    int row = 0;
    for (const BaseSkill& skill : baseSkills()) {
        // Counted up before use, so the first skill is on row 1.
        ++row;
        base.label({.text = skill.caption, .top = rowTop(row), .width = 1080});
        // The tag for Undvika alone gets a name, which lets other code find it; the rest stay
        // unnamed.
        addTag(base, skill.chance, rowTop(row), skill.valueBox == "Undvika" ? "Tagg" : "");
    }

    Frame& experience = frame("Stridsvana", {4800, 120, 4695, 495});
    addCombatExperience(experience);
    addTag(experience, "noll", rowTop(0));

    // The three hint tables are joined into one for the free rows, in this order.
    addFreeRows(frame("Övriga färdigheter", {4800, 720, 4695, 6015}), freeSkillRows,
                commonSkills() + weaponSkills() + mysticSkills());
    addBaseChances(frame("Grundchanser", {4800, 6840, 4695, 1215}));

    Frame& equipment = frame("Utrustning", {0, 8160, 4695, 3855});
    equipment.notes("Utr1", {120, 240, 2175, 3555});
    equipment.notes("Utr2", {2400, 240, 2175, 3555});
    frame("Övrigt", {4800, 8160, 4695, 3855}).notes("Övrigt", {120, 240, 4455, 3555});
}

} // namespace vyr
