/*
 * Plays the game's forms through a player, naming each control as form and control, and reads the
 * results back from the boxes. Values mostly travel in a circle: typed on the sheets, computed or
 * chosen in the VyrTools palette, and transferred to the sheets again. Some presses ask a question
 * first, and the test has to answer it before the sheets are read. Numbers are written with a
 * decimal comma, as the boxes show them.
 */
#include "support/player.h"

#include <QApplication>
#include <QTimer>

// Google Test makes a new fixture for each test, so every test has a player of its own and sees
// nothing that another has typed.
class Vyr : public testing::Test
{
protected:
    // Either text may be the list's own title, which stands for no choice.
    static void transferRaceAndGender(const QString& race, const QString& gender)
    {
        type("VyrTools.RasCombo", race);
        type("VyrTools.KönCombo", gender);
        click("VyrTools.Transfer");
    }

    // The eight attributes all differ, so that a result computed from the wrong one is likely to
    // show.
    static void typeAttributes()
    {
        fillIn("VyrSheet", "StyText=12 TålText=11 RörText=13 PerText=9 PsyText=16 VilText=14 BilText=19 SynText=15");
        type("VyrSheet3.StridsvanaText", "4");
    }

    Player player{vyrGame()};
};

TEST_F(Vyr, TabGoesThroughEveryBoxInTheOrderOfTheForm)
{
    const QStringList first = tabOrder("VyrSheet");
    EXPECT_EQ(first.size(), 115 + 3);
    // The names are compared without "Text" to keep the lists readable; here only the first 65
    // boxes, and for the other two forms only the last ones.
    EXPECT_EQ(first.mid(0, 65).join(' ').remove("Text"),
              "Spelare Namn Yrke Ras Kön Ålder Längd Vikt Kropp Hemort Religion HögerCheck VänsterCheck AmbiCheck Sty "
              "Tål Rör Per Psy Vil Bil Syn Hör SekLabel Sek Lojalitet LojalitetSpec Heder HederSpec Amor AmorSpec "
              "Aggression AggressionSpec Tro TroSpec Generositet GenerositetSpec Rykte RykteSpec Tur TurSpec Qadosh "
              "Chock Speciellt För Språng Spurt Hugg Kross Stick Kläder1 Kläder2 Övrig Belastning Bär NärVapen1 "
              "NärFärd1 NärFattn1 NärHugg1 NärKross1 NärStick1 NärBRYT1 NärSI1 NärVikt1 NärVapen2");
    EXPECT_EQ(tabOrder("VyrSheet2").mid(77).join(' ').remove("Text"), "SkyddVikt6 VINIT Insikt Trauma Smärta Blod Utm");
    command("Vänd");
    EXPECT_EQ(tabOrder("VyrSheet3").mid(131).join(' ').remove("Text"),
              "Spec23 PP RP PS Modersmål R P T B Utr1 Utr2 Övrigt");
}

TEST_F(Vyr, ATurnThatHidesTheFocusGivesItToTheFirstBoxOfTheSideShown)
{
    // The first turn hides the focused box, and the widget that then has the focus is what every
    // later turn must lead to. The second turn goes back, so that the loop starts from the front.
    at("VyrSheet.NamnText").setFocus();
    command("Vänd");
    const QWidget* first = QApplication::focusWidget();
    command("Vänd");

    click("VyrTools.Skade");
    // Ticked until the timer has stopped itself, so that it is no longer running while the focus
    // is tested below.
    while (at<QTimer>("VyrTools.T1").isActive())
        tick("VyrTools.T1");
    // These controls are on the palette and the damage forms, not on the side being turned away,
    // yet the turn must move the focus from them too.
    for (const QString control : {"VyrTools.Skade", "VyrDMG2.F41", "VyrDMG3.Check3"}) {
        at(control).setFocus();
        command("Vänd");
        // An assert, since the next line dereferences the focused widget.
        ASSERT_EQ(QApplication::focusWidget(), first) << control;
        typeKeys(*QApplication::focusWidget(), "1");
        EXPECT_EQ(textOf("VyrSheet3.Berättarkonst"), "1") << control;
        EXPECT_EQ(textOf("Scratch.Scratch"), "") << control;
        // Emptied and turned back, so that the next round again finds the front shown and reads a
        // single "1".
        type("VyrSheet3.Berättarkonst", "");
        command("Vänd");
    }
}

TEST_F(Vyr, TwoRacesForceTheirGender)
{
    // The race comes after the gender and overrules it: the m becomes "Kvinna".
    fillIn("VyrSheet", "KönText=m RasText=Eyrentigrinna");
    EXPECT_EQ(textOf("VyrSheet.KönText"), "Kvinna");
    type("VyrSheet.RasText", "Kraggbarbar");
    EXPECT_EQ(textOf("VyrSheet.KönText"), "Man");
    at<TextBox>("VyrSheet.KönText").write("k");
    EXPECT_EQ(textOf("VyrSheet.KönText"), "Man");
    // The limit is 3 even though the six letters of "Kvinna" stood in the box a moment ago.
    EXPECT_EQ(at<TextBox>("VyrSheet.KönText").limit(), 3);
}

TEST_F(Vyr, RaceAndGenderAreTransferredButNeverAListsTitle)
{
    // Each row goes on from the sheet that the one before left. "Raser" and "Kön" are the titles:
    // the second row passes on "Vanar" but leaves the gender at "Man". In the last two rows the
    // race decides the gender, even against the one picked.
    const struct {
        QString race;
        QString gender;
        QString onTheSheet;
    } presses[] = {
        {"Raser", "Man", "RasText= KönText=Man"},
        {"Vanar", "Kön", "RasText=Vanar KönText=Man"},
        {"Raser", "Kvinna", "RasText=Vanar KönText=Kvinna"},
        {"Kraggbarbar", "Kön", "RasText=Kraggbarbar KönText=Man"},
        {"Eyrentigrinna", "Man", "RasText=Eyrentigrinna KönText=Kvinna"},
    };
    for (const auto& [race, gender, onTheSheet] : presses) {
        transferRaceAndGender(race, gender);
        expectTexts("VyrSheet", onTheSheet);
    }
    // The palette's own list follows as well: "Man" was typed there in the last row.
    EXPECT_EQ(at<PickList>("VyrTools.KönCombo").currentText(), "Kvinna");
}

TEST_F(Vyr, AmbiExcludesTheTwoHands)
{
    const auto ticks = [] {
        return QList{isTicked("VyrSheet.HögerCheck"), isTicked("VyrSheet.VänsterCheck"),
                     isTicked("VyrSheet.AmbiCheck")};
    };
    // The two hands may be ticked together. Ambi clears both, while a hand ticked later clears
    // Ambi and does not bring the other hand back.
    click("VyrSheet.HögerCheck");
    click("VyrSheet.VänsterCheck");
    EXPECT_EQ(ticks(), QList({true, true, false}));
    click("VyrSheet.AmbiCheck");
    EXPECT_EQ(ticks(), QList({false, false, true}));
    click("VyrSheet.VänsterCheck");
    EXPECT_EQ(ticks(), QList({false, true, false}));
}

TEST_F(Vyr, ThePaletteComputesFromTheSheetAndItsToggles)
{
    // A text that is no number, and attributes left empty, must still give results instead of
    // stopping the computation.
    type("VyrSheet.StyText", "x");
    click("VyrTools.RåstarkCheck");
    click("VyrTools.Beräkna");
    expectTexts("VyrTools", "ChockText=0 FörText=2,5 HuggText=1 PPText=5 ModersmålText=5");

    typeAttributes();
    // The toggle clicked before the first computation is still on, so these results are those of
    // all four together.
    for (const QString toggle : {"SnabbCheck", "PackCheck", "DvärgTirakCheck"})
        click("VyrTools." + toggle);
    click("VyrTools.Beräkna");
    expectTexts("VyrTools", "ChockText=12,33 FörText=10,5 SprångText=21 SpurtText=31,5 BärText=23 HuggText=1T6+2 "
                            "KrossText=1T6+2 StickText=2T6 VINITText=5,25 InsiktText=5,1 UtmText=8,333 PPText=6,25 "
                            "RPText=7,25 PSText=7,75 RText=6,5 PText=8 TText=5,5 BText=9,5 ModersmålText=16");
}

TEST_F(Vyr, EveryResultReachesItsBoxCutToFit)
{
    typeAttributes();
    click("VyrTools.Beräkna");
    // Changed after the computation and before the transfer: the sheet must get what the palette
    // shows, not a result computed anew.
    type("VyrTools.KrossText", "egen");
    click("VyrTools.AllaCheck");
    click("VyrTools.Överför");
    answer("Ja");
    expectTexts("VyrSheet", "ChockText=12 FörText=8,5 SprångText=17 SpurtText=25,5 BärText=11,5 HuggText=1T6 "
                            "KrossText=egen StickText=1T6+2");
    // These two forms get whole numbers, while the first sheet keeps the decimals of 8,5 and 25,5.
    expectTexts("VyrSheet2", "VINITText=5 InsiktText=5 UtmText=6");
    expectTexts("VyrSheet3", "PPText=6 RPText=7 PSText=7 RText=6 PText=8 TText=5 BText=9 ModersmålText=16");
}

TEST_F(Vyr, TheResetGivesEachSkillItsGroupsChance)
{
    // Each group has a number of its own, so the skill's new value tells which group it was given:
    // "Dansa" gets 2 from RPText. Decimals are dropped, not rounded, so 6,75 gives 6 and 17,5
    // gives 17.
    fillIn("VyrTools", "PPText=1 RPText=2 PSText=3 RText=4 PText=5 TText=6,75 BText=17,5");
    fillIn("VyrSheet3", "Dansa=15 Text3=polska StridsvanaText=4 Färd23=Jakt FV23=12");
    click("VyrTools.Nollställ");
    // A no must leave the values alone, and the 15 is still there.
    EXPECT_EQ(answer("Nej"), "Nollställ: Detta nollställer ALLA färdighetsvärdena! Vill du fortsätta?");
    EXPECT_EQ(textOf("VyrSheet3.Dansa"), "15");

    click("VyrTools.Nollställ");
    answer("Ja");
    // Names that the player wrote are kept, but the values in StridsvanaText and FV23 are emptied.
    expectTexts("VyrSheet3", "Övertala=1 Dansa=2 Speja=3 Köravagn=4 Speldobbel=5 marsch=6 Värdera=17 Text3=polska "
                             "StridsvanaText= Färd23=Jakt FV23=");
}

TEST_F(Vyr, EachListFeedsTheSkillsPageInSwedishOrder)
{
    // The picks are indexes from 0, so each one checks the sorting as well: "Yxa" at 17 must be
    // the last of 18. The number of entries shows one that is lost or doubled.
    const struct {
        QString list;
        int entries;
        int pick;
        QString skill;
        bool hasHint;
    } lists[] = {
        {"Färd", 34, 22, "Läkekonst", true}, {"Hant", 54, 6, "Bågtillverkare", false},
        {"Vapen", 18, 17, "Yxa", true},      {"Språk", 13, 2, "Felya alarina", false},
        {"Skrift", 7, 5, "Rukh", false},     {"Alstra", 28, 0, "Alkemi", true},
    };
    // Counts on across the lists, as each transfer is expected on the next row whichever list it
    // comes from: "Läkekonst" on row 1, "Alkemi" on row 6.
    int row = 0;
    for (const auto& [name, entries, pick, skill, hasHint] : lists) {
        auto& list = at<PickList>("VyrTools." + name + "Combo");
        EXPECT_EQ(list.count(), entries);
        list.setCurrentIndex(pick);
        click("VyrTools." + name + "Överför");
        EXPECT_EQ(textOf(numbered("VyrSheet3.Färd", ++row)), skill);
        EXPECT_EQ(!at(numbered("VyrSheet3.Spec", row)).toolTip().isEmpty(), hasHint) << skill;
    }
}
