/*
 * Runs each test once for Vyr and once for Qelmark, on a sheet made for that test. Paths are
 * written without the game's prefix, which my() adds, and isVyr() picks the expectation where the
 * games differ. The tests cover completion of the gender, the grids that condition values open,
 * the sliding damage pages, turning the sheet, adding skills, transferring results and the quotes.
 * Slides are stepped tick by tick, so the widths can be checked at exact points.
 */
#include "sheet/quotes.h"

#include "support/player.h"

#include <QApplication>
#include <QGroupBox>
#include <QTimer>

namespace {

/// The rules that the games share, tried on each game's own pages.
class BothGames : public testing::TestWithParam<Game (*)()>
{
protected:
    // Makes "Tools.Skade" into "VyrTools.Skade" or "QelTools.Skade".
    QString my(const QString& path) const { return player.sheet().prefix() + path; }
    bool isVyr() const { return player.sheet().prefix() == "Vyr"; }

    /// How many boxes can be ticked in the grid's first row and in its tenth, which must agree.
    int openColumns(const QString& family) const
    {
        // Boxes are numbered row by row, ten to a row, so the tenth row runs from 91 to 100.
        int open = 0;
        for (int column = 1; column <= 10; ++column) {
            const bool enabled = at(my(numbered(family, column))).isEnabled();
            EXPECT_EQ(at(my(numbered(family, 90 + column))).isEnabled(), enabled);
            open += enabled;
        }
        return open;
    }

    QList<int> damageWidths() const
    {
        return {at<Page>(my("DMG1")).place().width, at<Page>(my("DMG2")).place().width,
                at<Page>(my("DMG3")).place().width};
    }

    void slide(const QString& timer, int ticks) const
    {
        for (int i = 0; i < ticks; ++i)
            tick(my("Tools." + timer));
    }

    // T1 drives the opening and T2 the closing.
    bool isSliding() const { return at<QTimer>(my("Tools.T1")).isActive() || at<QTimer>(my("Tools.T2")).isActive(); }

    void addSkill(const QString& name) const
    {
        type(my("Tools.FärdCombo"), name);
        click(my("Tools.FärdÖverför"));
    }

    // The parameter is a function, called here, so the game is made when the test starts and not
    // when the tests are registered.
    Player player{GetParam()()};
};

} // namespace

// The names go by position, so they must keep the order of the values.
INSTANTIATE_TEST_SUITE_P(Sheet, BothGames, testing::Values(vyrGame, qelmarkGame),
                         [](const auto& info) { return info.index == 0 ? "Vyr" : "Qelmark"; });

TEST_P(BothGames, AnUnknownFieldFailsLoudly)
{
    // First a missing field on a real page, then a missing page.
    EXPECT_THROW(player.sheet().text({my("Sheet"), "Missing"}), std::out_of_range);
    EXPECT_THROW(player.sheet().text({"Missing", "NamnText"}), std::out_of_range);
}

TEST_P(BothGames, TheGenderIsCompletedAndAStoredOneArrivesWhole)
{
    const QString gender = my("Sheet.KönText");
    // The rows share one box, and each meets the limit that the one before left. The first text is
    // kept whole, but "man" is completed and sets the limit to 3, so "okänt" is cut to "okä".
    const std::pair<QString, QString> typed[] = {{"okänt kön", "okänt kön"}, {"man", "Man"}, {"okänt", "okä"},
                                                 {"Kvinna", "Kvinna"},       {"anM", "anM"}, {"anMan", "Man"}};
    for (const auto& [keys, shown] : typed) {
        type(gender, keys);
        EXPECT_EQ(textOf(gender), shown) << keys;
    }

    player.sheet().restore({my("Sheet"), "KönText"}, "Man");
    EXPECT_EQ(at<TextBox>(gender).limit(), 3);
    // The limit is 3 at this point, and a stored text must still not be cut.
    player.sheet().restore({my("Sheet"), "KönText"}, "Kvinna (förklädd)");
    EXPECT_EQ(textOf(gender), "Kvinna (förklädd)");
    // Vyr lifts the limit to open a character; Qelmark passes it for that write alone.
    EXPECT_EQ(at<TextBox>(gender).limit(), isVyr() ? noLimit : 3);
    player.sheet().restore({my("Sheet"), "KönText"}, "k");
    player.sheet().restore({my("Sheet"), "KönText"}, "Kvinna");
    EXPECT_EQ(at<TextBox>(gender).limit(), isVyr() ? noLimit : 6);
}

TEST_P(BothGames, AConditionValueOpensThatManyColumnsOfItsOwnGrid)
{
    QMap<QString, QString> grids = {
        {"TraumaText", "DMG1.T"}, {"SmärtaText", "DMG1.S"}, {"BlodText", "DMG2.F"}, {"UtmText", "DMG3.Check"}};
    if (!isVyr())
        grids["PsykosText"] = "DMG3.F";
    // QMap goes through its keys in sorted order in both loops, so each box meets its own grid
    // again. The values differ from box to box, so a box wired to another's grid would show.
    int value = 1;
    for (const QString& box : grids.keys())
        type(my("Sheet2." + box), QString::number(value++));
    value = 1;
    for (const QString& family : grids)
        EXPECT_EQ(openColumns(family), value++) << family;
    // No condition value governs this grid, so it stays fully open.
    EXPECT_EQ(openColumns("DMG2.B"), 10);

    // Trauma is 3 in Vyr and 4 in Qelmark by now, so the second column is open and can be ticked.
    // The tick must outlast the closing of its column.
    click(my("DMG1.T2"));
    // Only plain 1 to 10 counts as a value. An empty box opens all ten columns, and anything else
    // just one, even "05" or " 5".
    const std::pair<QString, int> values[] = {{"", 10},  {"1", 1},  {"0", 1},  {"11", 1}, {"05", 1},
                                              {" 5", 1}, {"+5", 1}, {"5,", 1}, {"10", 10}};
    for (const auto& [text, open] : values) {
        at<TextBox>(my("Sheet2.TraumaText")).write(text);
        EXPECT_EQ(openColumns("DMG1.T"), open) << text;
        EXPECT_TRUE(isTicked(my("DMG1.T2")));
    }
}

TEST_P(BothGames, ADoubleClickBesideTheTenthBleedingBoxDisablesItForGood)
{
    // The second round shows that another double click does not enable the box again.
    for (int i = 0; i < 2; ++i) {
        QTest::mouseDClick(&at(my("DMG2.Label21")), Qt::LeftButton);
        EXPECT_FALSE(at(my("DMG2.B10")).isEnabled());
    }
}

TEST_P(BothGames, TheDamagePagesSlideIn22TicksEachWay)
{
    QWidget& toggle = at(my("Tools.Skade"));
    toggle.setFocus();
    click(my("Tools.Skade"));
    // Each tick adds 415. The first two pages are full after 15 ticks, 15 * 415 = 6225, and the
    // third grows from the 15th to the 22nd, 8 * 415 = 3320.
    slide("T1", 14);
    EXPECT_EQ(damageWidths(), QList({5810, 5810, 0}));
    EXPECT_FALSE(toggle.isEnabled());
    slide("T1", 1);
    EXPECT_EQ(damageWidths(), QList({6225, 6225, 415}));
    slide("T1", 7);
    EXPECT_EQ(damageWidths(), QList({6225, 6225, 3320}));
    EXPECT_FALSE(isSliding());
    // The button was disabled during the slide, which takes the focus from it, so it has to be
    // given back.
    EXPECT_TRUE(toggle.hasFocus());

    click(my("Tools.Skade"));
    // Closing runs backwards: eight ticks shut the third page, and the eighth also takes the first
    // 415 off the others.
    slide("T2", 8);
    EXPECT_EQ(damageWidths(), QList({5810, 5810, 0}));
    // Once the user has moved on to another box, the end of the slide must not pull the focus
    // back.
    at(my("Sheet.NamnText")).setFocus();
    slide("T2", 14);
    EXPECT_TRUE(at(my("Sheet.NamnText")).hasFocus());
    EXPECT_FALSE(isSliding() || isOpen(my("DMG1")));
    EXPECT_TRUE(toggle.isEnabled());
}

TEST_P(BothGames, ASecondClickBeforeTheFirstTickTurnsTheSlideRound)
{
    // The button stays enabled until the first tick, so a second click can still turn the slide
    // round. With nothing opened yet, a single tick of T2 ends it.
    click(my("Tools.Skade"));
    click(my("Tools.Skade"));
    slide("T2", 1);
    EXPECT_EQ(damageWidths(), QList({0, 0, 0}));
    EXPECT_FALSE(isSliding() || isOpen(my("DMG1")));

    click(my("Tools.Skade"));
    slide("T1", 22);
    click(my("Tools.Skade"));
    // The same from the open end: one tick of T1 finds the pages at full width and stops.
    click(my("Tools.Skade"));
    slide("T1", 1);
    EXPECT_EQ(damageWidths(), QList({6225, 6225, 3320}));
    EXPECT_FALSE(isSliding());
}

TEST_P(BothGames, TurningShowsTheOtherSideAndOnlyVyrHidesItsDamagePages)
{
    const auto pagesInView = [this] {
        QStringList names;
        for (const Page* page : player.sheet().findChildren<Page*>()) {
            if (page->isVisible())
                names << page->objectName().remove(player.sheet().prefix());
        }
        return names.join(' ');
    };
    EXPECT_EQ(pagesInView(), "Sheet Sheet2 Tools Scratch");
    command("Vänd");
    EXPECT_TRUE(at(my("Sheet3")).isAncestorOf(QApplication::focusWidget()));
    command("Vänd");
    EXPECT_EQ(pagesInView(), "Sheet Sheet2 Tools Scratch");

    click(my("Tools.Skade"));
    slide("T1", 10);
    // Turned in the middle of a slide, which goes on unseen in Vyr: 10 + 12 ticks complete it.
    command("Vänd");
    slide("T1", 12);
    EXPECT_EQ(pagesInView(), isVyr() ? "Sheet3 Tools Scratch" : "Sheet3 Sheet4 Sheet5 Tools DMG1 DMG2 DMG3 Scratch");
    EXPECT_EQ(at(my("Tools.Skade")).isVisible(), !isVyr());

    command("Vänd");
    EXPECT_EQ(pagesInView(), "Sheet Sheet2 Tools DMG1 DMG2 DMG3 Scratch");
    const QWidget& box = at(my("DMG1.T1"));
    // A point inside the box must find the box itself, so the damage page lies above the sheet's
    // pages.
    EXPECT_EQ(player.sheet().childAt(box.mapTo(&player.sheet(), QPoint(5, 5))), &box);

    QCoreApplication::processEvents();
    tabOrder(my("Sheet"));
    // Sheet2 still counts as visible under the damage pages, yet Tab must go from Sheet straight
    // to Tools.
    EXPECT_TRUE(at(my("Tools")).isAncestorOf(QApplication::focusWidget())) << "Tab must pass over the covered page";
}

TEST_P(BothGames, ASkillGoesOnceIntoTheFirstEmptyRowAndBringsItsHint)
{
    click(my("Tools.FärdÖverför"));
    EXPECT_EQ(textOf(my("Sheet3.Färd1")), "") << "The list's title is no skill";

    ASSERT_GE(at<PickList>(my("Tools.FärdCombo")).findText("Akrobatik"), 0);
    // A single blank makes a row taken, and the lower-case name in row 3 is not held to be the
    // same skill. The first "Akrobatik" therefore goes into row 2, and the second goes nowhere.
    type(my("Sheet3.Färd1"), " ");
    type(my("Sheet3.Färd3"), "akrobatik");
    addSkill("Akrobatik");
    addSkill("Akrobatik");
    EXPECT_EQ(textOf(my("Sheet3.Färd2")), "Akrobatik");
    EXPECT_EQ(textOf(my("Sheet3.Färd4")), "");
    EXPECT_TRUE(at(my("Sheet3.Spec2")).toolTip().startsWith("Specialiseringar: balansgång, volter, "));
    EXPECT_EQ(at(my("Sheet3.Spec3")).toolTip(), "");

    // The hint belongs to the exact name and goes as soon as that is changed.
    type(my("Sheet3.Färd2"), "Akrobatiken");
    EXPECT_EQ(at(my("Sheet3.Spec2")).toolTip(), "");

    // Rows 1 to 3 are taken, so each number lands in the row of that number until the last is
    // full.
    for (int row = 4; row <= (isVyr() ? 23 : 34); ++row)
        addSkill(QString::number(row));
    // A skill already listed brings no message even when the list is full. Only a new one does.
    addSkill("4");
    EXPECT_FALSE(isOpen("InformationBox"));
    addSkill("En till");
    EXPECT_EQ(answer("OK"), "OBS!: Utrymme saknas!");
}

TEST_P(BothGames, OnlyTickedResultsAreTransferredAndOnlyAfterYes)
{
    type(my("Sheet.TålText"), "11");
    type(my("Sheet.VilText"), "12");
    click(my("Tools.Beräkna"));
    // (11 + 12) / 4 = 5.75.
    EXPECT_EQ(textOf(my("Tools.UtmText")), "5,75");

    click(my("Tools.ChockCheck"));
    // Ticking all and unticking all also clears the tick just set for ChockText, so only UtmText
    // is left to transfer.
    click(my("Tools.AllaCheck"));
    click(my("Tools.AllaCheck"));
    click(my("Tools.UtmCheck"));
    click(my("Tools.Överför"));
    EXPECT_EQ(answer("Nej"), "Överför: Detta byter ut de förkryssade värdena! Vill du fortsätta?");
    EXPECT_EQ(textOf(my("Sheet2.UtmText")), "");

    click(my("Tools.Överför"));
    answer("Ja");
    // The fraction is dropped, not rounded, and the new value opens its grid as if typed.
    EXPECT_EQ(textOf(my("Sheet2.UtmText")), "5");
    EXPECT_EQ(openColumns("DMG3.Check"), 5);
    EXPECT_EQ(textOf(my("Sheet.ChockText")), "");
}

TEST_P(BothGames, EveryQuoteComesUpAndFitsThePanel)
{
    const auto& label = at<Label>(my("Sheet2.Citat"));
    QWidget& trigger = at(my("Sheet2.UtmLabel"));
    QMap<QString, QString> seen;
    for (int draw = 0; draw < 1000; ++draw) {
        // Keyed by text, so a quote drawn again takes no new entry and the size counts different
        // quotes.
        seen[label.text()] = at<QGroupBox>(my("Sheet2.Frame2")).title();
        // An assertion ends the test at the first bad quote instead of repeating the failure for
        // up to 1000 draws.
        ASSERT_TRUE(label.textFits()) << label.text();
        ASSERT_EQ(label.font().pixelSize(), isVyr() && label.text() == quotes()[15].text ? 9 : 11);
        QTest::mouseClick(&trigger, Qt::LeftButton);
    }
    EXPECT_EQ(seen.size(), 54);
    for (const Quote& quote : quotes())
        EXPECT_EQ(seen[quote.text], quote.attribution);
}
