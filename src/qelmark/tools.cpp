/*
 * Sets up the tool palette for this game and does its calculation. The constructor adds the
 * controls from top to bottom: general buttons, advantage toggles, derived values, the die roll,
 * the skill list and the reset. compute() reads the attributes and weights from the sheet, has
 * derive() work out the results and shows them in the palette's own boxes. Copying them to the
 * sheet is a separate step, steered by the check boxes and the target lists given in
 * addDerivedValues().
 */
#include "qelmark/tools.h"

#include "base/sorting.h"
#include "qelmark/formulas.h"
#include "qelmark/tables.h"

namespace qelmark {

QelTools::QelTools(Sheet& sheet, SkillsPage& skills, QRandomGenerator& random)
    : ToolPalette(sheet, skills, 6255)
    , m_random(random)
{
    addChooseAll(120);
    addComputeAndTransfer(480);
    addModifiers();
    addDerivedValues();
    addRoll();
    // The names come from the same table as the hints on the skills page, and are sorted here
    // because that table is not in alphabetical order.
    addSkillList({"Färd", "Färdigheter", 4920, inSwedishOrder(namesIn(otherSkills())),
                  "Innehåller nästan alla vanliga övriga färdigheter ur grundboken.",
                  "Överför vald färdighet till rollformuläret."});
    // The 5 in this text is typed in by hand, so it has to be changed together with baseChance.
    addReset(5400, "OBS! Denna knapp nollställer färdighetsvärdena för samtliga färdigheter! Grundfärdigheterna får "
                   "grundchans (5).");
    addDamageToggle(5880);
}

// These toggles stand for the advantages that affect the formulas; derive() passes the advantages
// on to the carrying capacity, the movement and the base damage. Raw strings are used because the
// tips contain quotation marks.
void QelTools::addModifiers()
{
    toggle("PackCheck", "Packåsna", sidePlace(1320),
           R"(Om du fått fördelen "Packåsna" klickar du här. Fungerar som en kryssruta.)");
    toggle("RåstarkCheck", "Råstark", sidePlace(1680),
           R"(Om du fått fördelen "Råstark" klickar du här. Fungerar som en kryssruta.)");
    toggle("SnabbCheck", "Flyfotad", sidePlace(2040),
           R"(Om du fått fördelen "Flyfotad" klickar du här Fungerar som en kryssruta.)");
}

void QelTools::addDerivedValues()
{
    // Ties one check box to one or more results that are transferred together. The check box is
    // placed at the top of the first result, so the list must not be empty.
    const auto addValue = [this](const QString& name, const QString& caption, const QString& what,
                                 const QList<Result>& results) {
        const QString tip =
            "Om denna ruta är ikryssad när du överför data till rollformuläret kommer %1 att föras över.";
        addChoice({name, caption, results.first().top, tip.arg(what)}, results);
    };

    addValue("ChockCheck", "Chockvärde", "Chockvärde",
             {{"ChockText", "Chockvärde", 480, {{"QelSheet", "ChockText"}}, "Beräknat Chcockvärde"}});
    addValue("MentalCheck", "Mentalvärde", "Mentalvärde",
             {{"MentalText", "Mentalvärde", 840, {{"QelSheet", "MentalText"}}, "Beräknat Mentalvärde"}});
    // One choice covers three rows, at 1200, 1560 and 1920, which is why the next choice does not
    // start until 2280.
    addValue("FörCheck", "Förflyttning", "Förflyttningsvärdena (FÖR, Språn och Spurt)",
             {{"FörText", "FÖR", 1200, {{"QelSheet", "FörText"}}, "Beräknad FÖR"},
              {"SprångText", "Språng", 1560, {{"QelSheet", "SprångText"}}, "Beräknad Språng"},
              {"SpurtText", "Spurt", 1920, {{"QelSheet", "SpurtText"}}, "Beräknad Spurt"}});
    // A single result with two targets: the carrying capacity is shown on the first page and again
    // beside the load on the equipment page.
    addValue("BärCheck", "Bärförmåga", "Bärförmåga (BF)",
             {{"BärText",
               "Bärförmåga",
               2280,
               {{"QelSheet", "BärText"}, {"QelSheet5", "Bärförmåga"}},
               "Beräknad Bärförmåga (BF)"}});
    addValue("BelastningCheck", "Belastning", "Belastning",
             {{"BelastningText", "Belastning", 2640, {{"QelSheet5", "Belastning"}}, "Beräknad Belastning"},
              {"ÖverText", "Överbelastning", 3000, {{"QelSheet5", "Överbelastning"}}, "Beräknad Överbelastning"}});
    // The check box captions the first of its two results, at 2640, so the second one at 3000
    // needs a label of its own.
    label({.text = "Överbelastning", .name = "Label1", .left = 360, .top = 3000});
    addValue("CoolCheck", "Cool", "Cool", {{"CoolText", "Cool", 3360, {{"QelSheet", "CoolText"}}, "Beräknad Cool"}});
    addValue("TOCheck", "Turordning", "Turordning (TO)",
             {{"TOText", "Turordning", 3720, {{"QelSheet", "TOText"}}, "Beräknad Turordning (TO)"}});
    addValue("UtmCheck", "Utmattning", "antalet Utmattnigskolumner",
             {{"UtmText", "Utmattning", 4080, {{"QelSheet2", "UtmText"}}, "Beräknat antal Utmattningskolumner"}});
    addValue("GrundCheck", "Grundskada", "Grundskada",
             {{"GrundText", "Grundskada", 4440, {{"QelSheet", "GrundskadaText"}}, "Beräknad Grundskada"}});
    // The base damage is a dice expression that can be longer than a number, so the limit is
    // lifted. This has to follow the addValue() call that creates the box.
    control("GrundText").setLimit(noLimit);
}

// Shares top 3360 with the Cool result, so the player sees the roll beside the value it went into.
// The box is read-only and is not given to addChoice(), so it has no target on the sheet.
void QelTools::addRoll()
{
    const QString tip = "Slumpar fram 2T6 för att kunna beräkna Cool.";
    label({.text = "2T6", .name = "TvåTSexLabel", .left = 2880, .top = 3360, .tip = tip});
    box({.name = "TvåTSex",
         .spoken = "2T6",
         .left = 3360,
         .top = 3360,
         .width = 615,
         .limit = 5,
         .align = Centred,
         .tip = tip})
        .setReadOnly(true);
}

// Each run rolls the dice anew, so Cool and Turordning can change even if nothing on the sheet
// has. The results replace those in the palette; the sheet is only read here.
void QelTools::compute()
{
    const auto attribute = [this](const QString& name) { return sheet().number({"QelSheet", name}); };
    // The weights are left out and start as an empty list. The other fields must stay in the order
    // in which Inputs declares them. The roll is made once and kept, so that the number shown in
    // TvåTSex is the one derive() used.
    Inputs inputs{
        .sty = attribute("StyText"),
        .tål = attribute("TålText"),
        .rör = attribute("RörText"),
        .psy = attribute("PsyText"),
        .vil = attribute("VilText"),
        .syn = attribute("SynText"),
        .stridsvana = sheet().number({"QelSheet3", "StridsvanaText"}),
        .advantages = advantages(),
        .roll = roll2T6(m_random),
    };
    // The weight boxes are numbered from 1, so the loop includes equipmentRows itself.
    for (int row = 1; row <= equipmentRows; ++row)
        inputs.weights << sheet().number({"QelSheet5", numbered("Vikt", row)});

    const Results results = derive(inputs);
    setResult("ChockText", results.chock);
    setResult("MentalText", results.mental);
    setResults(results.movement);
    setResult("BärText", results.bärförmåga);
    setResult("GrundText", results.grundskada);
    setResult("TvåTSex", inputs.roll);
    setResult("CoolText", results.cool);
    setResult("UtmText", results.utmattning);
    setResult("TOText", results.turordning);
    setResult("BelastningText", results.belastning);
    setResult("ÖverText", results.överbelastning);
}

// The skill is ignored because the base chance is the same for them all. The skills page fills its
// base skills from the same constant, so a reset brings back the values of a new sheet.
QString QelTools::startingValue(const BaseSkill&) const
{
    return baseChance;
}

} // namespace qelmark
