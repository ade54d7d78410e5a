/*
 * Assembles a Vyr character by building its three pages, then the gender rule, tools and damage
 * pages, each of which is handed something built before it, so the order of the steps matters.
 */
#include "vyr/character.h"

#include "sheet/damage_pages.h"
#include "vyr/pages.h"
#include "vyr/tables.h"
#include "vyr/tools.h"

namespace vyr {

VyrKaraktär::VyrKaraktär(QRandomGenerator& random)
    : Sheet("Vyr")
{
    auto* identity = new VyrSheet(*this);
    // Placed below the identity page, which therefore has to exist first.
    auto* combat = new VyrSheet2(*this, *identity, random);
    auto* skills = new VyrSheet3(*this);
    setSides({identity, combat}, {skills});

    GenderRule& genderRule = addGenderRule(identity->control("KönText"), GenderRule::AfterOpening::NoLimit);
    genderRule.followRace(identity->control("RasText"), genderByRace());

    auto* tools = new VyrTools(*this, *skills, genderRule);
    const TrackGrid::Design exhaustion{
        .caption = "Utmattning", .family = "Check", .left = 15, .rows = 11, .rowsPerStep = 2};
    // The key "UtmText" matches the box of that name on the combat page.
    auto* damage = new DamagePages(*this, *combat, *tools, {{"UtmText", exhaustion}});

    // In this game the damage pages belong to the front.
    addToFront(damage->windows());
    connect(this, &Sheet::turned, damage, &DamagePages::setInView);
}

} // namespace vyr
