#include "storage/character_files.h"

#include "base/file_transaction.h"
#include "base/files.h"
#include "storage/old_slots.h"
#include "storage/value_file.h"
#include "support/disk.h"
#include "support/paper_character.h"
#include "support/power_cut.h"
#include "support/test_disk.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSet>

#include <csignal>
#include <fstream>
#include <numeric>
#include <thread>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void quietly(int) {}

class Storage : public testing::Test
{
protected:
    TestDisk disk;

private:
    EmptyDirectory m_directory;
};

class EitherFormat : public Storage, public testing::WithParamInterface<CharacterFormat (*)()>
{
protected:
    /// On a disk of its own, that notes no more than the save.
    void save(const QString& everyText, const QString& name = "Kalle", const ProgressReport& progress = quietly)
    {
        TestDisk disk;
        saveCharacter(disk, PaperCharacter({}, everyText), format, name, progress);
    }

    /// The text that every text field of the character opens with, or "(a mix)".
    QString everyText(const QString& name = "Kalle")
    {
        TestDisk disk;
        return everyText(disk, name);
    }
    QString everyText(Disk& opener, const QString& name = "Kalle")
    {
        PaperCharacter character({});
        openCharacter(opener, character, format, name, quietly);
        QSet<QString> texts;
        for (const FieldRow& row : format.opening.table.rows()) {
            if (row.isText())
                texts << character.text({row.page, row.controls.first()});
        }
        return texts.size() == 1 ? *texts.begin() : "(a mix)";
    }

    /// A save of "new", over an earlier one unless it is the first: the directory before it, and its steps.
    struct RecordedSave {
        Snapshot before;
        std::vector<Step> steps;
        QStringList described;
    };
    RecordedSave recordSave(bool first)
    {
        if (!first)
            save("old");
        const Snapshot before = snapshot();
        TestDisk counting;
        saveCharacter(counting, PaperCharacter({}, "new"), format, "Kalle", quietly);
        return {before, counting.taken, counting.steps};
    }

    const CharacterFormat format = GetParam()();
};

/// Its tests take a job at each of its steps in turn, and spread the rounds over a process for each processor: ctest
/// gives each of them the whole machine (tests/CMakeLists.txt).
class EveryStep : public EitherFormat
{
};

/// Whatever a save put beside the character's files and left, in its folder or beside it.
QString leftBehind()
{
    const QStringList paths = snapshot().keys();
    const auto left = std::ranges::find_if(paths, [](const QString& path) { return path.contains(".quorvalin"); });
    return left == paths.end() ? QString() : "left " + *left;
}

/// Runs the rounds from 0 to the last, spread over processes that each begin in a folder of their own with `setUp`. A
/// round says what went wrong, or nothing.
void spreadOverProcesses(qsizetype last, const std::function<void()>& setUp,
                         const std::function<QString(qsizetype round)>& round)
{
    const int processes = int(std::max(1u, std::thread::hardware_concurrency())); // As ctest counts them.
    std::vector<pid_t> children;
    for (int process = 0; process < processes; ++process) {
        const pid_t child = fork();
        if (child == 0) {
            const QString folder = QString::number(process);
            QDir().mkdir(folder);
            QDir::setCurrent(folder);
            setUp();
            for (qsizetype next = process; next <= last; next += processes) {
                if (const QString failure = round(next); !failure.isEmpty()) {
                    std::fprintf(stderr, "Round %lld of %lld: %s\n", qlonglong(next), qlonglong(last),
                                 qPrintable(failure));
                    _exit(1);
                }
            }
            _exit(0);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
}

const auto gameName = [](const auto& info) { return info.index == 0 ? "Vyr" : "Qelmark"; };

} // namespace

INSTANTIATE_TEST_SUITE_P(Storage, EitherFormat, testing::Values(vyrFormat, qelmarkFormat), gameName);
INSTANTIATE_TEST_SUITE_P(Storage, EveryStep, testing::Values(vyrFormat, qelmarkFormat), gameName);

TEST_F(Storage, AnyBytesGiveAValueOrNone)
{
    const std::pair<QByteArray, std::optional<QString>> files[] = {
        {"\" a, \"b\"\r\n\xE5 \"\r\n", " a, \"b\"\r\nå "},
        {"\"\"\r\n", ""},
        {"\"no end\r\n", "no end\r\n"},
        {"\"", ""},
        {"\"a\" tail", "a"},
        {"Ja \r\nNej\r\n", "Ja "},
        {"a,b", "a"},
        {QByteArray("\0\x81", 2), QString::fromLatin1("\0\x81", 2)},
        {"", std::nullopt},
        {QByteArray(largestValueFile + 1, 'x'), std::nullopt},
    };
    for (const auto& [bytes, value] : files) {
        put("file", bytes);
        EXPECT_EQ(readValue("file"), value) << bytes.left(20).toStdString();
    }
}

TEST_P(EitherFormat, BothJobsTakeEveryStepOnceAndInOrder)
{
    QList<int> all(100);
    std::iota(all.begin(), all.end(), 1);
    QList<int> steps;
    const auto note = [&steps](int percent) { steps << percent; };

    save("a", "Kalle", note);
    PaperCharacter character({});
    openCharacter(disk, character, format, "Kalle", note);
    EXPECT_EQ(steps, all + all);
}

TEST_P(EitherFormat, ASaveThatFailsAtAnyFileLeavesTheEarlierOneIntact)
{
    save("old");
    put("Kalle/portrait.png", "someone else's");
    const Snapshot before = snapshot();

    QStringList files;
    for (const FieldRow& row : format.saving.table.rows())
        files << "Kalle/" + row.stem + ".qva";
    files << "Kalle" + format.extension;

    for (const QString& file : std::as_const(files)) {
        ASSERT_TRUE(QFile::rename(file, "aside") && QDir().mkdir(file));
        EXPECT_THROW(save("new"), FileError) << file;
        ASSERT_TRUE(QDir().rmdir(file) && QFile::rename("aside", file));
        ASSERT_TRUE(snapshot() == before) << file;
    }

    save("new");
    EXPECT_EQ(snapshot().keys(), before.keys());
    EXPECT_EQ(contents("Kalle/namn.qva"), "\"new\"\r\n");
    EXPECT_EQ(contents("Kalle/portrait.png"), "someone else's");
}

TEST_P(EitherFormat, AFullDiskLeavesNoTrace)
{
    save("old");
    const Snapshot before = snapshot();

    const FieldRow& last = format.saving.table.rows().last();
    PaperCharacter character({}, "new");
    character.restore({last.page, last.controls.first()}, QString(5000, 'x'));
    for (const char* name : {"Kalle", "nya/Olle"}) {
        const FileSizeLimit full(4096);
        EXPECT_THROW(saveCharacter(disk, character, format, name, quietly), FileError);
    }
    EXPECT_EQ(snapshot(), before);
}

TEST_P(EitherFormat, WhatIsTooLargeToOpenIsNotSaved)
{
    EXPECT_THROW(save(QString(largestValueFile, 'x')), FileError);
    EXPECT_EQ(snapshot(), Snapshot());
}

// As if the program died after each step in turn.
TEST_P(EveryStep, StoppedAfterAnyStepOverAnEarlierSaveItOpensOldOrNewWholeAndLeavesNothing)
{
    save("old");
    TestDisk counting;
    saveCharacter(counting, PaperCharacter({}, "new"), format, "Kalle", quietly);

    QString from = "old";
    spreadOverProcesses(
        counting.steps.size(), [&] { save(from); },
        [&](qsizetype steps) -> QString {
            const QString to = from == "new" ? "old" : "new";
            TestDisk dying;
            dying.stopAfter(steps);
            try {
                saveCharacter(dying, PaperCharacter({}, to), format, "Kalle", quietly);
            } catch (const FileError&) {
            }
            // A disk that takes no change reads as the recovery would leave it.
            TestDisk readOnly;
            readOnly.stopAfter(0);
            const QString readOnlyFound = everyText(readOnly);
            const QString found = everyText();
            if (found != to && (found != from || !dying.hasStopped()))
                return "opened " + found;
            if (readOnlyFound != found)
                return "opened " + readOnlyFound + " read-only";
            from = found;
            return leftBehind();
        });
}

TEST_P(EveryStep, StoppedAfterAnyStepOfAFirstSaveItOpensOnceItIsWhole)
{
    TestDisk counting;
    saveCharacter(counting, PaperCharacter({}, "new"), format, "Kalle", quietly);

    const QString index = "Kalle" + format.extension;
    spreadOverProcesses(
        counting.steps.size(), [] {},
        [&](qsizetype steps) -> QString {
            TestDisk dying;
            dying.stopAfter(steps);
            try {
                saveCharacter(dying, PaperCharacter({}, "new"), format, "Kalle", quietly);
            } catch (const FileError&) {
            }
            // Without an earlier save, there is nothing to open until the index stands, and nothing else to choose.
            QString failure;
            const QStringList listed = QDir().entryList({'*' + format.extension}, QDir::Files | QDir::Hidden);
            if (!listed.isEmpty() && listed != QStringList{index})
                failure = "lists " + listed.join(' ');
            else if (!QFileInfo::exists(index))
                failure = dying.hasStopped() ? QString() : "no index";
            else if (const QString found = everyText(); found != "new")
                failure = "opened " + found;
            else
                failure = leftBehind();
            std::filesystem::remove_all("Kalle");
            QFile::remove(index);
            return failure;
        });
}

TEST_P(EitherFormat, OnADiskThatTakesNoChangeAKilledSaveStillOpensOld)
{
    save("old");
    TestDisk counting;
    saveCharacter(counting, PaperCharacter({}, "new"), format, "Kalle", quietly);
    save("old");
    const auto firstMove =
        std::ranges::find_if(counting.steps, [](const QString& step) { return step.startsWith("move "); });
    const qsizetype halfMoved = (firstMove - counting.steps.begin()) + format.saving.table.rows().size() / 2;

    TestDisk dying;
    dying.stopAfter(halfMoved);
    EXPECT_THROW(saveCharacter(dying, PaperCharacter({}, "new"), format, "Kalle", quietly), FileError);
    TestDisk readOnly;
    readOnly.stopAfter(0);
    EXPECT_EQ(everyText(readOnly), "old");
    EXPECT_EQ(everyText(), "old");
    EXPECT_EQ(leftBehind(), "");
}

TEST_P(EitherFormat, KilledAtRandomMomentsItOpensOldOrNewWhole)
{
    QElapsedTimer clock;
    clock.start();
    save("old");
    const qint64 saveTime = clock.nsecsElapsed();

    QRandomGenerator random(20261229);
    QString from = "old";
    for (int round = 0; round < 40; ++round) {
        const QString to = from == "old" ? "new" : "old";
        int begun[2];
        ASSERT_EQ(pipe(begun), 0);
        const pid_t saver = fork();
        if (saver == 0) {
            ::close(begun[0]);
            (void)!::write(begun[1], "b", 1);
            saveCharacter(disk, PaperCharacter({}, to), format, "Kalle", quietly);
            _exit(0);
        }
        ::close(begun[1]);
        // Counted from the save's beginning, however long the process took to come to it.
        char byte = 0;
        (void)!::read(begun[0], &byte, 1);
        ::close(begun[0]);
        const auto moment = std::chrono::nanoseconds(random.bounded(saveTime * 5 / 4));
        std::this_thread::sleep_for(moment);
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);

        const QString found = everyText();
        ASSERT_TRUE(found == from || found == to) << "after " << moment.count() << " ns: " << found;
        from = found;
    }
    save("last");
    EXPECT_EQ(leftBehind(), "");
}

// Whatever the disk kept of the steps since their last sync, the character opens as it was or new and whole, and new
// once the save has said so, and the open leaves nothing that would keep it from being saved again. Without an earlier
// save, it is not listed until the index names a whole folder.
TEST_P(EveryStep, APowerCutAnywhereInASaveLeavesTheEarlierCharacterOrTheNewOneWhole)
{
    for (const bool first : {true, false}) {
        EmptyDirectory directory;
        const auto [before, steps, described] = recordSave(first);
        const std::vector<PowerCut> cuts = powerCuts(steps);

        spreadOverProcesses(
            qsizetype(cuts.size()) - 1, [] {},
            [&](qsizetype round) -> QString {
                const PowerCut& cut = cuts[round];
                leave(before, steps, cut);
                const QString found = QFileInfo::exists("Kalle" + format.extension) ? everyText() : "nothing";
                const bool saved = cut.moment == qsizetype(steps.size());
                const QString moment = QString("cut after %1 of %2 steps").arg(cut.moment).arg(steps.size());
                if (found != "new" && (found != (first ? "nothing" : "old") || saved))
                    return moment + ": found " + found;
                if (found != "nothing" && QFileInfo::exists("Kalle/.quorvalin"))
                    return moment + ": left Kalle/.quorvalin";
                return {};
            });
    }
}

// Whichever step fails, the save says so exactly when the next open finds the earlier character, which is then as it
// was to the byte.
TEST_P(EveryStep, AFailureAtAnyStepIsReportedJustWhenTheNextOpenFindsTheEarlierCharacter)
{
    for (const bool first : {true, false}) {
        EmptyDirectory directory;
        const auto [before, steps, described] = recordSave(first);

        // Failures while the new files are written are those of a full disk, and tried above.
        const qsizetype from =
            std::ranges::find_if(
                described, [](const QString& step) { return step.startsWith("keep ") || step.endsWith("/journal"); })
            - described.begin();
        spreadOverProcesses(
            described.size() - 1 - from, [&] { restore(before); },
            [&, from, saved = false](qsizetype round) mutable -> QString {
                const qsizetype failing = from + round;
                if (std::exchange(saved, false))
                    restore(before); // A failed save has been seen to leave it so.
                TestDisk broken;
                broken.failAt(failing);
                try {
                    saveCharacter(broken, PaperCharacter({}, "new"), format, "Kalle", quietly);
                } catch (const FileError&) {
                    const Snapshot after = snapshot();
                    if (after == before)
                        return {};
                    QStringList changed = after.keys() + before.keys();
                    changed.removeIf([&](const QString& path) { return after.value(path) == before.value(path); });
                    changed.removeDuplicates();
                    return QString("failing step %1 was reported, and changed %2").arg(failing).arg(changed.join(' '));
                }
                saved = true;
                // A sync that failed may not have put on disk what the save counts on.
                if (broken.failed && broken.failed->kind == Step::Sync)
                    return QString("failing step %1, a sync, passed").arg(failing);
                const QString found = everyText();
                return found == "new" ? leftBehind()
                                      : QString("failing step %1 passed, and opened %2").arg(failing).arg(found);
            });
    }
}

// Two copies of the program, in two processes, with one character: the other copy saves it while this one opens or
// saves it too, in either order. The second waits for the first however long its save takes, and then finds its
// character whole or saves over it. They tell each other how far they are, so that no order is left to the machine's
// speed.
TEST_P(EitherFormat, TwoCopiesSavingAndOpeningOneCharacterTakeTurns)
{
    using Turn = TurnTakingDisk::Turn;
    const char* const failures[] = {"",
                                    "its save failed",
                                    "it never heard this one hold the character",
                                    "it never heard this one wait",
                                    "it never found the character held",
                                    "it died"};

    save("old");
    QString last = "old";
    for (int round = 0; round < 4; ++round) {
        const bool opens = round % 2 == 0; // Or saves.
        const bool otherFirst = round < 2;
        const QString others = QString("other %1").arg(round);
        const QString ours = QString("ours %1").arg(round);
        int ends[2];
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
        const pid_t other = fork();
        if (other == 0) {
            ::close(ends[0]);
            TurnTakingDisk turns(otherFirst ? Turn::First : Turn::Second, ends[1]);
            if (!otherFirst && !turns.hear())
                _exit(2);
            try {
                saveCharacter(turns, PaperCharacter({}, others), format, "Kalle", quietly);
            } catch (const FileError&) {
                _exit(1);
            }
            _exit(otherFirst ? (turns.heardWaiting ? 0 : 3) : (turns.waited ? 0 : 4));
        }
        ::close(ends[1]);

        TurnTakingDisk turns(otherFirst ? Turn::Second : Turn::First, ends[0]);
        EXPECT_TRUE(!otherFirst || turns.hear()) << round << ": the other copy never held the character";
        QString found;
        if (opens) {
            EXPECT_NO_THROW(found = everyText(turns)) << round;
        } else {
            EXPECT_NO_THROW(saveCharacter(turns, PaperCharacter({}, ours), format, "Kalle", quietly)) << round;
        }
        ::close(ends[0]); // The other copy waits for this one no longer, should it still.
        int status = 0;
        waitpid(other, &status, 0);
        const int failure = WIFEXITED(status) ? WEXITSTATUS(status) : 5;
        EXPECT_EQ(failure, 0) << round << ": in the other copy, " << failures[std::clamp(failure, 0, 5)];
        EXPECT_TRUE(otherFirst ? turns.waited : turns.heardWaiting) << round << ": the two did not take turns";

        if (opens) {
            EXPECT_EQ(found, otherFirst ? others : last) << round;
        }
        last = everyText();
        EXPECT_EQ(last, otherFirst && !opens ? ours : others) << round;
        EXPECT_EQ(leftBehind(), "") << round;
    }
}

// Where the program keeps its drafts, what merely looks like them is a user's own: an open and a save leave it as it
// is. What a save or its clearing away, killed at any step, can leave is cleared away, and the next save stands.
TEST_P(EitherFormat, OnlyWhatASaveCanLeaveBesideTheCharacterIsClearedAway)
{
    const Snapshot users[] = {
        {{"Kalle/.quorvalin/old-brev.txt", "Kära Olle"}},
        {{"Kalle/.quorvalin/new-ideas.txt", "en drake"}},
        {{"Kalle/.quorvalin/journal", "Dear diary"}},
        {{"Kalle/.quorvalin/old-notes/a.qva", "\"1\"\r\n"}, {"Kalle/.quorvalin/old-notes/b.txt", "2"}},
        {{"Kalle/.quorvalin/new-namn.qva/mine.txt", "mitt"}},
        {{"Kalle/.quorvalin/journal", "replace namn.qva\nreplace brev.txt\n"}},
        {{"Kalle/.quorvalin/journal-dropped", "create namn.qva\nend\nmore"}},
        // Journals that end as a whole one does, but that no save writes: each would change the character.
        {{"Kalle/.quorvalin/journal", "Dear diary, today was long. The end\n"},
         {"Kalle/.quorvalin/old-brev.txt", "Kära Olle"},
         {"Kalle/brev.txt", "Käre Olle"}},
        {{"Kalle/.quorvalin/journal", "A legend\n"}, {"Kalle/.quorvalin/notes.txt", "anteckningar"}},
        {{"Kalle/.quorvalin/journal", "create brev.txt\nend\n"}, {"Kalle/brev.txt", "Käre Olle"}},
        {{"Kalle/.quorvalin/journal", "replace brev.txt\nend\n"},
         {"Kalle/.quorvalin/old-brev.txt", "Kära Olle"},
         {"Kalle/brev.txt", "Käre Olle"}},
        {{"Kalle/.quorvalin/journal", "replace namn.qva\nDear diary\nend\n"},
         {"Kalle/.quorvalin/old-namn.qva", "\"diary\"\r\n"}},
        {{"Kalle/.quorvalin/journal", "create namn.qva\nend\n" + QByteArray(8, '\0')}},
        {{"Kalle/.quorvalin/journal", "end\n"}, {"Kalle/.quorvalin/notes.txt", "anteckningar"}},
        // What a power cut can leave of a journal, beside what no save leaves.
        {{"Kalle/.quorvalin/journal", QByteArray(64, '\0')}, {"Kalle/.quorvalin/notes.txt", "anteckningar"}},
    };
    const Snapshot leftovers[] = {
        {{"Kalle/.quorvalin/old-namn.qva", "\"old\"\r\n"}},
        {{"Kalle/.quorvalin/new-namn.qva", "\"new\"\r\n"}, {"Kalle/.quorvalin/journal", "replace namn.qva\nrepl"}},
        {{"Kalle/.quorvalin/journal", "create ut.q"}, {"Kalle/.quorvalin/old-namn.qva", "\"old\"\r\n"}},
        {{"Kalle/.quorvalin/journal-dropped", "replace namn.qva\nend\n"}, {"Kalle/.quorvalin/old-namn.qva", "x"}},
        {{"Kalle/.quorvalin/journal", ""}},
        // A journal that a power cut tore while it was written.
        {{"Kalle/.quorvalin/journal", QByteArray(64, '\0')}, {"Kalle/.quorvalin/new-namn.qva", "\"new\"\r\n"}},
        {{"Kalle/.quorvalin/journal", "replace namn.qva\n" + QByteArray(40, '\0')},
         {"Kalle/.quorvalin/new-namn.qva", "\"new\"\r\n"}},
    };
    const auto described = [](const Snapshot& planted) {
        return (planted.firstKey() + ' ' + planted.first().toPercentEncoding()).toStdString();
    };
    for (const Snapshot& planted : users) {
        EmptyDirectory directory;
        save("old");
        for (const auto& [path, bytes] : planted.asKeyValueRange())
            put(path, bytes);
        const Snapshot before = snapshot();
        EXPECT_EQ(everyText(), "old") << described(planted);
        EXPECT_THROW(save("new"), FileError) << described(planted);
        EXPECT_EQ(snapshot(), before) << described(planted);
    }
    for (const Snapshot& planted : leftovers) {
        EmptyDirectory directory;
        save("old");
        for (const auto& [path, bytes] : planted.asKeyValueRange())
            put(path, bytes);
        EXPECT_EQ(everyText(), "old") << described(planted);
        EXPECT_EQ(leftBehind(), "") << described(planted);
        for (const auto& [path, bytes] : planted.asKeyValueRange())
            put(path, bytes);
        save("new");
        EXPECT_EQ(everyText(), "new") << described(planted);
        EXPECT_EQ(leftBehind(), "") << described(planted);
    }
}

// Copied from an older machine with its names kept, a character's folder and index are named in the code page, and the
// index names the folder so. A save spells the folder as the program does, and that one is opened from then on.
TEST_P(EitherFormat, AFolderNamedInTheCodePageOpensUntilOneIsSavedAsTheProgramSpellsIt)
{
    save("copied");
    const std::string folder = "\xc5ke2";
    const std::string index = folder + format.extension.toStdString();
    std::filesystem::rename("Kalle", folder);
    ASSERT_TRUE(QFile::remove("Kalle" + format.extension));
    std::ofstream(index, std::ios::binary) << '"' << folder << "\"\r\n";

    const std::optional<QString> name = readIndex(index);
    ASSERT_EQ(name, "Åke2");
    EXPECT_EQ(everyText(*name), "copied");
    EXPECT_THROW(everyText("Åke3"), FileError);

    save("own", *name);
    EXPECT_EQ(contents("Åke2" + format.extension), "\"\xc5ke2\"\r\n");
    EXPECT_EQ(everyText(*readIndex(index)), "own");
    EXPECT_EQ(readValue(folder + "/namn.qva"), "copied");
    std::filesystem::remove_all(folder); // QTemporaryDir could not: it spells the names through UTF-8.
    std::filesystem::remove(index);
}

TEST_P(EitherFormat, LinksInTheFolderAreReplacedAndWhatTheyLeadToIsLeftAlone)
{
    save("old");
    const QString index = "Kalle" + format.extension;
    put("elsewhere/field", "\"new\"\r\n"); // What the save writes: still no reason to write through the link.
    put("elsewhere/index", "precious");
    ASSERT_TRUE(QFile::remove("Kalle/namn.qva") && QFile::link("../elsewhere/field", "Kalle/namn.qva"));
    ASSERT_TRUE(QFile::remove(index) && QFile::link("elsewhere/index", index));

    save("new");
    EXPECT_EQ(contents("elsewhere/field"), "\"new\"\r\n");
    EXPECT_EQ(contents("elsewhere/index"), "precious");
    for (const QString& file : {QString("Kalle/namn.qva"), index})
        EXPECT_FALSE(QFileInfo(file).isSymLink()) << file;
    EXPECT_EQ(everyText(), "new");
    EXPECT_EQ(leftBehind(), "");

    // A character folder that is a link is used as a folder.
    ASSERT_TRUE(QFile::rename("Kalle", "elsewhere/Kalle") && QFile::link("elsewhere/Kalle", "Kalle"));
    save("again");
    EXPECT_TRUE(QFileInfo("Kalle").isSymLink());
    EXPECT_EQ(contents("elsewhere/Kalle/namn.qva"), "\"again\"\r\n");
    EXPECT_EQ(everyText(), "again");
}

// By the time a job returns, and so before it says that it succeeded.
TEST_F(Storage, ASaveAnExportAndAConversionPutWhatTheyWroteOnDiskBeforeTheyReturn)
{
    const auto fieldFiles = [format = vyrFormat()] {
        QStringList files; // Each changes between the two saves.
        for (const FieldRow& row : format.saving.table.rows()) {
            if (row.isText())
                files << "Kalle/" + row.stem + ".qva";
        }
        return files;
    }();
    put("vyr1/namn.qva", "\"Olle\"\r\n");
    put("exports/Kalle.txt", "old");
    QFile::link("exports/Kalle.txt", "Kalle.txt");

    const std::tuple<const char*, std::function<void()>, QStringList> jobs[] = {
        {"first save", [&] { saveCharacter(disk, PaperCharacter("Vyr", "a"), vyrFormat(), "Kalle", quietly); },
         fieldFiles + QStringList{"Kalle.qvv"}},
        {"save again", [&] { saveCharacter(disk, PaperCharacter("Vyr", "b"), vyrFormat(), "Kalle", quietly); },
         fieldFiles},
        {"export",
         [&] { replaceFile(disk, "Kalle.txt", "new", FileReplacement::Links::Followed); },
         {"exports/Kalle.txt"}},
        {"conversion", [&] { EXPECT_TRUE(convertOldSlots(disk)); }, {"Olle.qvv"}},
    };
    for (const auto& [job, run, files] : jobs) {
        disk.steps.clear();
        run();
        const QStringList& steps = disk.steps;
        const auto indexOf = [&](const QString& step, qsizetype from = 0) { return steps.indexOf(step, from); };
        for (const QString& file : files) {
            const auto move = std::ranges::find_if(
                steps, [&](const QString& step) { return step.startsWith("move ") && step.endsWith(' ' + file); });
            ASSERT_NE(move, steps.end()) << job << ": " << file;
            const qsizetype moved = move - steps.begin();
            const QString draft = move->section(' ', 1, 1);
            const qsizetype created = indexOf("create " + draft); // Which puts its bytes on disk.
            EXPECT_TRUE(created >= 0 && created < moved) << job << ": " << draft;
            EXPECT_GT(indexOf("sync " + QFileInfo(file).path(), moved), moved) << job << ": " << file;
        }
        for (const QString& step : steps) {
            if (step.startsWith("makeFolder ")) {
                EXPECT_GE(indexOf("sync " + QFileInfo(step.section(' ', 1)).path()), 0) << job << ": " << step;
            }
        }
    }
    EXPECT_EQ(contents("exports/Kalle.txt"), "new");
}

// Under LANG=C too: the folder is never named by the program, only the files in it.
TEST_F(Storage, AFolderNamedInBytesThatAreNoTextStillTakesEverySave)
{
    ASSERT_EQ(mkdir("j\xf6rgen", 0700), 0);
    ASSERT_EQ(chdir("j\xf6rgen"), 0);
    for (const char* text : {"first", "second"}) {
        saveCharacter(disk, PaperCharacter("Vyr", text), vyrFormat(), "Kalle", quietly);
        for (const char* file : {"Kalle.txt", "Kalle.html"})
            replaceFile(disk, file, text, FileReplacement::Links::Followed);
    }
    PaperCharacter character("Vyr");
    openCharacter(disk, character, vyrFormat(), "Kalle", quietly);
    EXPECT_EQ(character.text({"VyrSheet", "NamnText"}), "second");
    EXPECT_EQ(contents("Kalle.html"), "second");
    ASSERT_EQ(chdir(".."), 0);
    std::filesystem::remove_all("j\xf6rgen"); // QTemporaryDir could not: it spells the name through UTF-8.
}

TEST_F(Storage, ANameIsOnlyEverAName)
{
    const std::pair<QString, QString> names[] = {
        {"Räv & 50%", "Räv & 50%"},
        {"a;$(b)", "a;$(b)"},
        {":a", ":a"},
        {" ", " "},
        {"grupp\\Kalle", "grupp/Kalle"},
        {QString(251, 'x'), QString(251, 'x')}}; // The longest whose index the system can name.
    for (const auto& [name, folder] : names) {
        const EmptyDirectory directory;
        saveCharacter(disk, PaperCharacter("Vyr"), vyrFormat(), name, quietly);
        EXPECT_EQ(snapshot("./" + folder).size(), 344) << name;
        EXPECT_EQ(snapshot().size(), 344 + 2 + folder.count('/')) << name;
        EXPECT_EQ(readIndex(toPath("./" + folder + ".qvv")), name);

        PaperCharacter character("Vyr");
        EXPECT_NO_THROW(openCharacter(disk, character, vyrFormat(), name, quietly));
    }
}

TEST_F(Storage, EachHandHasItsWordAndAnyOtherTicksNothing)
{
    const QStringList boxes = {"HögerCheck", "VänsterCheck", "AmbiCheck"};
    const std::pair<QStringList, QByteArray> words[] = {
        {{}, ""},
        {{"HögerCheck"}, "H\xF6ger\r\n"},
        {{"VänsterCheck"}, "V\xE4nster\r\n"},
        {{"HögerCheck", "VänsterCheck"}, "Dubbel\r\n"},
        {{"AmbiCheck"}, "Ambi\r\n"},
    };
    const auto ticksAfterOpening = [&] {
        PaperCharacter character("Vyr");
        character.setTicked({"VyrSheet", "AmbiCheck"}, true);
        openCharacter(disk, character, vyrFormat(), "a", quietly);
        QStringList ticked = boxes;
        ticked.removeIf([&](const QString& box) { return !character.isTicked({"VyrSheet", box}); });
        return ticked;
    };

    for (const auto& [ticked, bytes] : words) {
        PaperCharacter character("Vyr");
        for (const QString& box : ticked)
            character.setTicked({"VyrSheet", box}, true);
        saveCharacter(disk, character, vyrFormat(), "a", quietly);
        EXPECT_EQ(contents("a/vapenarm.qva"), bytes);
        EXPECT_EQ(ticksAfterOpening(), ticked);
    }

    put("a/vapenarm.qva", "ambi\r\n");
    EXPECT_EQ(ticksAfterOpening(), QStringList());
    QFile::remove("a/vapenarm.qva");
    EXPECT_EQ(ticksAfterOpening(), QStringList());
}

TEST_F(Storage, OldSlotsGetIndexFilesWithoutHarmingOthers)
{
    put("vyr1/namn.qva", "\"../x:y\"\r\n");
    put("vyr2/namn.qva", "\"Kalle\"\r\n");
    put("Kalle.qvv", "\"Kalle\"\r\n");
    put("qel1/namn.qva", "");
    put("qel2/namn.qva", "\"\"\r\n");
    put("qel3/namn.qva", "\"Kalle\"\r\n");

    Snapshot expected = snapshot();
    expected.insert({{".._x_y.qvv", "\"vyr1\"\r\n"},
                     {"Kalle (vyr2).qvv", "\"vyr2\"\r\n"},
                     {".qvq", "\"qel2\"\r\n"},
                     {"Kalle.qvq", "\"qel3\"\r\n"}});
    for (int run = 0; run < 2; ++run) {
        EXPECT_TRUE(convertOldSlots(disk));
        EXPECT_EQ(snapshot(), expected);
    }
}
