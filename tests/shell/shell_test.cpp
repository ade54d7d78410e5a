/*
 * Drives the program through its windows, with widgets looked up by paths such as "Välj.OK". The
 * fixture gives each test a shell with two games and counts its finished signals. Its helpers lead
 * from the chooser into a game and back, so choose must come before any menu command. The last
 * test needs no shell and plays one game directly.
 */
#include "shell/shell.h"

#include "support/player.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTimer>

namespace {

class ShellTest : public testing::Test
{
protected:
    // The list opens with no row chosen, so game 0 takes one Down and game 1 takes two.
    static void choose(int game)
    {
        tick("Välj.Timer1");
        for (int step = 0; step <= game; ++step)
            QTest::keyClick(&at("Välj.SpelList"), Qt::Key_Down);
        QTest::keyClick(&at("Välj.OK"), Qt::Key_Return);
        // Deferred deletions wait for an event loop that the test never returns to. Without this,
        // replaced windows would linger and spoil the widget count.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static void startOver()
    {
        command("Nytt");
        EXPECT_EQ(answer("Ja"), "Nytt: All data på formuläret kommer att gå förlorad! Vill du fortsätta?");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    Shell shell{{vyrGame(), qelmarkGame()}};
    QSignalSpy finished{&shell, &Shell::finished};
};

} // namespace

TEST_F(ShellTest, TheSplashTurnsIntoTheChooser)
{
    EXPECT_TRUE(at("Välj.Quor").isVisible());
    EXPECT_FALSE(at("Välj.SpelList").isVisible() || at("Välj.Avbryt").isVisible());
    tick("Välj.Timer1");
    EXPECT_FALSE(at("Välj.Quor").isVisible());
    EXPECT_FALSE(at("Välj.OK").isEnabled());

    QTest::keyClick(&at("Välj.SpelList"), Qt::Key_Escape);
    QTest::keyClick(&at("Välj.SpelList"), Qt::Key_Return);
    EXPECT_EQ(finished.size(), 0);
    at("Välj").close();
    EXPECT_EQ(finished.size(), 1);
}

TEST_F(ShellTest, NyttGoesFromEitherGameToTheOtherWithNothingLeftOver)
{
    choose(0);
    // Counted with Vyr already open, so that the same game, reopened after Qelmark, must give the
    // same number.
    const qsizetype widgets = QApplication::allWidgets().size();
    EXPECT_EQ(at("MDI").windowTitle(), "Quorvalin - Vyr");
    EXPECT_EQ(status(), "Quorvalin 1.51. Vyrmodulen initierad. Välkommen!");
    type("Scratch.Scratch", "minns");
    command("Nytt");
    answer("Nej");
    EXPECT_EQ(textOf("Scratch.Scratch"), "minns");

    click("VyrTools.Skade");
    startOver();
    choose(1);
    EXPECT_TRUE(at("MDI").isMaximized());
    EXPECT_EQ(at("MDI").windowTitle(), "Quorvalin - Qelmark 2");
    EXPECT_EQ(status(), "Quorvalin 1.51. Q2-modulen initierad. Välkommen!");
    EXPECT_EQ(textOf("Scratch.Scratch"), "");

    startOver();
    choose(0);
    EXPECT_EQ(QApplication::allWidgets().size(), widgets);
    EXPECT_EQ(finished.size(), 0);
    for (const QTimer* timer : at("MDI").findChildren<QTimer*>())
        EXPECT_FALSE(timer->isActive()) << timer->objectName();
}

TEST_F(ShellTest, AvslutaAsksFirstAndTheCloseBoxDoesNot)
{
    choose(0);
    command("Avsluta");
    ASSERT_TRUE(QTest::qWaitForWindowActive(&at("ConfirmBox")));
    // The last argument marks the press as an auto-repeat. The box must ignore it, or it would be
    // gone before "Nej" is answered.
    QKeyEvent heldEnter(QEvent::KeyPress, Qt::Key_Return, {}, {}, true);
    QApplication::sendEvent(at("ConfirmBox").focusWidget(), &heldEnter);
    EXPECT_EQ(answer("Nej"), "Avsluta: Är du säker på att du vill avsluta?");
    EXPECT_EQ(finished.size(), 0);
    command("Avsluta");
    answer("Ja");
    EXPECT_EQ(finished.size(), 1);
    at("MDI").close();
    EXPECT_EQ(finished.size(), 2);
}

TEST(AboutBox, RollsItsCreditsWhileTheMainWindowTakesNoInput)
{
    const Player player(qelmarkGame());
    // Sent to the native window, since a click sent straight to the widget would bypass the modal
    // block being tested.
    const auto clickHandThroughTheWindow = [] {
        const QWidget& hand = at("QelSheet.HögerCheck");
        QTest::mouseClick(hand.window()->windowHandle(), Qt::LeftButton, {}, hand.mapTo(hand.window(), QPoint(6, 6)));
        return isTicked("QelSheet.HögerCheck");
    };

    click("QelSheet.Image2");
    const QWidget& credits = at("Legal.Text1");
    // Runs 368 ticks. A bottom of 0 then means that one row of pixels still shows, and tick 369
    // starts the roll again from below.
    for (int step = 1; step < 369; ++step)
        tick("Legal.Timer1");
    EXPECT_EQ(credits.geometry().bottom(), 0);
    tick("Legal.Timer1");
    EXPECT_EQ(credits.y(), toPixels(1320));

    EXPECT_FALSE(clickHandThroughTheWindow());
    click("Legal.Command1");
    EXPECT_TRUE(clickHandThroughTheWindow());
}
