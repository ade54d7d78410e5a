#include "journey/program.h"
#include "support/disk.h"

#include <QDir>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int menuBar = 19;

/// Just inside the top left corner of a control, from its place on the desk in twips.
constexpr QPoint onDesk(int left, int top)
{
    return {left / 15 + 5, top / 15 + menuBar + 6};
}

constexpr QPoint onPalette(int left, int top)
{
    return onDesk(11000 + left, 50 + top);
}

/// Where things are in a game, and what the journey's character must come to.
struct Route {
    QString title;
    QString locale;
    int listRow = 0;
    QPoint name;
    QPoint strength;
    QPoint chooseAll;
    QPoint firstSkill;
    QPoint damageToggle;
    QPoint thirdDamagePage; ///< Grey at first, and inside a check box once the pages have slid open.
    QString index;
    Snapshot fields;
    QByteArray skillLine;
};

const Route vyr{
    .title = "Quorvalin - Vyr",
    .locale = "sv_SE.UTF-8",
    .listRow = 0,
    .name = onDesk(960, 1560),
    .strength = onDesk(4680, 360),
    .chooseAll = onPalette(240, 1080),
    .firstSkill = onDesk(1680, 600),
    .damageToggle = onPalette(240, 10440),
    .thirdDamagePage = onDesk(6840, 7935),
    .index = "Räv.qvv",
    .fields = {{"för.qva", "\"8,5\"\r\n"}, {"utm.qva", "\"2\"\r\n"}, {"berättarkonst.qva", "\"17\"\r\n"}},
    .skillLine = "\r\nBer\xE4ttarkonst: 17 ",
};

const Route qelmark{
    .title = "Quorvalin - Qelmark 2",
    .locale = "C",
    .listRow = 1,
    .name = onDesk(2640, 360),
    .strength = onDesk(600, 1680),
    .chooseAll = onPalette(240, 120),
    .firstSkill = onDesk(1680, 600),
    .damageToggle = onPalette(240, 5880),
    .thirdDamagePage = onDesk(6840, 12855),
    .index = "Räv.qvq",
    .fields = {{"för.qva", "\"8.5\"\r\n"}, {"utm.qva", "\"2\"\r\n"}, {"agera.qva", "\"17\"\r\n"}},
    .skillLine = "\r\nAgera: 17 ",
};

/// A command that starts the program under strace, whose options stop, fail or end the system calls that they name,
/// and that writes what it traced to the log.
QStringList underStrace(const QStringList& options, const QString& log = "/dev/null")
{
    return QStringList{"strace", "-f", "-qq", "-o", log} + options;
}

/// What strace has written to the log so far, line by line.
QStringList traced(const QString& log)
{
    QFile file(log);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()).split('\n', Qt::SkipEmptyParts)
                                          : QStringList();
}

bool anyMatches(const QStringList& lines, const QString& pattern)
{
    const QRegularExpression expression(pattern);
    return std::ranges::any_of(lines, [&](const QString& line) { return expression.match(line).hasMatch(); });
}

/// Whether a line matches the second pattern after one that matches the first.
bool matchesAfter(const QStringList& lines, const QString& first, const QString& then)
{
    const QRegularExpression expression(first);
    const auto found =
        std::ranges::find_if(lines, [&](const QString& line) { return expression.match(line).hasMatch(); });
    return found != lines.end() && anyMatches(QStringList(found + 1, lines.end()), then);
}

class Journey : public testing::Test
{
protected:
    void awaitWhite(Program& program, const QString& what, QPoint point, bool white = true) const
    {
        program.awaitThat(what, [&] { return (program.colourAt(point) == Qt::white) == white; });
    }

    void awaitChooser(Program& program) const
    {
        program.awaitWindow("Quorvalin");
        awaitWhite(program, "the splash to end", {98, 54});
    }

    void choose(Program& program, const Route& route) const
    {
        awaitChooser(program);
        program.click({60, 40 + 14 * route.listRow}, 2);
        program.awaitWindow(route.title);
        awaitWhite(program, "the notepad", onDesk(18000, 4000));
    }

    /// Presses a letter of the file menu, does something in the window that comes, and waits for it to go.
    void inDialog(Program& program, const Route& route, const QString& letter, const QString& title,
                  const QString& keys) const
    {
        program.press("alt+a " + letter);
        program.awaitWindow(title);
        program.press(keys);
        program.awaitWindow(route.title);
    }

    /// Opens VyrAlla, whose every field is filled, and saves it as Jägaren, over the typical character.
    void saveEveryFieldOverTheTypicalOne(Program& program) const
    {
        choose(program, vyr);
        inDialog(program, vyr, "odiaeresis", "Öppna", "Down Down Tab Tab Return");
        program.press("alt+a x");
        program.awaitWindow("Spara");
        program.press("ctrl+a");
        program.type("Jägaren");
        program.press("Tab Tab Return");
    }

    void travel(const Route& route) const;

private:
    EmptyDirectory m_directory;
};

void Journey::travel(const Route& route) const
{
    Program program(route.locale);
    choose(program, route);

    program.click(route.name);
    program.type("Räv");
    program.click(route.strength);
    program.type("12\t11\t13");

    program.click(route.chooseAll);
    program.press("Tab space Tab space"); // "Beräkna" and "Överför"
    program.awaitWindow("Överför");
    program.press("Return");
    program.awaitWindow(route.title);

    awaitWhite(program, "the damage pages to be shut", route.thirdDamagePage, false);
    program.click(route.damageToggle);
    awaitWhite(program, "the damage pages to open", route.thirdDamagePage);

    program.press("alt+adiaeresis");
    awaitWhite(program, "the back of the sheet", onDesk(3000, 1320));
    program.click(route.firstSkill);
    program.press("ctrl+a 1 7");

    inDialog(program, route, "x", "Spara", "Tab Tab Return");
    const Snapshot saved = snapshot("Räv");
    EXPECT_EQ(contents(route.index), "\"R\xE4v\"\r\n");
    for (const auto& [file, bytes] : route.fields.asKeyValueRange())
        EXPECT_EQ(saved[file], bytes) << file;

    program.press("alt+a n");
    program.awaitWindow("Nytt");
    program.press("Return");
    choose(program, route);

    inDialog(program, route, "odiaeresis", "Öppna", "Down Tab Tab Return");
    // No accelerator of the dialog's, so nothing is typed over the proposed name. AltGr types.
    inDialog(program, route, "s", "Spara", "alt+a alt+odiaeresis alt+o Tab Tab Return");
    EXPECT_EQ(QDir().entryList({"*.txt"}), QStringList("Räv.txt"));
    inDialog(program, route, "h", "Spara till HTML",
             "Tab a at sterling dollar EuroSign braceleft bracketleft bracketright braceright backslash bar b Tab Tab "
             "Return");
    EXPECT_TRUE(contents("Räv.txt").contains(route.skillLine));
    EXPECT_TRUE(contents("Räv.html").contains("<TITLE>R\xE4v</TITLE>"));
    EXPECT_TRUE(contents("Räv.html").contains("mailto:a@\xA3$\x80{[]}\\|b"));

    program.press("alt+a s");
    program.awaitWindow("Spara");
    program.press("x slash x Tab Tab Return"); // There is no such folder.
    program.awaitWindow("Quorvalin");
    program.press("Return");
    program.awaitWindow(route.title);

    program.press("alt+a v");
    program.awaitWindow("Avsluta");
    program.press("Return");
    EXPECT_EQ(program.awaitExit(), 0);
}

} // namespace

TEST_F(Journey, ThroughVyr)
{
    travel(vyr);
}

TEST_F(Journey, ThroughQelmark)
{
    travel(qelmark);
}

TEST_F(Journey, OutThroughTheChooser)
{
    Program program("C");
    awaitChooser(program);
    program.click({80, 76});
    EXPECT_EQ(program.awaitExit(), 0);
}

TEST_F(Journey, OutThroughTheCloseBox)
{
    Program program("C");
    choose(program, vyr);
    program.press("alt+F4");
    EXPECT_EQ(program.awaitExit(), 0);
}

// However a journey ends, no copy of the program that it started is left running, not even one that strace traced.
TEST_F(Journey, LeavesNoCopyOfTheProgramRunning)
{
    // Here, and not another journey's beside it.
    const auto running = [program = std::filesystem::canonical(PROGRAM), here = std::filesystem::current_path()] {
        std::error_code error;
        for (const auto& process : std::filesystem::directory_iterator("/proc", error)) {
            const auto isIt = [&](const char* link, const std::filesystem::path& target) {
                std::error_code unreadable;
                return std::filesystem::read_symlink(process.path() / link, unreadable) == target && !unreadable;
            };
            if (isIt("exe", program) && isIt("cwd", here))
                return true;
        }
        return false;
    };
    for (const bool traced : {false, true}) {
        Program program("C", traced ? underStrace({}) : QStringList());
        awaitChooser(program);
        ASSERT_TRUE(running());
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return !running(); }, 60'000));
}

TEST_F(Journey, PastASaveThatTheSystemCutsShort)
{
    std::optional<FileSizeLimit> inherited(3);
    Program program("C");
    inherited.reset();
    choose(program, vyr);

    program.press("alt+a x");
    program.awaitWindow("Spara");
    program.press("a Tab Tab Return");
    program.awaitWindow("Quorvalin");
    program.press("Return");
    program.awaitWindow(vyr.title);
    EXPECT_EQ(snapshot(), Snapshot());
}

// Under LANG=C, where nothing turns the folder's name into text.
TEST_F(Journey, SavesAndExportsAgainInAFolderWhoseNameIsNoText)
{
    const char* folder = "j\xf6rgen";
    ASSERT_EQ(mkdir(folder, 0700), 0);
    ASSERT_EQ(chdir(folder), 0);
    {
        Program program("C");
        choose(program, vyr);
        program.click(vyr.name);
        program.type("Kalle");
        for (const char* strength : {"1", "2"}) {
            program.click(vyr.strength);
            program.press(QString("ctrl+a ") + strength);
            // An error box in place of the sheet would keep the journey waiting for the sheet.
            inDialog(program, vyr, "x", "Spara", "Tab Tab Return");
            inDialog(program, vyr, "s", "Spara", "Tab Tab Return");
            inDialog(program, vyr, "h", "Spara till HTML", "Tab Tab Tab Return");
        }
        program.press("alt+a v");
        program.awaitWindow("Avsluta");
        program.press("Return");
        EXPECT_EQ(program.awaitExit(), 0);
    }
    EXPECT_EQ(contents("Kalle.qvv"), "\"Kalle\"\r\n");
    EXPECT_EQ(contents("Kalle/sty.qva"), "\"2\"\r\n");
    EXPECT_TRUE(contents("Kalle.txt").contains("\r\nStyrka: 2\r\n"));
    EXPECT_TRUE(contents("Kalle.html").contains("<TITLE>Kalle</TITLE>"));
    ASSERT_EQ(chdir(".."), 0);
    std::filesystem::remove_all(folder); // The temporary directory would spell it through UTF-8, and miss it.
}

// Copied from an older machine with its names kept, an index is named in the code page, and so is the folder it names.
TEST_F(Journey, OpensByAnIndexWhoseNameIsNoText)
{
    Program program("C");
    choose(program, vyr);
    program.click(vyr.name);
    program.type("Kalle");
    program.click(vyr.strength);
    program.type("2");
    inDialog(program, vyr, "x", "Spara", "Tab Tab Return");
    std::filesystem::rename("Kalle", "\xc5ke");
    std::filesystem::remove("Kalle.qvv");
    std::ofstream("\xc5ke.qvv", std::ios::binary) << "\"\xc5ke\"\r\n";

    program.press("alt+a n");
    program.awaitWindow("Nytt");
    program.press("Return");
    choose(program, vyr);
    inDialog(program, vyr, "odiaeresis", "Öppna", "Down Tab Tab Return");
    inDialog(program, vyr, "s", "Spara", "Tab Tab Return");
    EXPECT_TRUE(contents("Kalle.txt").contains("\r\nStyrka: 2\r\n"));

    program.press("alt+a v");
    program.awaitWindow("Avsluta");
    program.press("Return");
    EXPECT_EQ(program.awaitExit(), 0);
    std::filesystem::remove_all("\xc5ke"); // The temporary directory would spell them through UTF-8, and miss them.
    std::filesystem::remove("\xc5ke.qvv");
}

// While one copy of the program saves a character, another in the same folder opens it, waits for the save, and finds
// the saved character whole. The save is stopped at its first move into place, as a share might hold it up, until the
// other copy is seen to wait; the rest of it takes far less than the program's patience.
TEST_F(Journey, TwoCopiesTakeTurnsWithOneCharacter)
{
    unpackCharacters();
    const Snapshot everyField = snapshot("VyrAlla");
    const QString moves = "rename,renameat,renameat2";
    std::optional<Program> saving(
        std::in_place, "C",
        underStrace({"-e", "trace=" + moves, "-e", "inject=" + moves + ":signal=STOP:when=1"}, "saving.strace"));
    saveEveryFieldOverTheTypicalOne(*saving);
    saving->awaitThat("the save to stop",
                      [] { return anyMatches(traced("saving.strace"), "^\\d+ +--- stopped by SIGSTOP ---$"); });
    const QStringList stopped = traced("saving.strace");
    const auto move = std::ranges::find_if(stopped, [](const QString& line) { return line.contains("rename"); });
    ASSERT_TRUE(move != stopped.end() && move->contains("/.quorvalin/new-"))
        << "Stopped elsewhere than at the save's first move: " << stopped.join('\n').toStdString();

    // Out of the way: until a window is drawn it shows what lies beneath it, and the other copy's would show this
    // one's.
    saving->minimize();

    Program opening("C", underStrace({"-e", "trace=flock"}, "opening.strace"));
    choose(opening, vyr);
    opening.press("alt+a odiaeresis");
    opening.awaitWindow("Öppna");
    opening.press("Down Tab Tab Return");
    const QString refused = R"(^\d+ +flock\(.*\) += -1 EAGAIN )";
    opening.awaitThat("the open to find the character held",
                      [&] { return anyMatches(traced("opening.strace"), refused); });
    EXPECT_TRUE(QFileInfo::exists("Jägaren/.quorvalin")) << "The save went on while stopped";

    saving->signal(SIGCONT);
    opening.awaitThat("the open to take its turn",
                      [&] { return matchesAfter(traced("opening.strace"), refused, R"(^\d+ +flock\(.*\) += 0$)"); });
    EXPECT_FALSE(QFileInfo::exists("Jägaren/.quorvalin")) << "The open did not wait for the whole save";
    saving.reset();
    EXPECT_EQ(snapshot("Jägaren"), everyField);
    opening.awaitWindow(vyr.title);
    inDialog(opening, vyr, "s", "Spara", "Tab Tab Return"); // Under the name on the sheet.
    EXPECT_EQ(contents("namn.txt"), contents(TEST_DATA "/vyr-every-field.txt"));
}

// On a disk without hard links, such as a memory stick's, the old files are kept by copies, and a save killed midway
// still opens as it was.
TEST_F(Journey, AKilledSaveOnADiskWithoutHardLinksOpensAsItWas)
{
    unpackCharacters();
    const Snapshot typical = snapshot("Jägaren");
    {
        Program dying("C",
                      underStrace({"-e", "trace=link,linkat,rename,renameat2", "-e", "inject=link,linkat:error=EPERM",
                                   "-e", "inject=rename,renameat2:signal=KILL:when=100"}));
        saveEveryFieldOverTheTypicalOne(dying);
        EXPECT_NE(dying.awaitExit(), 0);
    }
    Program program("C");
    choose(program, vyr);
    inDialog(program, vyr, "odiaeresis", "Öppna", "Down Tab Tab Return");
    inDialog(program, vyr, "s", "Spara", "Tab Tab Return"); // Under the name on the sheet.
    EXPECT_EQ(contents("Jägaren.txt"), contents(TEST_DATA "/vyr-typical.txt"));
    EXPECT_EQ(snapshot("Jägaren"), typical);
}

// As some shares answer: the save goes on unlocked.
TEST_F(Journey, SavesAndOpensWhereTheDiskKeepsNoLocks)
{
    Program program("C", underStrace({"-e", "trace=flock", "-e", "inject=flock:error=ENOLCK"}));
    choose(program, vyr);
    program.click(vyr.name);
    program.type("Kalle");
    inDialog(program, vyr, "x", "Spara", "Tab Tab Return");
    EXPECT_EQ(contents("Kalle/namn.qva"), "\"Kalle\"\r\n");
    inDialog(program, vyr, "odiaeresis", "Öppna", "Down Tab Tab Return");
    inDialog(program, vyr, "s", "Spara", "Tab Tab Return");
    EXPECT_TRUE(contents("Kalle.txt").contains("\r\nNamn: Kalle\r\n"));
}

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
