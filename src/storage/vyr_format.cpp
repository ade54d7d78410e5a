/*
 * Describes the fields of a Vyr character on the pages VyrSheet to VyrSheet3, and couples them
 * with a file extension and two lists of steps. Unlike Qelmark, saving and opening get different
 * tables: the opening one is a copy of the saving one with a single move in it. A field added in
 * fields() therefore reaches both.
 */
#include "storage/field_table.h"

#include "vyr/tables.h"

namespace {

FieldTable fields()
{
    FieldTable table;
    table.page("VyrSheet");
    table.texts({"SpelareText", "NamnText", "YrkeText", "RasText", "KönText", "ÅlderText", "LängdText", "ViktText",
                 "KroppText", "HemortText", "ReligionText"});
    // Three boxes make four words. Dubbel is the right and left boxes together, while Ambi has a
    // box of its own.
    table.words("vapenarm", {"HögerCheck", "VänsterCheck", "AmbiCheck"},
                {{"Dubbel", {"HögerCheck", "VänsterCheck"}},
                 {"Vänster", {"VänsterCheck"}},
                 {"Höger", {"HögerCheck"}},
                 {"Ambi", {"AmbiCheck"}}});
    table.texts({"StyText", "TålText", "RörText", "PerText", "PsyText", "VilText", "BilText", "SynText", "HörText"});
    table.text("SekLabel");
    // The second name sektext goes to the box here, while in the Qelmark table it goes to
    // SekLabel.
    table.text("SekText", "sektext");
    // The kind is the outer loop, so the Text fields of the traits come first and their Spec
    // fields after: traits A and B give AText, BText, ASpec, BSpec.
    for (const char* kind : {"Text", "Spec"}) {
        for (const vyr::Trait& trait : vyr::traits())
            table.text(trait.name + kind);
    }
    table.texts({"QadoshText", "ChockText", "SpecielltText", "FörText", "SprångText", "SpurtText"});
    table.texts({"KläderText1", "KläderText2"});
    // A different field from Övrigt on VyrSheet3, in spite of the likeness; its second name keeps
    // övrigutr apart from that one.
    table.text("ÖvrigText", "övrigutr");
    table.texts({"BelastningText", "BärText", "HuggText", "KrossText", "StickText"});
    // The prefix När keeps these columns apart from the ranged ones on the next page, which have
    // Vapen, Färd and Vikt too, under Avs.
    table.columns(vyr::meleeRows, {"NärVapen", "NärFärd", "NärFattn", "NärHugg", "NärKross", "NärStick", "NärBRYT",
                                   "NärSI", "NärVikt"});

    table.page("VyrSheet2");
    table.columns(vyr::rangedRows,
                  {"AvsVapen", "AvsFärd", "AvsRäck", "AvsKort", "AvsNormal", "AvsLångt", "AvsMktlångt", "AvsVikt"});
    table.columns(vyr::shieldRows, {"Sköld", "SköldFärd", "SköldSkada", "SköldBRYT", "SköldSI", "SköldVikt"});
    table.columns(vyr::armourRows,
                  {"Skydd", "Skyddar", "SkyddHugg", "SkyddKross", "SkyddStick", "SkyddBRYT", "SkyddVikt"});
    table.texts({"VINITText", "InsiktText", "TraumaText", "SmärtaText", "BlodText", "UtmText"});

    table.page("VyrSheet3");
    table.skills(vyr::baseSkills());
    table.text("StridsvanaText");
    table.columns(vyr::freeSkillRows, {"Färd", "FV", "Spec"});
    // ModersmålText stands four places before BText. vyrFormat() relies on both being in the table
    // when it makes its move for opening.
    table.texts({"PPText", "RPText", "PSText", "ModersmålText", "RText", "PText", "TText", "BText"});
    table.texts({"Utr1", "Utr2", "Övrigt"});
    return table;
}

} // namespace

CharacterFormat vyrFormat()
{
    // As in the Qelmark format, each list has 99 rising numbers, written out and not worked out
    // from the table.
    const QList<int> savingSteps = {0,   3,   7,   11,  13,  17,  21,  24,  28,  32,  36,  40,  44,  48,  52,  55,  59,
                                    63,  67,  71,  75,  79,  83,  87,  91,  95,  99,  103, 107, 111, 115, 118, 122, 126,
                                    130, 134, 138, 141, 145, 149, 153, 156, 160, 164, 168, 172, 176, 180, 184, 188, 192,
                                    195, 199, 202, 206, 210, 214, 218, 222, 226, 230, 233, 236, 240, 244, 248, 252, 256,
                                    260, 263, 266, 270, 274, 278, 282, 286, 289, 293, 297, 301, 305, 309, 312, 316, 320,
                                    323, 325, 327, 329, 331, 333, 334, 335, 336, 337, 338, 339, 341, 343};
    const QList<int> openingSteps = {
        2,   6,   9,   12,  14,  18,  22,  25,  28,  32,  35,  39,  42,  46,  49,  53,  56,  60,  63,  67,
        71,  74,  78,  82,  86,  90,  93,  97,  100, 104, 108, 112, 116, 119, 123, 127, 131, 135, 139, 142,
        146, 150, 153, 157, 160, 164, 168, 172, 176, 180, 184, 188, 192, 195, 199, 202, 206, 210, 214, 218,
        222, 226, 230, 233, 237, 241, 245, 249, 253, 257, 260, 263, 266, 269, 272, 275, 278, 281, 284, 287,
        290, 293, 296, 299, 302, 305, 308, 311, 314, 317, 320, 323, 326, 329, 331, 333, 335, 338, 341};

    const FieldTable saved = fields();
    FieldTable opened = saved;
    // Made on the copy, so that saving keeps the order of fields(). The names are the lower-case
    // ones of ModersmålText and BText, without the ending.
    opened.moveAfter("modersmål", "b");
    return {.extension = ".qvv", .saving = {saved, savingSteps}, .opening = {opened, openingSteps}};
}
