#include "base/file_transaction.h"

#include "base/files.h"
#include "support/disk.h"
#include "support/test_disk.h"

#include <sys/stat.h>

namespace {

class FileTransactionTest : public testing::Test
{
protected:
    TestDisk disk;

private:
    EmptyDirectory m_directory;
};

/// Puts back exactly what a snapshot holds, hidden files too.
void restore(const Snapshot& folder)
{
    std::filesystem::remove_all("f");
    for (const auto& [path, bytes] : folder.asKeyValueRange()) {
        if (bytes == "(folder)")
            QDir().mkpath(path);
        else
            put(path, bytes);
    }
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

// The save and the recovery after it are each stopped after every step in turn.
TEST_F(FileTransactionTest, StoppedAnywhereEvenWhileRecoveringTheFolderHoldsTheOldFilesOrTheNew)
{
    const Snapshot old{{"f", "(folder)"}, {"f/a", "1"}, {"f/b", "1"}};
    const Snapshot all{{"f", "(folder)"}, {"f/a", "2"}, {"f/b", "2"}, {"f/c", "2"}};
    bool saved = false;
    for (qsizetype saveSteps = 0; !saved; ++saveSteps) {
        restore(old);
        TestDisk dying;
        dying.stopAfter(saveSteps);
        try {
            FileTransaction files(dying, "f");
            for (const char* name : {"a", "b", "c"})
                files.write(name, "2");
            files.commit();
        } catch (const FileError&) {
        }
        saved = !dying.hasStopped();
        const Snapshot stopped = snapshot();

        bool recovered = false;
        for (qsizetype recoverySteps = 0; !recovered; ++recoverySteps) {
            restore(stopped);
            TestDisk dyingAgain;
            dyingAgain.stopAfter(recoverySteps);
            try {
                recoverFolder(dyingAgain, "f");
            } catch (const FileError&) {
            }
            recovered = !dyingAgain.hasStopped();
            recoverFolder(disk, "f");
            const Snapshot after = snapshot();
            ASSERT_TRUE(after == old || after == all)
                << saveSteps << " and " << recoverySteps << ": " << after.keys().join(' ');
            ASSERT_TRUE(!saved || after == all) << saveSteps;
        }
    }
}

// A folder may come from anyone, journal and all. Whatever its journal names, only the folder's own files are put
// back, and a name that is none of them neither leads out of the folder nor keeps the folder from being used.
TEST_F(FileTransactionTest, APlantedJournalPutsBackOnlyFilesOfTheFolder)
{
    const QByteArray names[] = {"../victim", "/victim", "..", QByteArray("..\0", 3), QByteArray("\0", 1), ".quorvalin"};
    for (const QByteArray& name : names) {
        restore({{"f/a", "1"},
                 {"victim", "precious"},
                 {"f/.quorvalin/journal", "replace " + name + "\ncreate " + name + "\nend\n"},
                 {"f/.quorvalin/old-", "2"}, // Where a name that the system cuts short at its first zero leads.
                 {"f/.quorvalin/old-..", "2"},
                 {"f/.quorvalin/old-.quorvalin", "2"}});
        const QString shown = QString::fromLatin1(name.toPercentEncoding());
        EXPECT_NO_THROW(recoverFolder(disk, "f")) << shown;
        EXPECT_EQ(snapshot(), (Snapshot{{"f", "(folder)"}, {"f/a", "1"}, {"victim", "precious"}})) << shown;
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

TEST_F(FileTransactionTest, APipeIsNeitherReadNorReplaced)
{
    ASSERT_EQ(mkfifo("pipe", 0600), 0);
    EXPECT_EQ(readFile("pipe", 100), std::nullopt);
    EXPECT_THROW(replaceFile(disk, "pipe", "1", FileReplacement::Links::Followed), FileError);
    EXPECT_THROW(FileTransaction(disk, ".").write("pipe", "1"), FileError);
}
