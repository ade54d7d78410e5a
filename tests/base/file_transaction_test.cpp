#include "base/file_transaction.h"

#include "base/files.h"
#include "support/disk.h"

#include <sys/stat.h>

class FileTransactionTest : public testing::Test
{
    EmptyDirectory m_directory;
};

TEST_F(FileTransactionTest, NothingShowsUntilTheCommit)
{
    put("old", "1");
    const Snapshot before = snapshot();
    for (const bool commit : {false, true}) {
        EXPECT_EQ(snapshot(), before);
        FileTransaction files;
        files.makeFolder("a/b/");
        files.write("a/b/new", "2");
        files.write("old", "3");
        EXPECT_EQ(contents("old"), "1");
        if (commit)
            files.commit();
    }
    EXPECT_EQ(snapshot(), (Snapshot{{"a", "(folder)"}, {"a/b", "(folder)"}, {"a/b/new", "2"}, {"old", "3"}}));
}

TEST_F(FileTransactionTest, AFailedMoveTakesBackThoseBeforeIt)
{
    put("old", "1");
    {
        FileTransaction files;
        files.write("old", "2");
        files.write("new", "3");
        files.write("last", "4");
        QDir().mkdir("last");
        EXPECT_THROW(files.commit(), FileError);
    }
    EXPECT_EQ(snapshot(), (Snapshot{{"last", "(folder)"}, {"old", "1"}}));
}

TEST_F(FileTransactionTest, KeepsLinksPermissionsAndUnchangedFiles)
{
    const QDateTime longAgo = QDateTime::fromSecsSinceEpoch(1'000'000'000);
    put("same", "1");
    QFile same("same");
    ASSERT_TRUE(same.open(QIODevice::ReadWrite) && same.setFileTime(longAgo, QFile::FileModificationTime));
    put("private", "2");
    QFile::setPermissions("private", QFile::ReadOwner | QFile::WriteOwner);
    QFile::link("private", "link");

    FileTransaction files;
    files.write("same", "1");
    files.write("link", "3");
    files.commit();

    EXPECT_EQ(QFileInfo("same").lastModified(), longAgo);
    EXPECT_EQ(contents("private"), "3");
    EXPECT_FALSE(QFile::permissions("private").testFlag(QFile::ReadOther));
}

TEST_F(FileTransactionTest, APipeIsNeitherReadNorReplaced)
{
    ASSERT_EQ(mkfifo("pipe", 0600), 0);
    EXPECT_EQ(readFile("pipe", 100), std::nullopt);
    EXPECT_THROW(FileTransaction().write("pipe", "1"), FileError);
}
