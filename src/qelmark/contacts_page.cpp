/*
 * Lays out the page for contacts, enemies, assets, software and two notes, in three columns of two
 * frames. The frames of a column share the height, and all three columns end at 4575, so a taller
 * frame above needs a lower or shorter one beneath. The export finds the boxes by the family names
 * given here.
 */
#include "qelmark/pages.h"

#include "qelmark/tables.h"

namespace qelmark {

QelSheet4::QelSheet4(Sheet& sheet, const Page& above)
    : Page(sheet, "QelSheet4", above.below(10995, 4620))
{
    // clang-format off
    Frame& contacts = frame("Kontakter", {0, 120, 2655, 2415}, "Frame2");
    // In a text export, a row whose Kontakter box is empty is left out, even if KonRes is filled.
    contacts.table(contactRows, {
        {.heading = "Kontakter", .family = "Kontakter", .label = "Label36", .width = 1935, .headingWidth = 1335,
         .tip = "Kontakter rollpersonen har som kan hjälpa denne i olika situationer"},
        {.heading = "Res", .family = "KonRes", .label = "Label35", .left = 2160, .width = 375, .limit = 2,
         .align = Centred, .tip = "Kontaktens Resurser"},
    });

    // Starts 105 below the contacts, which end at 120 + 2415 = 2535.
    Frame& enemies = frame("Fiender", {0, 2640, 2655, 1935}, "Frame1");
    enemies.table(enemyRows, {
        {.heading = "Fiender", .family = "Fiender", .label = "Label3", .width = 1935, .headingWidth = 1335,
         .tip = "Fiender som rollpersonen ådragit sig och vill denne illa"},
        {.heading = "Res", .family = "FieRes", .label = "Label4", .left = 2160, .width = 375, .limit = 2,
         .align = Centred},
    });

    Frame& assets = frame("Tillgångar & skulder", {2760, 120, 3015, 1935}, "Frame4");
    // The frame and heading speak of debts as well, but the family is only Tillgångar, and that is
    // the name the export uses.
    assets.table(assetRows, {
        {.heading = "Tillgångar & Skulder", .family = "Tillgångar", .label = "Label1", .width = 1935},
        {.heading = "Belopp", .family = "Belopp", .label = "Label2", .left = 2160, .width = 735, .align = Centred,
         .tip = "Värdet på tillgången/skulden"},
    });

    Frame& software = frame("Mjukvara", {2760, 2160, 3015, 2415}, "Frame3");
    software.table(softwareRows, {
        {.heading = "Mjukvara", .family = "Mjukvara", .label = "Label5", .width = 1455, .headingWidth = 735,
         .tip = "Mjukvara rollspersonen har"},
        {.heading = "Ålder", .family = "Ålder", .label = "Label7", .left = 1680, .width = 735, .align = Centred},
        {.heading = "Mod", .family = "Mod", .label = "Label6", .left = 2520, .width = 375, .align = Centred,
         .tip = "Modifikationer på mjukvaran"},
    });
    // clang-format on

    frame("Sociala och psykologiska förhållanden", {5880, 120, 5055, 1935}, "Frame5")
        .notes("SocialtText", {120, 240, 4815, 1635},
               "Hur rollspersonen har det i det sociala livet och hur denne mår psykiskt");
    frame("Övrigt", {5880, 2160, 5055, 2415}, "Frame6")
        .notes("ÖvrigtText", {120, 240, 4815, 2115}, "Övrigt intressant om rollpersonen");
}

} // namespace qelmark
