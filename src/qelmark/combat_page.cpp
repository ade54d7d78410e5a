/*
 * Lays out the combat page: a wide weapon table above, and below it a row of four frames for
 * conditions, bleedings, injuries and a quote. Places are given as numbers within the page or the
 * frame, so a wider column or frame means moving those to its right. The names of boxes and
 * families are also what the export asks for, and must be changed in both places.
 */
#include "qelmark/pages.h"

#include "qelmark/tables.h"
#include "sheet/quote_panel.h"

namespace qelmark {

namespace {

void addWeapons(Page& page)
{
    const QString rangeTip = "Avståndsgränser för avståndsvapen";
    // clang-format off
    Frame& weapons = page.frame("Vapen", {0, 120, 8655, 2895}, "Frame14");
    // Each column starts 105 after the one before it ends: Träff ends at 1800 + 375 = 2175, and
    // Auto starts at 2280. After Avstånd the gap is 225, to leave room for the unit. Label names
    // do not always match their headings, as with NärFärdLabel over Träff.
    weapons.table(weaponRows, {
        {.heading = "Vapen            (kaliber)", .family = "Vapen", .label = "NärLabel", .width = 1575,
         .tip = "Vapen rollpersonen bär samt dess kaliber"},
        {.heading = "Träff", .family = "Träff", .label = "NärFärdLabel", .left = 1800, .width = 375, .limit = 2,
         .align = Centred, .tip = "Färdighetsvärde för att träffa."},
        {.heading = "Auto", .family = "Auto", .label = "NärFattnLabel", .left = 2280, .width = 375, .limit = 2,
         .align = Centred, .tip = "Färdighetsvärde vid automateld (där sådan är möjlig)"},
        {.heading = "Avstånd", .family = "Avstånd", .label = "NärHuggLabel", .left = 2760, .width = 1575, .limit = 5,
         .headingAlign = Centred, .headingWidth = 1695, .tip = rangeTip},
        {.heading = "Rek", .family = "Rek", .label = "NärKrossLabel", .left = 4560, .width = 375, .limit = 1,
         .headingAlign = Centred, .tip = "Rekyl för vapen med sådan"},
        {.heading = "EldH", .family = "EldH", .label = "NärStickLabel", .left = 5040, .width = 495, .limit = 10,
         .headingAlign = Centred, .tip = "Eldhastighet för eldvapen"},
        {.heading = "EAB", .family = "EAB", .label = "NärBRYTLabel", .left = 5640, .width = 375, .limit = 2,
         .align = Centred, .tip = "Eldavbrottsvärde för eldvapen"},
        {.heading = "Ammo", .family = "Ammo", .label = "NärSILabel", .left = 6120, .width = 735, .align = Centred,
         .tip = "Ammunition för avståndsvapen"},
        {.heading = "Skada", .family = "Skada", .label = "NärViktLabel", .left = 6960, .width = 735, .align = Centred,
         .tip = "Vapnets skadeverkan"},
        {.heading = "Tillbehör", .family = "Tillbehör", .label = "Label33", .left = 7800, .width = 735,
         .align = Centred, .tip = "Tillbehör till vapnet"},
    });
    // clang-format on

    int row = 0;
    // An "m" after each range box: the column ends at 2760 + 1575 = 4335, and the label stands at
    // 4350. The row is counted up before use, so the ten names fill rows 1 to 10 and must be as
    // many as the table's rows.
    for (const char* name : {"NärObHugg1", "Label34", "Label35", "Label36", "Label37", "Label38", "Label39", "Label40",
                             "Label1", "Label2"})
        weapons.label({.text = "m", .name = name, .left = 4350, .top = Form::rowTop(++row), .tip = rangeTip});
}

void addConditions(Page& page)
{
    // Each entry gives the caption, the box, the label's name and the tip. UtmText and PsykosText
    // are also tied to track grids in QelKaraktär.
    Frame& frame = page.frame("Skadetålighet", {0, 3120, 1695, 1455}, "Frame1");
    frame.lines({.left = 1080, .width = 495, .limit = 2, .align = Centred, .captionTips = false},
                {
                    {"Trauma", "TraumaText", "TraumaLabel", "Antal traumakolumner"},
                    {"Smärta", "SmärtaText", "SmärtaLabel", "Antal smärtkolumner"},
                    {"Blodförlust", "BlodText", "BlodLabel", "Antal blodförlustkolumner"},
                    {"Utmattning", "UtmText", "UtmLabel", "Antal utmattningskolumner"},
                    {"Psykos", "PsykosText", "Label3", "Antal psykoskolumner"},
                });
}

} // namespace

QelSheet2::QelSheet2(Sheet& sheet, const Page& above, QRandomGenerator& random)
    : Page(sheet, "QelSheet2", above.below(8730, 4650))
{
    addWeapons(*this);
    addConditions(*this);
    // This frame stands to the right of Blödningar, though it is made first: that one ends at 1800
    // + 2175 = 3975, and this one starts at 4080.
    frame("Skador", {4080, 3120, 2175, 1455}, "Frame3")
        .notes("SkadorText", {120, 240, 1935, 1095}, "Tidigare skador med permanenta men rollpersonen drabbats av");
    frame("Blödningar", {1800, 3120, 2175, 1455}, "Frame4")
        .notes("BlödningarText", {120, 240, 1935, 1095}, "Blödningar med permanenta men rollpersonen drabbats av");
    addQuotePanel(*this, {.frame = {6360, 3120, 2295, 1455}, .text = {120, 360, 2055, 855}}, random);
}

} // namespace qelmark
