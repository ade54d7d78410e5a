/*
 * Builds the tool palette beside a character sheet and fills its results. The constructor lays out
 * the controls one group at a time; names tie them to the calculation, since compute() finds a
 * result by the same string that created it. Figures run from the sheet's boxes through derive()
 * into the palette's results, each of which carries the sheet box it is meant for. Race and gender
 * take a path of their own, straight from the lists to the sheet when their button is clicked.
 */
#include "vyr/tools.h"

#include "base/sorting.h"
#include "vyr/formulas.h"
#include "vyr/tables.h"

namespace vyr {

VyrTools::VyrTools(Sheet& sheet, SkillsPage& skills, GenderRule& genderRule)
    : ToolPalette(sheet, skills, 10845)
{
    addRaceAndGender(genderRule);
    addChooseAll(1080, "Klicka här för att kryssa/avkryssa övriga kryssrutor.");
    addComputeAndTransfer(1440);
    addModifiers();
    addDerivedValues();
    addBaseChances();
    addSkillLists();
    addReset(
        9960,
        "OBS! Denna knapp nollställer färdighetsvärdena för samtliga färdigheter! Grundfärdigheterna får grundchans.");
    addDamageToggle(10440);
}

void VyrTools::addRaceAndGender(GenderRule& genderRule)
{
    const PickList& raceList = addList("RasCombo", "Raser", 120, races());
    PickList& genderList = addList("KönCombo", "Kön", 480, {"Kvinna", "Man"});
    Button& transfer =
        button("Transfer", "Överför", sidePlace(120), "Överför ras- och könsinformation till formuläret.");
    // The caption alone does not say what is transferred, so the spoken name does.
    transfer.setAccessibleName("Överför ras och kön");

    // The handler keeps references to both lists and to the gender rule, so the rule must live for
    // as long as the button can be clicked.
    connect(&transfer, &Button::clicked, this, [this, &raceList, &genderList, &genderRule] {
        if (const auto race = raceList.choice()) {
            // A race with a single gender sets the gender list; for other races its present text
            // is the fallback and stays. This comes before the gender is read below, so that one
            // click transfers both.
            genderList.setEditText(genderByRace().value(*race, genderList.currentText()));
            sheet().box({"VyrSheet", "RasText"}).write(*race);
        }
        if (const auto gender = genderList.choice())
            genderRule.write(*gender);
    });
}

void VyrTools::addDerivedValues()
{
    // Each result goes to the box of the same name on its page.
    const auto result = [](const QString& name, const QString& spoken, int top, const QString& page) {
        // The name "Chock" gives a result called ChockText with the box ChockText on the page as
        // its target. compute() has to use that same name.
        return Result{name + "Text", spoken, top, {{page, name + "Text"}}};
    };
    const auto addValue = [&](const QString& name, const QString& caption, int top, const QString& page) {
        addChoice({name + "Check", caption, top}, {result(name, caption, top, page)});
    };

    addValue("Chock", "Chockvärde", 1440, "VyrSheet");
    // Three results hang on this one check box, so they are chosen together.
    addChoice({"FörCheck", "Förflyttning", 1800},
              {result("För", "FÖR", 1800, "VyrSheet"), result("Språng", "Språng", 2160, "VyrSheet"),
               result("Spurt", "Spurt", 2520, "VyrSheet")});
    addValue("Bär", "Bärförmåga", 2880, "VyrSheet");
    addValue("VINIT", "VINIT", 3240, "VyrSheet2");
    addValue("Insikt", "Insikt", 3600, "VyrSheet2");
    addValue("Utm", "Utmattning", 3960, "VyrSheet2");
    label({.text = "Grundskada", .left = 240, .top = 4320, .width = 1215});
    addValue("Hugg", "Hugg", 4680, "VyrSheet");
    addValue("Kross", "Kross", 5040, "VyrSheet");
    addValue("Stick", "Stick", 5400, "VyrSheet");
}

void VyrTools::addBaseChances()
{
    // Each caption gives its text, its spoken form, left, top and width. The widths make the
    // captions of a column end at the same place: 480 + 375 and 0 + 855 are both 855.
    const std::pair<QString, Caption> chances[] = {
        {"PP", {"[PP]", "pepe", 480, 6120, 375}},       {"R", {"[R]", {}, 1800, 6120, 375}},
        {"RP", {"[RP]", "erpe", 480, 6480, 375}},       {"P", {"[P]", {}, 1800, 6480, 375}},
        {"PS", {"[PS]", {}, 480, 6840, 375}},           {"T", {"[T]", {}, 1800, 6840, 375}},
        {"Modersmål", {"Modersmål", {}, 0, 7200, 855}}, {"B", {"[B]", {}, 1800, 7200, 375}},
    };
    QList<Result> results;
    // The caption is a copy, because the table is constant and the alignment is set here.
    for (auto [chance, caption] : chances) {
        caption.align = Right;
        label(caption);
        // The result starts 105 after its caption ends: at 960 in the left column (480 + 375 +
        // 105) and at 2280 in the right (1800 + 375 + 105).
        results << Result{.name = chance + "Text",
                          .spoken = caption.text,
                          .top = caption.top,
                          .targets = {{"VyrSheet3", chance + "Text"}},
                          .left = caption.left + caption.width + 105,
                          .width = 495};
    }
    addChoice({.name = "GrundCheck", .caption = "Grundchanser", .top = 5760, .width = 1335}, results);
}

void VyrTools::addModifiers()
{
    // compute() reads this toggle by its name, so the two strings must stay alike.
    toggle("DvärgTirakCheck", "Dvärg/Tirak", sidePlace(2280),
           "Om rollspersonen är dvärg eller tirak klickar du här. Fungerar som en kryssruta.");
    toggle("PackCheck", "Packåsna", sidePlace(2640),
           R"(Om du fått den fysiska egenskapen "Packåsna" klickar du här. Fungerar som en kryssruta.)");
    toggle("RåstarkCheck", "Råstark", sidePlace(3000),
           R"(Om du fått den fysiska egenskapen "Råstark" klickar du här. Fungerar som en kryssruta.)");
    toggle("SnabbCheck", "Snabb", sidePlace(3360),
           R"(Om du fått den fysiska egenskapen "Snabb" klickar du här Fungerar som en kryssruta.)");
}

void VyrTools::addSkillLists()
{
    addSkillList({"Färd", "Vanliga färdigheter", 7680, inSwedishOrder(namesIn(commonSkills())),
                  "Innehåller nästan alla vanliga övriga färdigheter ur grundboken.",
                  "Överför vald färdighet till rollformuläret."});
    addSkillList({"Hant", "Hantverksfärdigheter", 8040, inSwedishOrder(crafts()),
                  "Innehåller alla hantverksfärdigheter.", "Överför vald hantverksfärdighet till rollformuläret."});
    // Unlike the other lists, the weapons are not sorted here but stay in the order that namesIn()
    // gives.
    addSkillList({"Vapen", "Vapenfärdigheter", 8400, namesIn(weaponSkills()),
                  "Innehåller alla vapenfärdigheter ur grundboken.",
                  "Överför vald vapenfärdighet till rollformuläret."});
    addSkillList({"Språk", "Språk", 8760, inSwedishOrder(languages()), "Innehåller alla språk ur grundboken.",
                  "Överför valt språk till rollformuläret."});
    addSkillList({"Skrift", "Skriftspråk", 9120, inSwedishOrder(scripts()),
                  "Innehåller alla skriftspråk ur grundboken.", "Överför valt skriftspråk till rollformuläret."});
    addSkillList({"Alstra", "Mystiska färdigheter", 9480, inSwedishOrder(namesIn(mysticSkills())),
                  "Innehåller alla mystiska färdigheter som är tillgängliga för rollspersoner.",
                  "Överför vald alstrafärdighet till rollformuläret."});
}

void VyrTools::compute()
{
    const auto attribute = [this](const QString& name) { return sheet().number({"VyrSheet", name}); };
    // Stridsvana is read from VyrSheet3, the attributes from VyrSheet. Designated initialisers
    // must follow the order in which the fields are declared.
    const Results results = derive({
        .sty = attribute("StyText"),
        .tål = attribute("TålText"),
        .rör = attribute("RörText"),
        .per = attribute("PerText"),
        .psy = attribute("PsyText"),
        .vil = attribute("VilText"),
        .bil = attribute("BilText"),
        .syn = attribute("SynText"),
        .stridsvana = sheet().number({"VyrSheet3", "StridsvanaText"}),
        .advantages = advantages(),
        .dwarfOrTirak = isPressed("DvärgTirakCheck"),
    });

    setResult("ChockText", results.chock);
    setResults(results.movement);
    setResult("BärText", results.bärförmåga);
    setResult("HuggText", results.hugg);
    setResult("KrossText", results.kross);
    setResult("StickText", results.stick);
    setResult("VINITText", results.vinit);
    setResult("InsiktText", results.insikt);
    setResult("UtmText", results.utmattning);
    // The keys must be the chances that addBaseChances() lists: "PP" goes to PPText.
    for (const auto& [chance, value] : results.baseChances.asKeyValueRange())
        setResult(chance + "Text", value);
}

QString VyrTools::startingValue(const BaseSkill& skill) const
{
    // Takes the text that the palette shows at the moment, without calculating anew. The skill's
    // chance must therefore name one of the palette's results, as "PP" names PPText.
    return control(skill.chance + "Text").text();
}

} // namespace vyr
