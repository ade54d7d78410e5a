/*
 * Drives the save, open and convert dialogs as a person at the main window would, then judges by
 * the status line, the message boxes and the files left on disk. Each test builds a Player before
 * it touches a widget or a file, because the Player brings up the window and makes a new empty
 * directory current. File names are therefore relative, and nothing on disk carries over from one
 * Player to the next.
 */
#include "support/player.h"

#include <fstream>

namespace {

const QString openError = "Quorvalin: Fel uppstod när karaktären skulle öppnas. En eller flera filer saknas.";

// Opens the save dialog just to read the name it offers, then leaves by the cancel button, so it
// can be called between other steps.
QString proposal()
{
    command("nyqva");
    QString name = textOf("Sparaqvx.Filnamn");
    EXPECT_EQ(at("Sparaqvx.Spara").isEnabled(), !name.isEmpty());
    click("Sparaqvx.Avbryt");
    return name;
}

QStringList listedFiles()
{
    auto& files = at<ListBox>("Öppna.File1");
    QStringList listed;
    for (int row = 0; row < files.count(); ++row)
        listed << files.item(row)->text();
    return listed;
}

} // namespace

TEST(SaveAndOpen, EachSampleCharacterComesBackByteForByte)
{
    const std::pair<Game, QStringList> games[] = {{vyrGame(), {"VyrAlla", "Jägaren"}},
                                                  {qelmarkGame(), {"QelAlla", "Kuriren"}}};
    for (const auto& [game, names] : games) {
        Player player(game);
        unpackCharacters();
        for (const QString& name : names) {
            player.open(name + game.format.extension);
            EXPECT_EQ(status(), name + " öppnades");
            EXPECT_EQ(proposal(), name);

            player.save("Kopia");
            EXPECT_EQ(status(), "sparades utan fel.");
            // Snapshot paths leave out the folder's own name, so equal files in "Kopia" and
            // "Jägaren" compare equal. The second character is saved over the first one's "Kopia",
            // and a file left behind from that would fail here.
            EXPECT_EQ(snapshot("Kopia"), snapshot(name));
            EXPECT_EQ(contents("Kopia" + game.format.extension), "\"Kopia\"\r\n");
        }
    }
}

TEST(SaveDialog, SavesUnderTheNameAsItStoodWhenSparaWasPressed)
{
    const Player player(vyrGame());
    EXPECT_EQ(proposal(), "");
    type("VyrSheet.NamnText", "Kalle");
    EXPECT_EQ(proposal(), "Kalle");

    command("nyqva");
    click("Sparaqvx.Spara");
    // The job has not run yet. The press fixed the name, so neither this typing nor the closing
    // may change or stop the save.
    type("Sparaqvx.Filnamn", "Olle");
    at("Sparaqvx").close();
    EXPECT_EQ(textOf("Sparaqvx.Procent"), "0%");

    tick("Sparaqvx.VyrTimer");
    EXPECT_EQ(textOf("Sparaqvx.Procent"), "100%");
    click("Sparaqvx.Spara");
    ASSERT_TRUE(waitUntilClosed("Sparaqvx"));
    EXPECT_EQ(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList({"Kalle", "Kalle.qvv"}));

    type("VyrSheet.NamnText", "Pelle");
    // Once saved, the character keeps its file name, though the sheet now says "Pelle".
    EXPECT_EQ(proposal(), "Kalle");
}

TEST(SaveDialog, AFailureIsReportedAndStopsTheProgressDisplay)
{
    Player player(vyrGame());
    put("upptaget", "a file where the folder should be");
    QDir().mkpath("Kalle/närbryt4.qva"); // The hundredth file.
    const Snapshot before = snapshot();

    // The first save fails at once, as its folder cannot be made where a file lies; the second
    // fails partway, as a folder lies where a file should go.
    for (const auto& [name, reached] : {std::pair{"upptaget", "0%"}, {"Kalle", "27%"}}) {
        player.startSaving(name);
        EXPECT_EQ(textOf("Sparaqvx.Procent"), reached);
        EXPECT_EQ(answer("OK"), "Quorvalin: Fel uppstod när karaktär skulle sparas. Disken är troligtvis full.");
        ASSERT_TRUE(waitUntilClosed("Sparaqvx"));
        EXPECT_EQ(status(), "Ett fel uppstod när filen skulle sparas.");
        // Files written before the failure must be gone again, and the obstacles still there.
        EXPECT_EQ(snapshot(), before);
    }
}

TEST(OpenDialog, ListsTheGamesIndexFilesAndFollowsWhatTheyName)
{
    Player player(qelmarkGame());
    unpackCharacters();
    for (const char* name : {".qvq", "Ärlig.qvq", "Åke.qvq"})
        put(name, "\"Kuriren\"\r\n");

    command("öppnaqvx");
    // Swedish order puts Å before Ä, although Ä has the lower code point (U+00C4 against U+00C5).
    EXPECT_EQ(listedFiles(), QStringList({".qvq", "Kuriren.qvq", "QelAlla.qvq", "Åke.qvq", "Ärlig.qvq"}));

    auto& files = at<ListBox>("Öppna.File1");
    // Aims below the five rows, so no row is chosen and the button stays disabled.
    QTest::mouseDClick(files.viewport(), Qt::LeftButton, {}, files.viewport()->rect().bottomLeft());
    EXPECT_FALSE(at("Öppna.Öppna").isEnabled());
    click("Öppna.Avbryt");

    player.open(".qvq");
    EXPECT_EQ(status(), "Kuriren öppnades");
}

TEST(OpenDialog, AnIndexNamedInTheCodePageIsListedAsTextAndOpensByItsBytes)
{
    Player player(vyrGame());
    unpackCharacters();
    put("Ärlig.qvv", "\"VyrAlla\"\r\n");
    // Copied from an older machine, which named it in the code page.
    std::ofstream("\xc5ke.qvv", std::ios::binary) << "\"J\xe4garen\"\r\n";

    command("öppnaqvx");
    EXPECT_EQ(listedFiles(), QStringList({"Jägaren.qvv", "VyrAlla.qvv", "Åke.qvv", "Ärlig.qvv"}));
    click("Öppna.Avbryt");

    // Å is the single byte C5 in this file's name but C3 85 in UTF-8, so encoding the listed text
    // again would find no file.
    player.open("Åke.qvv");
    EXPECT_EQ(status(), "Jägaren öppnades");
    EXPECT_EQ(proposal(), "Jägaren");
    std::filesystem::remove("\xc5ke.qvv"); // QTemporaryDir could not: it spells the name through UTF-8.
}

// The job may wait for another copy of the program. A row is opened by a double click, so the pointer may rest on the
// list as well as on the button. The save shows it so too.
TEST(OpenDialog, ShowsTheBusyCursorOverTheWholeDialogWhileItsJobIsToRun)
{
    Player player(vyrGame());
    // Done step by step, since startSaving() would tick the timer at once and leave no moment to
    // see the cursor.
    command("nyqva");
    type("Sparaqvx.Filnamn", "Kalle");
    click("Sparaqvx.Spara");
    EXPECT_EQ(at("Sparaqvx").cursor().shape(), Qt::WaitCursor);
    tick("Sparaqvx.VyrTimer");
    ASSERT_TRUE(waitUntilClosed("Sparaqvx"));

    player.startOpening("Kalle.qvv");
    for (QWidget* widget : {&at("Öppna"), at<ListBox>("Öppna.File1").viewport(), &at("Öppna.Öppna")})
        EXPECT_EQ(widget->cursor().shape(), Qt::WaitCursor) << widget->objectName().toStdString();
    ASSERT_TRUE(waitUntilClosed("Öppna"));
    EXPECT_EQ(status(), "Kalle öppnades");
}

TEST(OpenDialog, ABadIndexFileChangesNothing)
{
    Player player(vyrGame());
    unpackCharacters();
    // There must be a character to lose: each round below checks that this one is still in place.
    player.open("Jägaren.qvv");
    for (const QByteArray bytes : {"", "\"\"\r\n", "\r\n"}) {
        put("Trasig.qvv", bytes);
        player.startOpening("Trasig.qvv");
        EXPECT_EQ(answer("OK"), openError);
        ASSERT_TRUE(waitUntilClosed("Öppna"));
        EXPECT_TRUE(isTicked("VyrSheet.VänsterCheck"));
        EXPECT_EQ(proposal(), "Jägaren");
    }
}

TEST(OpenDialog, AMissingFileStopsTheJobAndKeepsWhatWasRead)
{
    Player player(vyrGame());
    unpackCharacters();
    QFile::remove("Jägaren/modersmål.qva"); // Opened after "b", although saved before "r".
    fillIn("VyrSheet3", "ModersmålText=99 Utr1=kvar");

    player.startOpening("Jägaren.qvv");
    EXPECT_EQ(answer("OK"), openError);
    ASSERT_TRUE(waitUntilClosed("Öppna"));
    // "Färd1" and "BText" were read before the job met the missing file; the other two still hold
    // what fillIn() typed.
    expectTexts("VyrSheet3", "Färd1=Jakt BText=5 ModersmålText=99 Utr1=kvar");
    EXPECT_TRUE(status().endsWith("Välkommen!"));
}

TEST(OpenDialog, AnEndlessWordDoesNotHangTheProgram)
{
    Player player(vyrGame());
    unpackCharacters();
    const QString word(1'000'000, 'a');
    put("Jägaren/scratch.qva", '"' + word.toLatin1() + '"');
    player.open("Jägaren.qvv");
    // Wrapping it as a word would take minutes.
    ASSERT_EQ(at<TextArea>("Scratch.Scratch").wordWrapMode(), QTextOption::WrapAnywhere);
    at("Scratch").repaint();
    // EXPECT_EQ would print both million-letter texts on a failure.
    EXPECT_TRUE(textOf("Scratch.Scratch") == word);
}

TEST(ConvertDialog, SaysWhetherEverySlotWasConverted)
{
    const Player player(qelmarkGame());
    put("vyr1/namn.qva", "\"Kalle\"\r\n");
    put("vyr3/namn.qva", "\"Olle\"\r\n");
    // Blocks Kalle's index file, so the first round reports an error while Olle is still
    // converted. The rmdir() below clears the way for the second round, after which it finds a
    // file and does nothing.
    QDir().mkdir("Kalle.qvv");

    for (const char* outcome : {"Ett fel uppstod när filen skulle sparas.", "Gamla slots överförda"}) {
        command("Föraöver");
        at("Överför").close(); // It has no cancel button, so this is ignored.
        click("Överför.Command1");
        EXPECT_FALSE(isOpen("Överför"));
        EXPECT_EQ(status(), outcome);
        EXPECT_EQ(contents("Olle.qvv"), "\"vyr3\"\r\n");
        QDir().rmdir("Kalle.qvv");
    }
}
