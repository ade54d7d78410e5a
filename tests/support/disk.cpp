/*
 * Puts files into the current directory, reads them back and captures whole folders as a Snapshot.
 * Paths are relative, and restore() first deletes everything in the current directory, so call it
 * only while an EmptyDirectory lives.
 */
#include "support/disk.h"

#include <QDirIterator>
#include <QProcess>

#include <csignal>

FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    // By default this signal ends the process; when it is ignored, the write fails with an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &m_previous);
    // Only the soft limit changes, so the destructor can raise it again without privileges.
    const rlimit limit{bytes, m_previous.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &m_previous);
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return file.readAll();
}

void put(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path;
    file.write(bytes);
}

Snapshot snapshot(const QString& folder)
{
    Snapshot found;
    QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry = entries.nextFileInfo();
        // For the folder "Kalle", "Kalle/b.qva" becomes "b.qva". The marker is how restore() knows
        // a folder, even an empty one.
        found[entry.filePath().mid(folder.size() + 1)] = entry.isDir() ? "(folder)" : contents(entry.filePath());
    }
    return found;
}

void restore(const Snapshot& folder)
{
    for (const auto& entry : std::filesystem::directory_iterator("."))
        std::filesystem::remove_all(entry.path());
    for (const auto& [path, bytes] : folder.asKeyValueRange()) {
        if (bytes == "(folder)")
            QDir().mkpath(path);
        else
            put(path, bytes);
    }
}

void unpackCharacters()
{
    ASSERT_EQ(QProcess::execute("tar", {"-xzf", TEST_DATA "/characters.tar.gz", "--no-same-owner"}), 0);
}
