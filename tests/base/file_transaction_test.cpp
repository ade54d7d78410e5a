#include "base/file_transaction.h"

#include "base/files.h"
#include "support/disk.h"
#include "support/power_cut.h"
#include "support/test_disk.h"

#include <QScopeGuard>

#include <atomic>
#include <thread>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class FileTransactionTest : public testing::Test
{
protected:
    TestDisk disk;

private:
    EmptyDirectory m_directory;
};

const Snapshot oldFiles{{"f", "(folder)"}, {"f/a", "1"}, {"f/b", "1"}};
const Snapshot newFiles{{"f", "(folder)"}, {"f/a", "2"}, {"f/b", "2"}, {"f/c", "2"}};

/// Replaces both old files and adds a third.
void writeNewFiles(Disk& disk)
{
    FileTransaction files(disk, "f");
    for (const char* name : {"a", "b", "c"})
        files.write(name, "2");
    files.commit();
}

/// The folder as a reader finds it.
Snapshot recovered(Disk& disk)
{
    const RecoveredFolder folder(disk, "f");
    discardDraft(disk, "f/a");
    return snapshot();
}

/// The steps that the job takes, on a disk that holds the snapshot.
std::vector<Step> stepsOf(const Snapshot& before, const std::function<void(Disk&)>& job)
{
    restore(before);
    TestDisk counting;
    try {
        job(counting);
    } catch (const FileError&) {
    }
    return counting.taken;
}

/// How many steps a transaction over the old files takes until it has moved so many of its new files into place.
qsizetype stepsToMove(int moved)
{
    const std::vector<Step> steps = stepsOf(oldFiles, writeNewFiles);
    const auto move =
        std::ranges::find_if(steps, [&moved](const Step& step) { return step.kind == Step::Move && --moved == 0; });
    return move - steps.begin() + 1;
}

/// Leaves the folder as a transaction that died after moving so many of its new files into place left it.
void dieAfterMoving(int moved)
{
    const qsizetype steps = stepsToMove(moved);
    restore(oldFiles);
    TestDisk dying;
    dying.stopAfter(steps);
    EXPECT_THROW(writeNewFiles(dying), FileError);
}

mode_t modeOf(const char* file)
{
    struct stat status {
    };
    return stat(file, &status) == 0 ? status.st_mode & 0777 : 0;
}

} // namespace

TEST_F(FileTransactionTest, NothingShowsUntilTheCommit)
{
    put("a/old", "1");
    const Snapshot before = snapshot();
    for (const bool commit : {false, true}) {
        EXPECT_EQ(snapshot(), before);
        FileTransaction files(disk, "a/b/", FileTransaction::Folder::MadeIfMissing);
        files.write("new", "2");
        FileTransaction old(disk, "a");
        old.write("old", "3");
        EXPECT_EQ(contents("a/old"), "1");
        if (commit) {
            files.commit();
            old.commit();
        }
    }
    EXPECT_EQ(snapshot(), (Snapshot{{"a", "(folder)"}, {"a/b", "(folder)"}, {"a/b/new", "2"}, {"a/old", "3"}}));
}

TEST_F(FileTransactionTest, AFailedMoveTakesBackThoseBeforeIt)
{
    put("f/old", "1");
    {
        FileTransaction files(disk, "f");
        files.write("old", "2");
        files.write("new", "3");
        files.write("last", "4");
        QDir().mkdir("f/last");
        EXPECT_THROW(files.commit(), FileError);
    }
    EXPECT_EQ(snapshot(), (Snapshot{{"f", "(folder)"}, {"f/last", "(folder)"}, {"f/old", "1"}}));
}

// The save and the recovery after it are each stopped after every step in turn, on a disk with hard links and on one
// where the old files are kept by copies.
TEST_F(FileTransactionTest, StoppedAnywhereEvenWhileRecoveringTheFolderHoldsTheOldFilesOrTheNew)
{
    for (const bool refusesHardLinks : {false, true}) {
        bool saved = false;
        for (qsizetype saveSteps = 0; !saved; ++saveSteps) {
            restore(oldFiles);
            TestDisk dying;
            dying.refusesHardLinks = refusesHardLinks;
            dying.stopAfter(saveSteps);
            try {
                writeNewFiles(dying);
            } catch (const FileError&) {
            }
            saved = !dying.hasStopped();
            const Snapshot stopped = snapshot();

            bool recovered = false;
            for (qsizetype recoverySteps = 0; !recovered; ++recoverySteps) {
                restore(stopped);
                TestDisk dyingAgain;
                dyingAgain.refusesHardLinks = refusesHardLinks;
                dyingAgain.stopAfter(recoverySteps);
                {
                    const RecoveredFolder folder(dyingAgain, "f");
                }
                recovered = !dyingAgain.hasStopped();
                const Snapshot after = ::recovered(disk);
                ASSERT_TRUE(after == oldFiles || after == newFiles) << refusesHardLinks << ", " << saveSteps << " and "
                                                                    << recoverySteps << ": " << after.keys().join(' ');
                ASSERT_TRUE(!saved || after == newFiles) << refusesHardLinks << ", " << saveSteps;
            }
        }
    }
}

// Where a step of the recovery fails, the folder is read as the old files all the same, and the next reader puts them
// back.
TEST_F(FileTransactionTest, AFailureAnywhereInARecoveryLeavesTheOldFilesToBeRead)
{
    dieAfterMoving(3);
    const Snapshot stopped = snapshot();
    ASSERT_EQ(contents("f/c"), "2");

    const qsizetype count = qsizetype(stepsOf(stopped, [](Disk& disk) { recovered(disk); }).size());
    for (qsizetype failing = 0; failing < count; ++failing) {
        restore(stopped);
        TestDisk broken;
        broken.failAt(failing);
        {
            const RecoveredFolder folder(broken, "f");
            for (const char* name : {"a", "b", "c"}) {
                const std::optional<Path> file = folder.file(name);
                const QByteArray found = file ? readFile(*file, 10).value_or("(none)") : "(none)";
                EXPECT_EQ(found, name == std::string_view("c") ? "(none)" : "1")
                    << name << ", failing step " << failing;
            }
        }
        EXPECT_EQ(recovered(disk), oldFiles) << "failing step " << failing;
    }
}

// On a disk without hard links, an old file that is a link is kept by a copy of the link, and comes back as it was.
TEST_F(FileTransactionTest, WithoutHardLinksALinkInTheFolderIsKeptAsALink)
{
    put("elsewhere/private", "1");
    QDir().mkdir("f");
    QFile::link("../elsewhere/private", "f/a");
    TestDisk dying;
    dying.refusesHardLinks = true;
    dying.stopAfter(7); // Up to the new file moved in.
    {
        FileTransaction files(dying, "f");
        files.write("a", "2");
        EXPECT_THROW(files.commit(), FileError);
    }
    ASSERT_EQ(dying.steps.last(), "move f/.quorvalin/new-a f/a");
    EXPECT_EQ(recovered(disk),
              (Snapshot{{"elsewhere", "(folder)"}, {"elsewhere/private", "1"}, {"f", "(folder)"}, {"f/a", "1"}}));
    EXPECT_EQ(QFileInfo("f/a").symLinkTarget(), QFileInfo("elsewhere/private").absoluteFilePath());
}

// On a disk without hard links, the copy that keeps an old file has its permissions, and so has the file put back.
TEST_F(FileTransactionTest, WithoutHardLinksAnOldFileIsKeptAndPutBackWithItsPermissions)
{
    const qsizetype steps = stepsToMove(1);
    const mode_t usual = umask(0); // So that the usual permissions are open to all.
    const auto umaskBack = qScopeGuard([usual] { umask(usual); });
    restore(oldFiles);
    ASSERT_EQ(chmod("f/a", 0600), 0);
    TestDisk dying;
    dying.refusesHardLinks = true;
    dying.stopAfter(steps);
    EXPECT_THROW(writeNewFiles(dying), FileError);
    EXPECT_EQ(modeOf("f/.quorvalin/old-a"), 0600u);

    TestDisk noLinks;
    noLinks.refusesHardLinks = true;
    EXPECT_EQ(recovered(noLinks), oldFiles);
    EXPECT_EQ(modeOf("f/a"), 0600u);
}

// Where the folder holds a link, a transaction keeps the link itself by a second name. Killed before its journal is
// on disk, it leaves that link in the staging folder, as its own: the next transaction clears it away.
TEST_F(FileTransactionTest, ALinkThatAKilledTransactionKeptIsClearedAway)
{
    put("elsewhere/private", "1");
    QDir().mkdir("f");
    QFile::link("../elsewhere/private", "f/a");
    TestDisk dying;
    dying.stopAfter(3);
    {
        FileTransaction files(dying, "f");
        files.write("a", "2");
        EXPECT_THROW(files.commit(), FileError);
    }
    ASSERT_EQ(dying.steps.last(), "keep f/a f/.quorvalin/old-a");
    ASSERT_TRUE(QFileInfo("f/.quorvalin/old-a").isSymLink());

    FileTransaction files(disk, "f");
    files.write("a", "3");
    EXPECT_NO_THROW(files.commit());
    EXPECT_EQ(snapshot(),
              (Snapshot{{"elsewhere", "(folder)"}, {"elsewhere/private", "1"}, {"f", "(folder)"}, {"f/a", "3"}}));
}

// Whatever the disk kept of the steps since their last sync, the folder opens old or new, and new once the
// transaction has returned. A power cut while recovering leaves what the recovery would have left.
TEST_F(FileTransactionTest, APowerCutLeavesTheOldFilesOrTheNewHoweverTheDiskOrderedTheSteps)
{
    const std::vector<Step> steps = stepsOf(oldFiles, writeNewFiles);
    ASSERT_EQ(snapshot(), newFiles);
    int recoveries = 0;
    for (const PowerCut& cut : powerCuts(steps)) {
        leave(oldFiles, steps, cut);
        const Snapshot state = snapshot();
        const std::vector<Step> recovery = stepsOf(state, [](Disk& disk) { recovered(disk); });
        const Snapshot after = snapshot();
        ASSERT_TRUE(after == oldFiles || after == newFiles) << describe(cut, steps);
        ASSERT_TRUE(cut.moment < qsizetype(steps.size()) || after == newFiles) << describe(cut, steps);

        for (const PowerCut& recoveryCut : powerCuts(recovery)) {
            leave(state, recovery, recoveryCut);
            ASSERT_EQ(recovered(disk), after) << describe(cut, steps) << ", then " << describe(recoveryCut, recovery);
            ++recoveries;
        }
    }
    EXPECT_GT(recoveries, 100);

    // One file alone is replaced in one step, with or without an old one.
    for (const QByteArray& old : {QByteArray("1"), QByteArray()}) {
        const Snapshot before = old.isNull() ? Snapshot{{"f", "(folder)"}} : Snapshot{{"f", "(folder)"}, {"f/a", old}};
        const auto replace = [](Disk& disk) { replaceFile(disk, "f/a", "2", FileReplacement::Links::Replaced); };
        const std::vector<Step> replacing = stepsOf(before, replace);
        for (const PowerCut& cut : powerCuts(replacing)) {
            leave(before, replacing, cut);
            const QByteArray found = QFile::exists("f/a") ? contents("f/a") : QByteArray();
            ASSERT_TRUE(found == old || found == "2") << describe(cut, replacing);
            ASSERT_TRUE(cut.moment < qsizetype(replacing.size()) || found == "2") << describe(cut, replacing);
        }
    }
}

TEST_F(FileTransactionTest, AFailureAtAnyStepIsReportedAndLeavesTheOldFiles)
{
    const std::pair<Snapshot, std::function<void(Disk&)>> jobs[] = {
        {oldFiles, writeNewFiles},
        {{{"f", "(folder)"}, {"f/a", "1"}},
         [](Disk& disk) { replaceFile(disk, "f/a", "2", FileReplacement::Links::Replaced); }},
        {{{"f", "(folder)"}}, [](Disk& disk) { replaceFile(disk, "f/a", "2", FileReplacement::Links::Replaced); }},
    };
    for (const auto& [before, job] : jobs) {
        const qsizetype count = qsizetype(stepsOf(before, job).size());
        const Snapshot done = snapshot();
        for (qsizetype failing = 0; failing < count; ++failing) {
            for (const bool fills : {false, true}) { // Putting back needs no room.
                restore(before);
                TestDisk broken;
                fills ? broken.fillAt(failing) : broken.failAt(failing);
                bool failed = false;
                try {
                    job(broken);
                } catch (const FileError&) {
                    failed = true;
                }
                // A sync that failed may not have put on disk what the job counts on.
                EXPECT_TRUE(failed || !broken.failed || broken.failed->kind != Step::Sync)
                    << "failing step " << failing << " passed";
                EXPECT_EQ(recovered(disk), failed ? before : done)
                    << "failing step " << failing << " of " << count << (fills ? ", and full from then on" : "");
            }
        }
    }
}

// A folder may come from anyone, journal and all. A journal that names anything but a file of the folder is none that
// a transaction wrote: nothing that it names is touched, not even the files of the folder, and it stays as it is.
TEST_F(FileTransactionTest, APlantedJournalThatNamesAnythingButFilesOfTheFolderIsLeftAlone)
{
    const QByteArray names[] = {"../victim", "/victim", "..", QByteArray("..\0", 3), QByteArray("\0", 1), ".quorvalin"};
    for (const QByteArray& name : names) {
        restore({{"f/a", "1"},
                 {"victim", "precious"},
                 {"f/.quorvalin/journal", "replace a\nreplace " + name + "\ncreate " + name + "\nend\n"},
                 {"f/.quorvalin/old-a", "2"},
                 {"f/.quorvalin/old-", "2"}, // Where a name that the system cuts short at its first zero leads.
                 {"f/.quorvalin/old-..", "2"},
                 {"f/.quorvalin/old-.quorvalin", "2"}});
        const Snapshot before = snapshot();
        const QString shown = QString::fromLatin1(name.toPercentEncoding());
        EXPECT_EQ(recovered(disk), before) << shown;
        EXPECT_THROW(writeNewFiles(disk), FileError) << shown;
        EXPECT_EQ(snapshot(), before) << shown;
    }
}

// A journal that cannot be read may be one that a transaction had begun to follow: the folder is then read neither as
// old nor as new, and nothing in it is changed.
TEST_F(FileTransactionTest, AJournalThatCannotBeReadKeepsTheFolderFromBeingRead)
{
    dieAfterMoving(1);
    // Root reads any file: what keeps this one from being read is its size, larger than any journal written.
    put("f/.quorvalin/journal", QByteArray("create padding\n").repeated(2'000'000) + contents("f/.quorvalin/journal"));
    const Snapshot stopped = snapshot();
    EXPECT_THROW(RecoveredFolder(disk, "f"), FileError);
    EXPECT_THROW(writeNewFiles(disk), FileError);
    EXPECT_EQ(snapshot(), stopped);
}

// Folders where no transaction puts any: they are passed by, and the folder takes transactions again.
TEST_F(FileTransactionTest, AFolderWhereAFileWasToBeIsPassedBy)
{
    const std::pair<Snapshot, Snapshot> planted[] = {
        {{{"f/a", "1"}, {"f/.quorvalin/journal", "replace a\nend\n"}, {"f/.quorvalin/old-a/mine", "3"}},
         {{"f", "(folder)"}, {"f/a", "1"}}},
        {{{"f/a/mine", "3"}, {"f/.quorvalin/journal", "create a\nend\n"}},
         {{"f", "(folder)"}, {"f/a", "(folder)"}, {"f/a/mine", "3"}}},
    };
    for (const auto& [state, found] : planted) {
        restore(state);
        EXPECT_EQ(recovered(disk), found);
        FileTransaction files(disk, "f");
        files.write("b", "2");
        EXPECT_NO_THROW(files.commit());
    }
}

// Whatever a user or another system put beside it, such as a desktop's note of how to show the folder, a journal is
// followed.
TEST_F(FileTransactionTest, AJournalIsFollowedWhateverLiesBesideIt)
{
    dieAfterMoving(1);
    put("f/.quorvalin/.DS_Store", "");
    EXPECT_EQ(recovered(disk), oldFiles);
    writeNewFiles(disk);
    EXPECT_EQ(snapshot(), newFiles);
}

// A user may have a file or folder of that name. It is neither removed nor used, and the transaction fails before it
// has changed anything.
TEST_F(FileTransactionTest, WhatAUserNamedAsTheStagingFolderIsLeftAlone)
{
    const Snapshot users[] = {
        {{"f/a", "1"}, {"f/.quorvalin/notes.txt", "mine"}, {"f/.quorvalin/sub/deep.txt", "mine"}},
        {{"f/a", "1"}, {"f/.quorvalin/old-a", "mine"}, {"f/.quorvalin/other", "mine"}},
        {{"f/a", "1"}, {"f/.quorvalin", "mine"}},
    };
    for (const Snapshot& state : users) {
        restore(state);
        const Snapshot before = snapshot();
        EXPECT_EQ(recovered(disk), before) << state.lastKey();
        EXPECT_THROW(writeNewFiles(disk), FileError) << state.lastKey();
        EXPECT_EQ(snapshot(), before) << state.lastKey();
    }
}

TEST_F(FileTransactionTest, ALinkIsReplacedByAFileUnlessItIsToBeFollowed)
{
    put("elsewhere/private", "2");
    QFile::setPermissions("elsewhere/private", QFile::ReadOwner | QFile::WriteOwner);
    QDir().mkdir("f");
    QFile::link("../elsewhere/private", "f/field");
    QFile::link("elsewhere/private", "index");
    QFile::link("elsewhere/private", "export");

    FileTransaction files(disk, "f");
    files.write("field", "3");
    files.commit();
    replaceFile(disk, "index", "2", FileReplacement::Links::Replaced); // Even with the bytes of what it leads to.
    EXPECT_EQ(contents("elsewhere/private"), "2");
    for (const char* replaced : {"f/field", "index"})
        EXPECT_FALSE(QFileInfo(replaced).isSymLink()) << replaced;
    EXPECT_EQ(contents("f/field"), "3");

    replaceFile(disk, "export", "4", FileReplacement::Links::Followed);
    EXPECT_TRUE(QFileInfo("export").isSymLink());
    EXPECT_EQ(contents("elsewhere/private"), "4");
    EXPECT_FALSE(QFile::permissions("elsewhere/private").testFlag(QFile::ReadOther));
    EXPECT_EQ(snapshot().keys(), QStringList({"elsewhere", "elsewhere/private", "export", "f", "f/field", "index"}));
}

TEST_F(FileTransactionTest, AFileThatHoldsTheBytesAlreadyIsLeftAlone)
{
    const QDateTime longAgo = QDateTime::fromSecsSinceEpoch(1'000'000'000);
    put("f/same", "1");
    QFile same("f/same");
    ASSERT_TRUE(same.open(QIODevice::ReadWrite) && same.setFileTime(longAgo, QFile::FileModificationTime));

    FileTransaction files(disk, "f");
    files.write("same", "1");
    files.commit();
    replaceFile(disk, "f/same", "1", FileReplacement::Links::Replaced);
    EXPECT_EQ(QFileInfo("f/same").lastModified(), longAgo);
    EXPECT_EQ(disk.steps, QStringList());
}

// As when another copy of the program hangs on a share while it holds the folder.
TEST_F(FileTransactionTest, AFolderHeldTooLongIsGivenUpAndLeftAsItWas)
{
    restore(oldFiles);
    put("f/.quorvalin/journal", "replace a\nend\n"); // Left by a transaction that was killed.
    put("f/.quorvalin/old-a", "0");
    const Snapshot before = snapshot();
    TestDisk impatient(std::chrono::milliseconds(50));
    {
        const std::optional<FolderLock> held = SystemDisk().lock("f");
        ASSERT_TRUE(held);
        EXPECT_THROW(writeNewFiles(impatient), FileError);
        EXPECT_THROW(RecoveredFolder(impatient, "f"), FileError);
        EXPECT_EQ(snapshot(), before);
    }
    EXPECT_EQ(recovered(impatient), (Snapshot{{"f", "(folder)"}, {"f/a", "0"}, {"f/b", "1"}}));
    writeNewFiles(impatient);
    EXPECT_EQ(snapshot(), newFiles);
}

// A third copy of the program puts another folder in the place of the one that this copy waits for: the lock is then
// taken on the folder that the name leads to.
TEST_F(FileTransactionTest, TheFolderLockedIsTheOneThatTheNameLeadsToOnceItIsHad)
{
    QDir().mkdir("f");
    const Path folder = std::filesystem::absolute("f");
    const auto handlesOnFolder = [&] {
        return std::ranges::count_if(std::filesystem::directory_iterator("/proc/self/fd"), [&](const auto& handle) {
            std::error_code error;
            return std::filesystem::read_symlink(handle, error) == folder;
        });
    };

    std::optional<FolderLock> held = SystemDisk().lock("f");
    ASSERT_TRUE(held);
    std::optional<FolderLock> waited;
    std::atomic<bool> done = false;
    std::thread waiting([&] {
        waited = SystemDisk(beyondAnySave).lock("f");
        done = true;
    });
    while (handlesOnFolder() < 2 && !done) // Until the waiting side has the folder open.
        std::this_thread::yield();
    EXPECT_FALSE(done) << "It did not wait for the folder";
    QDir().rename("f", "gone");
    QDir().mkdir("f");
    held.reset();
    waiting.join();

    ASSERT_TRUE(waited);
    EXPECT_FALSE(SystemDisk(std::chrono::milliseconds(0)).lock("f")) << "The new folder is not held";
    EXPECT_TRUE(SystemDisk(std::chrono::milliseconds(0)).lock("gone"));
}

// Another copy of the program made the folder, and removes it again when its save fails, while this one waits for it.
TEST_F(FileTransactionTest, AFolderThatGoesWhileWaitedForIsMadeAgain)
{
    // Says when it has begun, under the lock, and fails once it hears that the other copy waits.
    class Failing : public TestDisk
    {
    public:
        explicit Failing(int socket)
            : m_socket(socket)
        {
        }
        bool create(const Path& file, const QByteArray& bytes, std::filesystem::perms permissions) override
        {
            if (!std::exchange(m_begun, true))
                (void)!::write(m_socket, "b", 1);
            return TestDisk::create(file, bytes, permissions);
        }
        bool move(const Path&, const Path&) override
        {
            char heard = 0;
            (void)!::read(m_socket, &heard, 1);
            return false;
        }

    private:
        int m_socket;
        bool m_begun = false;
    };

    int ends[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    const pid_t other = fork();
    if (other == 0) {
        ::close(ends[0]);
        Failing failing(ends[1]);
        try {
            FileTransaction files(failing, "nya", FileTransaction::Folder::MadeIfMissing);
            files.write("a", "1");
            files.commit();
        } catch (const FileError&) {
            _exit(0);
        }
        _exit(1);
    }
    ::close(ends[1]);
    TurnTakingDisk waiting(TurnTakingDisk::Turn::Second, ends[0]);
    EXPECT_TRUE(waiting.hear()) << "The other copy never began";
    EXPECT_NO_THROW({
        FileTransaction files(waiting, "nya", FileTransaction::Folder::MadeIfMissing);
        files.write("a", "2");
        files.commit();
    });
    ::close(ends[0]);
    int status = 0;
    waitpid(other, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "The other copy's save did not fail";
    EXPECT_TRUE(waiting.waited) << "This copy never waited for the other";
    EXPECT_EQ(snapshot(), (Snapshot{{"nya", "(folder)"}, {"nya/a", "2"}}));
}

// From the moment it is born, and while its bytes are written, a new file is open to no more than the old one; it has
// the old one's permissions, whatever the umask, before it is on disk and in place.
TEST_F(FileTransactionTest, ANewFileIsNeverOpenToMoreThanTheOldOne)
{
    class Watching : public TestDisk
    {
    public:
        QList<mode_t> born;
        QList<mode_t> flushed;

    protected:
        int openNew(const Path& file, std::filesystem::perms permissions) override
        {
            const int handle = TestDisk::openNew(file, permissions);
            born << modeOf(handle);
            return handle;
        }
        bool flush(int handle) override
        {
            flushed << modeOf(handle);
            return true;
        }

    private:
        static mode_t modeOf(int handle)
        {
            struct stat status {
            };
            fstat(handle, &status);
            return status.st_mode & 0777;
        }
    } watching;

    for (const mode_t mask : {0, 077}) {
        const mode_t usual = umask(mask);
        for (const mode_t mode : {0600, 0640, 0664}) {
            put("f/a", "1");
            put("index", "1");
            put("export", "1");
            for (const char* file : {"f/a", "index", "export"})
                ASSERT_EQ(chmod(file, mode), 0);
            watching.born.clear();
            watching.flushed.clear();

            FileTransaction files(watching, "f");
            files.write("a", "2");
            files.commit();
            replaceFile(watching, "index", "2", FileReplacement::Links::Replaced);
            replaceFile(watching, "export", "2", FileReplacement::Links::Followed);
            const mode_t masked = mode & ~mask;
            const mode_t journal = 0666 & ~mask; // The journal is new, and the second file made.
            EXPECT_EQ(watching.born, QList<mode_t>({masked, journal, masked, masked})) << "umask " << mask;
            EXPECT_EQ(watching.flushed, QList<mode_t>({mode, journal, mode, mode})) << "umask " << mask;
            for (const char* file : {"f/a", "index", "export"}) {
                struct stat status {
                };
                stat(file, &status);
                EXPECT_EQ(status.st_mode & 0777, mode) << file << ", umask " << mask;
            }
        }
        umask(usual);
    }
}

TEST_F(FileTransactionTest, APipeIsNeitherReadNorReplaced)
{
    ASSERT_EQ(mkfifo("pipe", 0600), 0);
    EXPECT_EQ(readFile("pipe", 100), std::nullopt);
    EXPECT_THROW(replaceFile(disk, "pipe", "1", FileReplacement::Links::Followed), FileError);
    EXPECT_THROW(FileTransaction(disk, ".").write("pipe", "1"), FileError);
}
