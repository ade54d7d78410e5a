/*
 * Builds the page of weapons, shields, armour, initiative and condition values that goes under the
 * page passed in as above. Two helpers fill the equipment tables and the initiative frame, and the
 * constructor adds the condition values and the quote panel. Places are in twips, relative to the
 * page for frames and to the frame for what is inside it.
 */
#include "vyr/pages.h"

#include "sheet/quote_panel.h"
#include "sheet/small_print.h"
#include "vyr/tables.h"

namespace vyr {

namespace {

void addEquipment(Page& page)
{
    // clang-format off
    Frame& ranged = page.frame("Avståndsvapen", {0, 120, 9135, 1215});
    // Columns with "Ob" in front need a gap for it: Kort ends at 5040 + 495 = 5535 and Normal
    // starts at 6000. The last column ends at 8640 + 375 = 9015, 120 short of the frame's width.
    ranged.table(rangedRows, {
        {.heading = "Avståndsvapen", .family = "AvsVapen", .width = 1935},
        {.heading = "Färdighet", .family = "AvsFärd", .left = 2280, .width = 735, .limit = 2, .align = Centred},
        {.heading = "Räckvidd", .family = "AvsRäck", .left = 3240, .width = 1335, .limit = 14},
        {.heading = "Kort", .family = "AvsKort", .left = 5040, .width = 495, .limit = 5, .before = "Ob"},
        {.heading = "Normal", .family = "AvsNormal", .left = 6000, .width = 495, .limit = 5, .before = "Ob"},
        {.heading = "Långt", .family = "AvsLångt", .left = 6960, .width = 495, .limit = 5, .before = "Ob"},
        {.heading = "Mkt. långt", .family = "AvsMktlångt", .left = 7920, .width = 495, .limit = 5, .before = "Ob"},
        {.heading = "Vikt", .family = "AvsVikt", .left = 8640, .width = 375, .limit = 4, .align = Centred},
    });

    Frame& shields = page.frame("Sköldar", {0, 1440, 6375, 975});
    shields.table(shieldRows, {
        {.heading = "Sköldar", .family = "Sköld", .width = 1935},
        {.heading = "Färdighet", .family = "SköldFärd", .left = 2280, .width = 735, .limit = 2, .align = Centred},
        {.heading = "Skada", .family = "SköldSkada", .left = 3480, .width = 615, .limit = 5, .before = "Ob"},
        {.heading = "BRYT", .family = "SköldBRYT", .left = 4320, .width = 615, .limit = 2, .align = Centred},
        {.heading = "SI", .family = "SköldSI", .left = 5160, .width = 495, .limit = 3, .align = Centred},
        {.heading = "Vikt", .family = "SköldVikt", .left = 5880, .width = 375, .limit = 4, .align = Centred},
    });

    // Frames are 105 twips apart: the shields end at 1440 + 975 = 2415 and this one starts at
    // 2520. Making one taller means moving those below it.
    Frame& armour = page.frame("Kroppsskydd", {0, 2520, 6375, 1935});
    armour.table(armourRows, {
        {.heading = "Kroppsskydd", .family = "Skydd", .width = 1935},
        {.heading = "Ger skydd åt", .family = "Skyddar", .left = 2280, .width = 975, .align = Centred},
        {.heading = "Hugg", .family = "SkyddHugg", .left = 3480, .width = 495, .limit = 2, .align = Centred},
        {.heading = "Kross", .family = "SkyddKross", .left = 4080, .width = 495, .limit = 2, .align = Centred},
        {.heading = "Stick", .family = "SkyddStick", .left = 4680, .width = 495, .limit = 2, .align = Centred},
        {.heading = "BRYT", .family = "SkyddBRYT", .left = 5280, .width = 495, .limit = 2, .align = Centred},
        {.heading = "Vikt", .family = "SkyddVikt", .left = 5880, .width = 375, .limit = 4, .align = Centred},
    });
    // clang-format on
}

// The small print spells out what derive() computes for vinit and insikt, so the two have to
// change together. With RÖR 14 and Stridsvana 5, VINIT is (7 + 5) / 2 = 6.
void addInitiative(Page& page)
{
    Frame& frame = page.frame("VINIT & Insikt", {6480, 1440, 2655, 735});
    frame.lines({.left = 840, .width = 375, .limit = 2, .align = Centred},
                {{"VINIT", "VINITText"}, {"Insikt", "InsiktText"}});

    addSmallPrint(frame, {.text = "(", .left = 1320});
    addFraction(frame, {.text = "RÖR", .left = 1365, .top = 195, .width = 255}, "2");
    addSmallPrint(frame, {.text = "+ Stridsvana", .left = 1650});
    addSmallPrint(frame, {.text = ")/2", .left = 2265});

    addFraction(frame, {.text = "(PSY+SYN)", .left = 1290, .top = 450, .width = 585}, "10");
    addSmallPrint(frame, {.text = "+", .left = 1905, .top = 480});
    addFraction(frame, {.text = "Stridsvana", .left = 1995, .top = 450, .width = 525}, "2");
}

} // namespace

VyrSheet2::VyrSheet2(Sheet& sheet, const Page& above, QRandomGenerator& random)
    : Page(sheet, "VyrSheet2", above.below(9225, 4500))
{
    addEquipment(*this);
    addInitiative(*this);

    // VyrKaraktär ties the exhaustion track to "UtmText", so that name has to stay the same in
    // both places. Its caption is given a name as well, unlike those of the other three rows.
    Frame& conditions = frame("Skadetålighet", {6480, 2280, 2655, 1215});
    conditions.lines({.left = 1080, .width = 495, .limit = 2, .align = Centred},
                     {{"Trauma", "TraumaText"},
                      {"Smärta", "SmärtaText"},
                      {"Blodförlust", "BlodText"},
                      {"Utmattning", "UtmText", "UtmLabel"}});

    addQuotePanel(*this, {.frame = {6480, 3600, 2655, 855}, .text = {120, 240, 2355, 495}, .shrinksLongest = true},
                  random);
}

} // namespace vyr
