/*
 * Writes a Vyr character from three pages of the sheet, in page order, as patterns filled in from
 * the present page. Sections with two forms go through the section functions; only the traits
 * choose between text and HTML here, because luck has a special case. Weapons, shields and armour
 * are described as columns, where the first family decides which rows are written. The words
 * before the e-mail link name a control, which exportHtml() can fill in because it turns back to
 * page 1.
 */
#include "export/templates.h"

#include "export/sections.h"
#include "vyr/tables.h"

namespace {

// The weapon and shield tables share this column: "Färdighet" heads it in HTML, and the longer
// "Färdighetsvärde" in text.
section::Gear::Column skillColumn(const QString& family)
{
    return {.title = "Färdighet", .family = family, .textTitle = "Färdighetsvärde"};
}

// Every trait has a value and a specialisation, and the names of both boxes are built from its
// name: "Tur" gives "{TurText}" and "{TurSpec}". Luck is the exception. While its box still holds
// noLuckSpecialisation, HTML shows a no-break space instead, and text leaves the specialisation
// out.
void traits(Printout& out)
{
    // The content itself is needed here, for the comparison, and not a pattern. Page 1 must be the
    // present page.
    const QString luck = out.text("TurSpec");
    const bool untouched = luck == vyr::noLuckSpecialisation;

    out.heading("Karaktärsdrag");
    if (out.isHtml())
        out.line("<table>");
    for (const vyr::Trait& trait : vyr::traits()) {
        const bool isLuck = trait.name == "Tur";
        const QString label = trait.name + ':';
        const QString value = '{' + trait.name + "Text}";
        const QString spec = '{' + trait.name + "Spec}";
        if (out.isHtml())
            out.tableRow({label, value, isLuck && untouched ? "&nbsp;" : spec});
        else if (isLuck && (untouched || luck.isEmpty()))
            out.line(label + ' ' + value);
        else
            out.line(label + ' ' + value + "   " + spec);
    }
    if (out.isHtml())
        out.line("</table>");
}

void identityPage(Printout& out)
{
    out.page(1);
    out.line("Spelare: {SpelareText}");
    out.heading("Karaktärsinfo");
    out.line("Namn: {NamnText}");
    out.line("Yrke: {YrkeText}");
    out.line("Ras: {RasText}");
    out.line("Kön: {KönText}");
    out.line("Ålder: {ÅlderText}");
    out.line("Längd: {LängdText}");
    out.line("Vikt: {ViktText}");
    out.line("Kropp: {KroppText}");
    out.line("Hemort: {HemortText}");
    out.line("Religion: {ReligionText}");
    // AmbiCheck goes before the two hand boxes, which are asked about only when it is not ticked.
    out.line("Vapenarm: " + (out.isTicked("AmbiCheck") ? "Ambidextriös" : section::weaponArm(out)));

    section::attributes(out, section::BaseValues::Without);
    traits(out);
    out.lines({"", "Qadosh: {QadoshText}"});
    out.lines({"", "Chockvärde: {ChockText}"});
    out.heading("Speciella fördelar och nackdelar:", {"{SpecielltText}"});
    section::movement(out);
    out.lines({"", "Bärförmåga: {BärText} kg"});

    out.heading("Belastning");
    // The factor 0,5 is plain text. Both weights are read from their boxes, so a change of the
    // factor here would alter no figure.
    out.line("Kläder & Pansar: {KläderText1} kg x 0,5 = {KläderText2} kg");
    out.line("Vikt av övrig utrustning: {ÖvrigText} kg");
    out.line("Total belastning: {BelastningText} kg");

    out.heading("Grundskada");
    // "Ob" stands outside the braces and is written as it is: a box with 12 gives "Ob12", and an
    // empty box leaves "Ob" alone.
    out.labelled({{"Hugg:", "Ob{HuggText}"}, {"Kross:", "Ob{KrossText}"}, {"Stick:", "Ob{StickText}"}});

    // A third plain value in a column is what goes before the box, so row 2 of Hugg becomes
    // "Ob{NärHugg2}" in both forms.
    section::gear(out, {"Närstridsvapen",
                        vyr::meleeRows,
                        {{"Vapen", "NärVapen"},
                         skillColumn("NärFärd"),
                         {"Fattning", "NärFattn"},
                         {"Hugg", "NärHugg", "Ob"},
                         {"Kross", "NärKross", "Ob"},
                         {"Stick", "NärStick", "Ob"},
                         {"BRYT", "NärBRYT"},
                         {"SI", "NärSI"},
                         {"Vikt", "NärVikt"}}});
}

void combatPage(Printout& out)
{
    out.page(2);
    // Räckvidd and Mkt långt name their fields to skip those between: one has a unit but nothing
    // before it, the other a text title but no unit.
    section::gear(out, {"Avståndsvapen",
                        vyr::rangedRows,
                        {{"Vapen", "AvsVapen"},
                         skillColumn("AvsFärd"),
                         {.title = "Räckvidd", .family = "AvsRäck", .unit = " m"},
                         {"Kort", "AvsKort", "Ob"},
                         {"Normal", "AvsNormal", "Ob"},
                         {"Långt", "AvsLångt", "Ob"},
                         {.title = "Mkt långt", .family = "AvsMktlångt", .before = "Ob", .textTitle = "Mycket långt"},
                         {"Vikt", "AvsVikt"}}});
    section::gear(out, {"Sköldar",
                        vyr::shieldRows,
                        {{"Sköld", "Sköld"},
                         skillColumn("SköldFärd"),
                         {"Skada", "SköldSkada", "Ob"},
                         {"BRYT", "SköldBRYT"},
                         {"SI", "SköldSI"},
                         {"Vikt", "SköldVikt"}}});
    section::gear(out, {"Kroppsskydd",
                        vyr::armourRows,
                        {{"Skydd", "Skydd"},
                         {"Ger skydd åt", "Skyddar"},
                         {"Hugg", "SkyddHugg"},
                         {"Kross", "SkyddKross"},
                         {"Stick", "SkyddStick"},
                         {"BRYT", "SkyddBRYT"},
                         {"Vikt", "SkyddVikt"}}});

    // These two entries have no heading to set them apart, so the empty line is written by hand.
    out.line();
    out.labelled({{"VINIT:", "{VINITText}"}, {"Insikt:", "{InsiktText}"}});
    section::conditions(out);
}

void skillsPage(Printout& out)
{
    out.page(3);
    out.heading("Grundchanser");
    out.labelled({{"PP:", "{PPText}"},
                  {"RP:", "{RPText}"},
                  {"PS:", "{PSText}"},
                  {"R:", "{RText}"},
                  {"P:", "{PText}"},
                  {"T:", "{TText}"},
                  {"B:", "{BText}"},
                  {"Modersmål:", "{ModersmålText}"}});

    // A list of its own, so that the caption can be changed for HTML without touching the text
    // form. The loop must take each skill by reference, or the change would be lost.
    QList<BaseSkill> skills = vyr::baseSkills();
    if (out.isHtml()) {
        for (BaseSkill& skill : skills)
            skill.caption.replace("Spel & dobbel", "Spel & Dobbel");
    }
    // With beforeTable left out, the HTML table follows straight after the heading.
    section::skills(out, {.base = skills, .combatExperience = {"{StridsvanaText}"}, .freeRows = vyr::freeSkillRows});

    out.heading("Utrustning", {"{Utr1}", "{Utr2}"});
    out.heading("Övrigt", {"{Övrigt}"});
}

} // namespace

SheetTemplate vyrTemplate()
{
    const auto write = [](Printout& out) {
        identityPage(out);
        combatPage(out);
        skillsPage(out);
    };
    // Unlike Qelmark's, this opening holds a pattern, so it has to pass through line() to be
    // filled in.
    return {write, "Karaktären skapad av {SpelareText}. E-post: "};
}
