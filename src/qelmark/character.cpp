/*
 * Puts together a Qelmark character: five pages, a gender rule, the tools and the damage pages.
 * The order matters, since combat is built from identity, contacts and equipment from skills, and
 * the damage pages from combat and the tools.
 */
#include "qelmark/character.h"

#include "qelmark/pages.h"
#include "qelmark/tools.h"
#include "sheet/damage_pages.h"

namespace qelmark {

QelKaraktär::QelKaraktär(QRandomGenerator& random)
    : Sheet("Qel")
{
    auto* identity = new QelSheet(*this);
    auto* combat = new QelSheet2(*this, *identity, random);
    auto* skills = new QelSheet3(*this);
    auto* contacts = new QelSheet4(*this, *skills);
    auto* equipment = new QelSheet5(*this, *skills);
    setSides({identity, combat}, {skills, contacts, equipment});

    // The rule needs a control that the identity page has already made.
    addGenderRule(identity->control("KönText"), GenderRule::AfterOpening::LastLimit);

    auto* tools = new QelTools(*this, *skills, random);
    const TrackGrid::Design exhaustion{.caption = "Utmattning",
                                       .frame = "Frame1",
                                       .family = "Check",
                                       .left = 15,
                                       .rowsPerStep = 2,
                                       .labels = {4, 5, 6, 14, 13}};
    const TrackGrid::Design psychosis{.caption = "Psykos",
                                      .frame = "Frame2",
                                      .family = "F",
                                      .left = 15,
                                      .top = 3000,
                                      .labels = {1, 2, 3, 7, 8, 12, 11, 10, 9, 15}};
    // The keys are the names of boxes on the combat page, UtmText and PsykosText. A box renamed
    // there must be renamed here too, and in the export.
    new DamagePages(*this, *combat, *tools, {{"UtmText", exhaustion}, {"PsykosText", psychosis}});
}

} // namespace qelmark
