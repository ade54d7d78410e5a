/*
 * Writes a Qelmark character, page by page, as patterns whose {Name} parts the Printout fills in
 * from the page it is turned to. Each page function therefore turns to its page before it writes a
 * line or asks about a control. Sections with a text form and an HTML form of their own go through
 * the section functions, which are given the columns, row counts and boxes. The order of the calls
 * is the order of the finished export.
 */
#include "export/templates.h"

#include "export/sections.h"
#include "qelmark/tables.h"

namespace {

void identityPage(Printout& out)
{
    out.page(1);
    out.lines({"Karaktärsinfo", ""});
    out.line("Namn: {NamnText}");
    out.line("Alias: {AliasText}");
    out.line("Grad/titel: {GradText}");
    out.line("Nummer: {NummerText}");
    out.line("Födelsedatum: {FöddText}");
    out.line("Nationalitet: {NationalitetText}");
    out.line("Uppväxtmiljö: {MiljöText}");
    out.line("Social ställning: {SocialText}");

    // With adds the second box of each attribute: the first one becomes "Styrka: {StyText}  Mod:
    // {StyText2}" in text, and three cells in HTML.
    section::attributes(out, section::BaseValues::With);

    out.heading("Visuellt", {"Ålder: {ÅlderText}", "Kön: {KönText}", "Vikt: {ViktText}", "Längd: {LängdText}"});
    out.lines({"", "Cool: {CoolText}", "Tur: {TurText}", "Bärförmåga: {BärText}", "Turordning: {TOText}"});
    out.line("Vapenarm: " + section::weaponArm(out));

    out.heading("Vardagsliv");
    // The tick only chooses between two patterns here; {YrkeText} is filled in later, by line().
    out.line(out.isTicked("ITjänstCheck") ? "Yrke: {YrkeText} / I tjänst" : "Yrke: {YrkeText} / Ej i tjänst");
    out.line("Bostad / hemort: {BostadText}");
    out.line("Brottsregister: {BrottText}");
    out.line("Mediastatus: {MediaText}");

    out.heading("Fysik & Psyke");
    out.line("Kroppsbyggnad: {KroppText}");
    out.line("Chockvärde: {ChockText}");
    out.line("Mental stabilitet: {MentalstabText}");
    out.line("Mentalvärde: {MentalText}");
    out.lines({"", "Stråldos (mGy): {StråldosText}"});

    out.heading("Utseende & stil", {"{UtseendeText}"});
    out.heading("Bakgrundshistoria", {"{BakgrundText}"});
    out.heading("Speciella fördelar", {"{FördelarText1}", "{FördelarText2}"});
    out.heading("Speciella nackdelar", {"{NackdelarText1}", "{NackdelarText2}"});
    out.heading("Beteende och attityd", {"{BeteendeText}"});
    out.lines({"", "Grundskada: {GrundskadaText}"});

    // The empty endOfTitles puts an empty line where HTML would otherwise close the title row. The
    // first column's family, Skydd, decides which rows count as filled.
    section::gear(out, {.title = "Pansar",
                        .rows = qelmark::armourRows,
                        .columns = {{"Pansar", "Skydd"}, {"SKY", "SKY"}, {"E", "E"}, {"Täcker", "Täcker"}},
                        .endOfTitles = ""});
    section::movement(out);
}

void combatPage(Printout& out)
{
    out.page(2);
    // gear() writes one empty line of its own in HTML, so a page with weapons gets two and a page
    // without gets one. The page must be turned first, as filledRows() looks at its boxes.
    if (out.isHtml() && !out.filledRows("Vapen", qelmark::weaponRows).isEmpty())
        out.line();
    // Avstånd names its fields because a third plain value would land in before, and not in unit.
    // In text, row 2 gives "{Avstånd2} m".
    section::gear(out, {"Vapen",
                        qelmark::weaponRows,
                        {{"Vapen (kaliber)", "Vapen"},
                         {"Träff", "Träff"},
                         {"Auto", "Auto"},
                         {.title = "Avstånd", .family = "Avstånd", .unit = " m"},
                         {"Rek", "Rek"},
                         {"EldH", "EldH"},
                         {"EAB", "EAB"},
                         {"Ammo", "Ammo"},
                         {"Skada", "Skada"},
                         {"Tillbehör", "Tillbehör"}}});
    section::conditions(out, {{"Psykos:", "{PsykosText}"}});
    out.heading("Blödningar", {"{BlödningarText}"});
    out.heading("Skador", {"{SkadorText}"});
}

void skillsPage(Printout& out)
{
    out.page(3);
    // The two combat boxes become two cells in HTML and are joined by two spaces in text. A list
    // holding one empty string is not an empty list: it adds one more empty line before the HTML
    // table.
    section::skills(out, {.base = qelmark::baseSkills(),
                          .combatExperience = {"{StridsvanaText}", "{SVSpec}"},
                          .freeRows = qelmark::freeSkillRows,
                          .beforeTable = {""}});
}

void equipmentPage(Printout& out)
{
    // Page 5 is written before page 4. Each function turns the page itself, so the order rests
    // only on the calls in qelmarkTemplate().
    out.page(5);
    section::list(out, "Utrustning",
                  {qelmark::equipmentRows, {"Utrustning", "Vikt"}, {"Utr", "Vikt"}, "{Utr#}  {Vikt#} kg"});
    out.line();
    // The signs belong to the values, so that the three lines read as a sum; nothing is calculated
    // here.
    out.labelled(
        {{"Belastning", "= {Belastning}"}, {"Bärförmåga", "- {Bärförmåga}"}, {"Överbelastning", "= {Överbelastning}"}});
}

void contactsPage(Printout& out)
{
    out.page(4);
    section::list(
        out, "Kontakter",
        {qelmark::contactRows, {"Kontakter", "Resurser"}, {"Kontakter", "KonRes"}, "{Kontakter#}  Res {KonRes#}"});
    section::list(out, "Fiender",
                  {qelmark::enemyRows, {"Fiender", "Resurser"}, {"Fiender", "FieRes"}, "{Fiender#}  Res {FieRes#}"});
    section::list(out, "Tillgångar",
                  {qelmark::assetRows, {"Tillgångar", "Belopp"}, {"Tillgångar", "Belopp"}, "{Tillgångar#}  {Belopp#}"});
    section::list(out, "Mjukvara",
                  {qelmark::softwareRows,
                   {"Mjukvara", "Ålder", "Mod"},
                   {"Mjukvara", "Ålder", "Mod"},
                   "{Mjukvara#}  {Ålder#}   {Mod#}"});
    out.heading("Sociala och psykologiska förhållanden", {"{SocialtText}"});
    out.heading("Övrigt", {"{ÖvrigtText}"});
}

} // namespace

SheetTemplate qelmarkTemplate()
{
    // The lambda must capture nothing, or it would not convert to the plain function pointer in
    // SheetTemplate.
    const auto write = [](Printout& out) {
        identityPage(out);
        combatPage(out);
        skillsPage(out);
        equipmentPage(out);
        contactsPage(out);
    };
    return {write, "Karaktären skapad av "};
}
