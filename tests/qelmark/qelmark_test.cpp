/*
 * Tests what is Qelmark's own: its dice, the tab order of its pages, its computed results, the
 * carried load and the reset of skills. Most tests fill boxes by page and name, click a button in
 * QelTools, answer the question if one is asked, and compare the texts that come out. Numbers may
 * go in with a comma or a point, and come out with a comma.
 */
#include "qelmark/formulas.h"

#include "support/player.h"

class Qelmark : public testing::Test
{
protected:
    // Made anew for each test, so nothing typed in one reaches the next.
    Player player{qelmarkGame()};
};

TEST(QelmarkDice, TwoDiceGiveTwoToTwelveAndSevenMostOften)
{
    // A fixed seed gives the same rolls in every run.
    QRandomGenerator random(1);
    QMap<int, int> counts;
    for (int roll = 0; roll < 3600; ++roll)
        ++counts[qelmark::roll2T6(random)];
    // QMap keeps its keys sorted, so this shows that each sum came up and no other did.
    EXPECT_EQ(counts.keys(), QList({2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    // Six of the 36 pairs make seven: 3600 * 6 / 36 = 600.
    EXPECT_NEAR(counts[7], 600, 80);
}

TEST_F(Qelmark, TabGoesThroughEveryBoxInTheOrderOfTheForm)
{
    const QStringList first = tabOrder("QelSheet");
    EXPECT_EQ(first.size(), 81 + 3);
    // With "Text" taken out, StyText2 reads as Sty2.
    EXPECT_EQ(first.mid(0, 62).join(' ').remove("Text"),
              "Namn Alias Grad Nummer Född Nationalitet Miljö Social Sty Tål Rör Per Psy Vil Bil Syn Hör SekLabel Sek "
              "Sty2 Tål2 Rör2 Per2 Psy2 Vil2 Bil2 Syn2 Hör2 Sek2 Ålder Kön Vikt Längd Cool Tur Bär TO HögerCheck "
              "VänsterCheck ITjänstCheck Yrke Bostad Brott Media Kropp Chock Mentalstab Mental Stråldos Utseende "
              "Bakgrund Fördelar1 Fördelar2 Nackdelar1 Nackdelar2 Beteende Grundskada Skydd1 SKY1 E1 Täcker1 Skydd2");
    EXPECT_EQ(tabOrder("QelSheet2").mid(99).join(' ').remove("Text"),
              "Tillbehör10 Trauma Smärta Blod Utm Psykos Skador Blödningar");
    // The remaining pages are shown only once the sheet is turned.
    command("Vänd");
    EXPECT_EQ(tabOrder("QelSheet3").mid(175).join(' '), "Färd34 FV34 Spec34");
    EXPECT_EQ(tabOrder("QelSheet4").mid(63).join(' '), "Mod8 SocialtText ÖvrigtText");
    EXPECT_EQ(tabOrder("QelSheet5").mid(67).join(' '), "Vikt34 Belastning Bärförmåga Överbelastning");
}

TEST_F(Qelmark, EveryResultIsComputedAndReachesItsBoxes)
{
    fillIn("QelSheet", "StyText=10 StyText2=3 TålText=11 RörText=15 PsyText=12 VilText=13 SynText=17");
    type("QelSheet3.StridsvanaText", "3");
    // A word counts as nothing, so the load is 12 + 2.5 + 1.25 = 15.75.
    fillIn("QelSheet5", "Vikt1=12 Vikt2=2,5 Vikt3=tung Vikt34=1.25");
    for (const QString button : {"SnabbCheck", "PackCheck", "RåstarkCheck", "Beräkna", "AllaCheck", "Överför"})
        click("QelTools." + button);
    answer("Ja");

    // The roll is random, so it is read back to work out what to expect. A roll of 7 gives Cool 12
    // and TO 16 + 12 + 6 = 34.
    const int roll = textOf("QelTools.TvåTSex").toInt();
    expectTexts("QelSheet", QString("CoolText=%1 TOText=%2").arg(5 + roll).arg(16 + 5 + roll + 6));
    expectTexts(
        "QelSheet",
        "ChockText=11,33 MentalText=12,5 FörText=11 SprångText=22 SpurtText=33 BärText=21 GrundskadaText=Ob1T6+2");
    expectTexts("QelSheet2", "UtmText=6");
    // Overload is load less capacity, and negative while there is room: 15.75 - 21 = -5.25.
    expectTexts("QelSheet5", "Belastning=15,75 Bärförmåga=21 Överbelastning=-5,25");
}

TEST_F(Qelmark, TheLoadShowsNeitherNoiseNorAWrongNumber)
{
    fillIn("QelSheet", "StyText=4 TålText=16");
    // The capacity is 10 throughout, and a box that a row does not name keeps its weight from the
    // row before. In doubles 10.1 - 10 falls just short of 0.1, which must not show. The sum
    // 123456 is too long for the box, 9e307 twice overflows a double, and 1e999 and nan count as
    // nothing.
    const std::pair<QString, QString> loads[] = {
        {"Vikt1=0,3 Vikt2=7,9 Vikt3=1,8", "BelastningText=10 ÖverText=0 GrundText=Ob1T6-2"},
        {"Vikt1=10,1 Vikt2= Vikt3=", "ÖverText=0,1"},
        {"Vikt1=99999 Vikt2=23457", "BelastningText=##### ÖverText=#####"},
        {"Vikt1=1e3 Vikt2=2,5e1", "BelastningText=1025 ÖverText=1015"},
        {"Vikt1=9e307 Vikt2=9e307", "BelastningText=##### ÖverText=#####"},
        {"Vikt1=1e999 Vikt2=nan", "BelastningText=0 ÖverText=-10"},
    };
    for (const auto& [weights, results] : loads) {
        fillIn("QelSheet5", weights);
        click("QelTools.Beräkna");
        expectTexts("QelTools", results);
    }
}

TEST_F(Qelmark, TheResetGivesEveryBaseSkillFive)
{
    fillIn("QelSheet3", "Agera=12 Övertalning= StridsvanaText=3 SVSpec=taktik Färd34=Kemi FV34=9");
    click("QelTools.Nollställ");
    answer("Ja");
    // Base skills go to 5 even from an empty box. Other values are cleared, but the texts beside
    // them stay.
    expectTexts("QelSheet3", "Agera=5 Övertalning=5 StridsvanaText= SVSpec=taktik Färd34=Kemi FV34=");
}
