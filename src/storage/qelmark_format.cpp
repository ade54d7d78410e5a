/*
 * Describes the fields of a Qelmark character, page by page from QelSheet to QelSheet5, and
 * couples them with a file extension and two lists of steps. qelmarkFormat() gives the same table
 * to saving and opening, so a field added here takes part in both. The steps are literal numbers
 * that are not derived from the table, so a new field leaves them as they are.
 */
#include "storage/field_table.h"

#include "qelmark/tables.h"

namespace {

void addIdentityPage(FieldTable& table)
{
    // The fields below are added while this page is the current one, so the function has to run
    // before fields() turns to QelSheet2.
    table.page("QelSheet");
    table.texts(
        {"NamnText", "AliasText", "GradText", "NummerText", "FöddText", "NationalitetText", "MiljöText", "SocialText"});
    // Tål gives TålText with the second name tål1, and then TålText2 without one of its own.
    for (const QString attribute : {"Sty", "Tål", "Rör", "Per", "Psy", "Vil", "Bil", "Syn", "Hör"}) {
        table.text(attribute + "Text", attribute.toLower() + '1');
        table.text(attribute + "Text2");
    }
    // Here sektext belongs to the label and sek1 to the box. In the Vyr table sektext belongs to
    // the box, so the two games cannot share these lines.
    table.text("SekLabel", "sektext");
    table.text("SekText", "sek1");
    table.texts({"SekText2", "ÅlderText", "KönText", "ViktText", "LängdText", "YrkeText"});
    // One box makes two words: Ja with the box, Nej with an empty list of boxes.
    table.words("itjänst", {"ITjänstCheck"}, {{"Ja", {"ITjänstCheck"}}, {"Nej", {}}});
    table.texts({"BostadText", "BrottText", "MediaText"});
    // Dubbel stands for both boxes together. Unlike Nej above, no word here has an empty list, so
    // neither box ticked has no word.
    table.words("hand", {"HögerCheck", "VänsterCheck"},
                {{"Dubbel", {"HögerCheck", "VänsterCheck"}}, {"Höger", {"HögerCheck"}}, {"Vänster", {"VänsterCheck"}}});
    table.texts({"CoolText", "TurText", "BärText", "TOText"});
    table.texts({"KroppText", "ChockText", "MentalstabText", "MentalText", "StråldosText"});
    table.texts({"UtseendeText", "BakgrundText"});
    table.columns(2, {"FördelarText", "NackdelarText"});
    table.texts({"BeteendeText", "GrundskadaText"});
    table.columns(qelmark::armourRows, {"Skydd", "SKY", "E", "Täcker"});
    table.texts({"FörText", "SprångText", "SpurtText"});
}

FieldTable fields()
{
    FieldTable table;
    addIdentityPage(table);

    table.page("QelSheet2");
    table.columns(qelmark::weaponRows,
                  {"Vapen", "Träff", "Auto", "Avstånd", "Rek", "EldH", "EAB", "Ammo", "Skada", "Tillbehör"});
    table.texts({"TraumaText", "SmärtaText", "BlodText", "UtmText", "PsykosText", "BlödningarText", "SkadorText"});

    table.page("QelSheet3");
    table.skills(qelmark::baseSkills());
    // No call in this function adds körabilspec by name: it comes from the base skills, so the
    // rename has to follow them.
    table.rename("körabilspec", "köra bilspec");
    table.texts({"StridsvanaText", "SVSpec"});
    table.columns(qelmark::freeSkillRows, {"Färd", "FV", "Spec"});

    table.page("QelSheet4");
    table.columns(qelmark::contactRows, {"Kontakter", "KonRes"});
    table.columns(qelmark::enemyRows, {"Fiender", "FieRes"});
    table.columns(qelmark::assetRows, {"Tillgångar", "Belopp"});
    table.columns(qelmark::softwareRows, {"Mjukvara", "Ålder", "Mod"});
    table.texts({"SocialtText", "ÖvrigtText"});

    table.page("QelSheet5");
    // Each column is added on its own because it brings a second name, which columns() is not
    // given: Vikt goes with utrvikt.
    table.column(qelmark::equipmentRows, "Utr", "utr");
    table.column(qelmark::equipmentRows, "Vikt", "utrvikt");
    table.texts({"Belastning", "Bärförmåga", "Överbelastning"});
    return table;
}

} // namespace

CharacterFormat qelmarkFormat()
{
    // Both lists rise throughout and have 99 numbers each, though the numbers themselves differ.
    const QList<int> savingSteps = {2,   7,   11,  16,  21,  26,  30,  35,  39,  43,  48,  52,  56,  61,  66,  71,  76,
                                    81,  85,  90,  95,  100, 105, 110, 115, 120, 125, 130, 135, 140, 145, 150, 155, 160,
                                    165, 170, 175, 180, 185, 190, 195, 200, 205, 210, 215, 221, 226, 231, 236, 241, 246,
                                    251, 256, 261, 266, 271, 276, 281, 286, 291, 296, 301, 306, 311, 316, 321, 326, 331,
                                    336, 341, 346, 351, 356, 361, 366, 371, 376, 381, 386, 391, 396, 401, 406, 411, 416,
                                    421, 428, 434, 440, 447, 454, 464, 470, 475, 479, 485, 490, 496, 503};
    const QList<int> openingSteps = {
        4,   9,   14,  19,  24,  29,  34,  38,  40,  45,  50,  55,  60,  65,  70,  75,  80,  85,  90,  95,
        100, 105, 110, 115, 120, 125, 130, 135, 140, 145, 150, 155, 160, 165, 170, 175, 180, 185, 190, 195,
        200, 205, 210, 215, 220, 225, 230, 235, 240, 245, 250, 255, 260, 265, 270, 275, 280, 285, 290, 295,
        300, 305, 310, 315, 320, 325, 330, 335, 340, 345, 350, 355, 360, 365, 370, 375, 380, 385, 390, 395,
        400, 405, 410, 415, 420, 425, 430, 435, 440, 445, 451, 457, 463, 469, 475, 481, 487, 493, 499};

    const FieldTable table = fields();
    return {.extension = ".qvq", .saving = {table, savingSteps}, .opening = {table, openingSteps}};
}
