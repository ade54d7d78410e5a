/*
 * Lays out the identity page, from name and attributes to traits, movement, load, base damage and
 * melee weapons. The constructor calls the helpers one after another, and they open frames on the
 * page and fill them with named boxes. Those names are how other code finds the boxes: VyrKaraktär
 * looks up KönText and RasText as soon as the page is built, so renaming one here means renaming
 * it there. Frames are placed in twips relative to the page, and their contents relative to the
 * frame.
 */
#include "vyr/pages.h"

#include "sheet/movement_rows.h"
#include "vyr/tables.h"

namespace vyr {

namespace {

// Works in one direction: ticking one clears other, and unticking does nothing. Clearing other
// makes it emit toggled(false), which the test on ticked ignores, so a pair connected both ways
// cannot loop. Passing other as the context ends the connection when that box is destroyed, which
// keeps the captured reference valid whenever the lambda runs.
void exclude(QCheckBox& one, QCheckBox& other)
{
    QObject::connect(&one, &QCheckBox::toggled, &other, [&other](bool ticked) {
        if (ticked)
            other.setChecked(false);
    });
}

void addIdentity(Page& page)
{
    page.frame("Spelarnamn", {5280, 120, 3855, 495}).lines({.left = 1080, .width = 2655}, {{"Spelare", "SpelareText"}});

    Frame& core = page.frame("Core info", {0, 1320, 3975, 2175});
    core.lines({.left = 960, .width = 2895}, {{"Namn", "NamnText"}, {"Yrke", "YrkeText"}});
    core.lines({.left = 960, .top = 720, .width = 1095},
               {{"Ras", "RasText"}, {"Kön", "KönText"}, {"Ålder", "ÅlderText"}});
    // A second column beside the first, whose boxes end at 960 + 1095 = 2055, just before these
    // captions start at 2160.
    core.lines({.captionLeft = 2160, .left = 2760, .top = 720, .width = 1095},
               {{"Längd", "LängdText"}, {"Vikt", "ViktText"}, {"Kropp", "KroppText"}});
    // The three boxes share one design, so the limit that applies to this one alone is set
    // afterwards, once the box exists.
    core.control("KroppText").setLimit(7);
    core.lines({.left = 960, .top = 1440, .width = 2895}, {{"Hemort", "HemortText"}, {"Religion", "ReligionText"}});

    core.label({.text = "Vapenarm", .top = 1920});
    QCheckBox& right = core.check("HögerCheck", "Höger", {960, 1920, 975, 195});
    QCheckBox& left = core.check("VänsterCheck", "Vänster", {2040, 1920, 975, 195});
    QCheckBox& either = core.check("AmbiCheck", "Ambi", {3120, 1920, 735, 195});
    right.setAccessibleName("Vapenarm, höger");
    left.setAccessibleName("Vapenarm, vänster");
    either.setAccessibleName("Vapenarm, ambi");
    // Ambi excludes each hand and each hand excludes Ambi, but the hands are not tied to each
    // other here. With both hands ticked, ticking Ambi clears them, and ticking Höger after that
    // clears Ambi.
    for (QCheckBox* hand : {&right, &left}) {
        exclude(*hand, either);
        exclude(either, *hand);
    }
}

void addAttributes(Page& page)
{
    // Shared with the senses frame below, which has the same left edge and width, so the boxes of
    // both line up.
    const Form::Lines values{.left = 600, .width = 375, .limit = 2, .align = Centred};
    Frame& attributes = page.frame("Attribut", {4080, 120, 1095, 1935});
    attributes.lines(values, {{"STY", "StyText"},
                              {"TÅL", "TålText"},
                              {"RÖR", "RörText"},
                              {"PER", "PerText"},
                              {"PSY", "PsyText"},
                              {"VIL", "VilText"},
                              {"BIL", "BilText"}});
    page.frame("Sinnes", {4080, 2160, 1095, 735}).lines(values, {{"SYN", "SynText"}, {"HÖR", "HörText"}});

    const QString tip = "Det är möjligt att lägga till ett extra attribut såsom LUK, SMA, KÄN, EKO, VÄR eller "
                        "färdigheterna Andeförnimmelse (AND) eller Magiförnimmelse (MAG) till vänster om denna ruta";
    Frame& extra = page.frame("Sekundärt", {4080, 3000, 1095, 495});
    extra.setToolTip(tip);
    // The player chooses the name as well as the value, so both are boxes. Three characters are
    // enough for a short name such as LUK. Neither has a caption, so each brings its own spoken
    // text.
    extra.box({.name = "SekLabel",
               .spoken = "Sekundärt, namn",
               .width = 435,
               .limit = 3,
               .align = Centred,
               .grey = true,
               .tip = tip});
    extra.box({.name = "SekText",
               .spoken = "Sekundärt, värde",
               .left = 600,
               .width = 375,
               .limit = 2,
               .align = Centred,
               .tip = tip});
}

// Each trait gives two boxes named after it: Lojalitet becomes LojalitetText and LojalitetSpec, so
// a changed name in the table changes the box names. The eight rows fill the frame: the last
// starts at 8 * 240 = 1920 and is 195 high, ending at 2115 of 2175. A ninth would end at 2355, so
// it needs a taller frame.
void addTraits(Page& page)
{
    Frame& frame = page.frame("Karaktärsdrag", {5280, 720, 3855, 2175});
    int top = rowPitch;
    for (const auto& [name, hint] : traits()) {
        frame.lines({.left = 1080, .top = top, .width = 375, .limit = 2, .align = Centred}, {{name, name + "Text"}});
        frame.box({.name = name + "Spec",
                   .spoken = name + ", specialiseringar",
                   .left = 1560,
                   .top = top,
                   .width = 2175,
                   .tip = hint});
        top += rowPitch;
    }
    // This box comes from the loop above, so the table must keep a trait called Tur and the line
    // must stay after the loop.
    frame.control("TurSpec").write(noLuckSpecialisation);

    Frame& qadosh = page.frame("Qadosh", {5280, 3000, 1575, 495});
    qadosh.lines({.left = 1080, .width = 375, .limit = 3, .align = Centred}, {{"Qadosh", "QadoshText"}});
    Frame& shock = page.frame("Chockvärde", {6960, 3000, 2175, 495});
    shock.lines({.left = 1680, .width = 375, .limit = 2, .align = Centred}, {{"Chockvärde", "ChockText"}});
    page.frame("Speciella fördelar och nackdelar", {0, 3600, 3135, 1695})
        .notes("SpecielltText", {120, 240, 2895, 1335});
}

void addBaseDamage(Page& page)
{
    Frame& frame = page.frame("Grundskada", {3240, 4680, 3735, 615});
    frame.label({.text = "Grundskada", .top = 345});
    int left = 1380;
    // A QString loop variable turns the plain literals into strings that + can join. The columns
    // start at 1380, 2250 and 3120, and the last ends at 3615 of 3735.
    for (const QString kind : {"Hugg", "Kross", "Stick"}) {
        frame.label({.text = kind, .left = left, .top = 150, .width = 495, .align = Centred});
        frame.box({.name = kind + "Text",
                   .spoken = "Grundskada, " + kind,
                   .left = left,
                   .top = 345,
                   .width = 495,
                   .limit = 5,
                   .before = "Ob"});
        left += 870;
    }
}

// Shows the sum as a form to read from top to bottom, and does no arithmetic itself. Clothes and
// armour of 12 kg count as 6, and with 10 kg of other equipment the total is 16.
void addLoad(Page& page)
{
    const auto weight = [](const QString& name, const QString& spoken, int left, int top, const QString& before,
                           const QString& after = "kg") {
        return Form::Box{.name = name,
                         .spoken = spoken,
                         .left = left,
                         .top = top,
                         .width = 495,
                         .limit = 5,
                         .align = Right,
                         .before = before,
                         .after = after};
    };

    Frame& load = page.frame("Belastning", {5640, 3600, 3495, 975});
    load.label({.text = "Kläder & Pansar"});
    // The text after this box leads into the next one: it has the space from 1365 + 495 = 1860 to
    // 2670.
    load.box(weight("KläderText1", "Kläder & Pansar", 1365, 240, "", "kg x 0,5 ="));
    load.box(weight("KläderText2", "Kläder & Pansar, halva vikten", 2670, 240, ""));
    load.label({.text = "Vikt av övrig utrustning", .top = 480});
    load.box(weight("ÖvrigText", "Vikt av övrig utrustning", 2670, 480, "+"));
    load.label({.text = "Total belastning", .top = 720});
    load.box(weight("BelastningText", "Total belastning", 2670, 720, "="));

    Frame& capacity = page.frame("Bärförmåga", {7080, 4680, 2055, 615});
    capacity.label({.text = "Bärförmåga", .top = 210});
    capacity.label(
        {.text = "=(STY+TÅL)/2", .top = 405, .width = 870, .height = 150, .align = Centred, .font = sansFont(6)});
    capacity.box(weight("BärText", "Bärförmåga", 1230, 270, ""));
}

void addMeleeWeapons(Page& page)
{
    // clang-format off
    Frame& weapons = page.frame("Närstridsvapen", {0, 5400, 9135, 2175});
    weapons.table(meleeRows, {
        {.heading = "Närstridsvapen", .family = "NärVapen", .width = 1935},
        {.heading = "Färdighet", .family = "NärFärd", .left = 2280, .width = 735, .limit = 2, .align = Centred},
        {.heading = "Fattning", .family = "NärFattn", .left = 3240, .width = 615, .limit = 2, .align = Centred},
        {.heading = "Hugg", .family = "NärHugg", .left = 4320, .width = 495, .limit = 5, .before = "Ob"},
        {.heading = "Kross", .family = "NärKross", .left = 5280, .width = 495, .limit = 5, .before = "Ob"},
        {.heading = "Stick", .family = "NärStick", .left = 6240, .width = 495, .limit = 5, .before = "Ob"},
        {.heading = "BRYT", .family = "NärBRYT", .left = 7080, .width = 495, .limit = 2, .align = Centred},
        {.heading = "SI", .family = "NärSI", .left = 7920, .width = 375, .limit = 3, .align = Centred},
        {.heading = "Vikt", .family = "NärVikt", .left = 8640, .width = 375, .limit = 4, .align = Centred},
    });
    // clang-format on
}

} // namespace

VyrSheet::VyrSheet(Sheet& sheet)
    : Page(sheet, "VyrSheet", {0, 0, 9225, 7605})
{
    connect(&picture("Image1", "Vyr", ":/pictures/vyr.png", {0, 120, 3930, 1095}), &Label::clicked, &sheet,
            &Sheet::pictureClicked);

    addIdentity(*this);
    addAttributes(*this);
    addTraits(*this);
    addMovementRows(frame("Förflyttning", {3240, 3600, 2295, 975}), 450, 1530);
    addBaseDamage(*this);
    addLoad(*this);
    addMeleeWeapons(*this);
}

} // namespace vyr
