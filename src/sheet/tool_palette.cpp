/*
 * Builds the palette's controls and carries values from them to the sheet and the skills page.
 * addChoice records which result box feeds which box on the sheet, under which tick; one button
 * runs the game's compute, which can fill the result boxes through setResult, and another runs
 * transfer, which copies the ticked ones along that record. The skill lists and the reset act on
 * the skills page directly. The sheet and the skills page are used when a button is clicked, so
 * both must last as long as the palette.
 */
#include "sheet/tool_palette.h"

#include "base/numbers.h"
#include "ui/messages.h"

namespace {

constexpr int margin = 240;

constexpr Place widePlace(int top)
{
    return {margin, top, 3735, 375};
}

} // namespace

ToolPalette::ToolPalette(Sheet& sheet, SkillsPage& skills, int height)
    : Page(sheet, sheet.prefix() + "Tools", {11000, 50, 4065, height})
    , m_sheet(sheet)
    , m_skills(skills)
{
    setAccessibleName("Verktyg");
}

void ToolPalette::addChooseAll(int top, const QString& tip)
{
    const QCheckBox& all = check("AllaCheck", "Markera/avmarkera alla", {margin, top, 2055, 255}, tip);
    connect(&all, &QCheckBox::toggled, this, [this](bool ticked) {
        // The copies are read at the click, so choices added after this box follow it too. A
        // choice with several targets is set several times, to no further effect; one without
        // targets has no copy and is not reached.
        for (const Copy& copy : std::as_const(m_copies))
            copy.choice->setChecked(ticked);
    });
}

void ToolPalette::addChoice(const Choice& choice, const QList<Result>& results)
{
    QCheckBox& chosen = check(choice.name, choice.caption, {margin, choice.top, choice.width, 255}, choice.tip);
    chosen.setAccessibleName("Överför " + choice.caption); // Its caption is also the name of the result beside it.
    for (const Result& result : results) {
        const TextBox& from = box({.name = result.name,
                                   .spoken = result.spoken,
                                   .left = result.left,
                                   .top = result.top,
                                   .width = result.width,
                                   .limit = result.limit,
                                   .align = Centred,
                                   .tip = result.tip});
        // One copy for each pair of result and target, all under the same tick: two results with
        // two targets each give four. The target is looked up now, so the sheet's pages must
        // already be there; an unknown page throws.
        for (const Field& target : result.targets)
            m_copies.append({&chosen, &from, &m_sheet.box(target)});
    }
}

void ToolPalette::addComputeAndTransfer(int top)
{
    const Button& beräkna = button("Beräkna", "Beräkna", sidePlace(top), "Beräknar härledda värden och grundchanser.");
    // compute is virtual, so the click reaches the version of the derived palette.
    connect(&beräkna, &Button::clicked, this, &ToolPalette::compute);

    const Button& överför = button("Överför", "Överför", sidePlace(top + 360),
                                   "Överför de härledda värden och grundchanser till formuläret. Enbart de värden som "
                                   "är ikryssade överförs. OBS! Detta ersätter alla tidigare ifyllda värden!");
    connect(&överför, &Button::clicked, this, [this] {
        // The transfer is handed to the dialogue as its action, not run here.
        confirmBox(*this, "Överför", "Detta byter ut de förkryssade värdena! Vill du fortsätta?",
                   [this] { transfer(); });
    });
}

PickList& ToolPalette::addList(const QString& name, const QString& title, int top, const QStringList& entries,
                               const QString& tip)
{
    auto& list = add<PickList>(name, title, {margin, top, 2535, 315}, tip);
    list.fill(title, entries);
    return list;
}

void ToolPalette::addSkillList(const SkillList& list)
{
    const PickList& skills = addList(list.family + "Combo", list.title, list.top, list.skills, list.tip);
    Button& överför = button(list.family + "Överför", "Överför", sidePlace(list.top), list.buttonTip);
    överför.setAccessibleName("Överför " + list.title.toLower());
    // The captured reference leads to the list control itself, not to a local, so it still holds
    // when the click comes.
    connect(&överför, &Button::clicked, this, [this, &skills] {
        // Without a choice nothing happens. A skill that already has a row counts as added, so the
        // message appears only when no row is free.
        if (const auto skill = skills.choice(); skill && !m_skills.addSkill(*skill))
            informationBox(*this, "OBS!", "Utrymme saknas!");
    });
}

void ToolPalette::addReset(int top, const QString& tip)
{
    // Starting values are asked for when the reset runs, not when the button is made, so they can
    // depend on the state at that moment.
    const auto reset = [this] {
        m_skills.resetValues([this](const BaseSkill& skill) { return startingValue(skill); });
    };
    connect(&button("Nollställ", "Nollställ färdighetsvärden", widePlace(top), tip), &Button::clicked, this,
            [this, reset] {
                confirmBox(*this, "Nollställ", "Detta nollställer ALLA färdighetsvärdena! Vill du fortsätta?", reset);
            });
}

void ToolPalette::addDamageToggle(int top)
{
    // DamagePages looks this button up by the name "Skade", so it must be added before those pages
    // are made.
    toggle("Skade", "Skadekolumner", widePlace(top));
}

bool ToolPalette::isPressed(const QString& toggle) const
{
    return control<Button>(toggle).isChecked();
}

Advantages ToolPalette::advantages() const
{
    // The toggles are found by name, so a palette must have added all three before it asks for
    // this.
    return {.quick = isPressed("SnabbCheck"), .strong = isPressed("RåstarkCheck"), .packMule = isPressed("PackCheck")};
}

void ToolPalette::setResult(const QString& name, double value)
{
    TextBox& result = control(name);
    // Fitted to the limit of the box itself, so a narrower result box needs no change here.
    result.write(fitNumber(value, result.limit()));
}

void ToolPalette::setResult(const QString& name, const QString& dice)
{
    // Dice are text and are written as they are, without the fitting that numbers get.
    control(name).write(dice);
}

void ToolPalette::setResults(const Movement& movement)
{
    // These three names must be among the results given to addChoice.
    setResult("FörText", movement.för);
    setResult("SprångText", movement.språng);
    setResult("SpurtText", movement.spurt);
}

void ToolPalette::transfer()
{
    for (const Copy& copy : std::as_const(m_copies)) {
        // Takes whatever text the result box holds now, and computes nothing anew. It is cut to
        // the target's own limit, which may differ from that of the result box.
        if (copy.choice->isChecked())
            copy.to->write(cutNumber(copy.from->text(), copy.to->limit()));
    }
}
