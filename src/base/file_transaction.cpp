#include "base/file_transaction.h"

#include "base/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <filesystem>
#include <utility>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;

fs::path native(const QString& path)
{
    return path.toStdU16String();
}

QString temporaryBeside(const QFileInfo& file)
{
    return file.path() + "/.quorvalin-" + QString::number(QRandomGenerator::global()->generate64(), 16);
}

/// Unlike QFile::rename(), this replaces the target, and in one step.
bool moveOver(const QString& from, const QString& to)
{
    std::error_code error;
    fs::rename(native(from), native(to), error);
    return !error;
}

/// Gives a file a second name, or a copy on disks without hard links.
bool duplicate(const QString& from, const QString& to)
{
    std::error_code error;
    fs::create_hard_link(native(from), native(to), error);
    return !error || QFile::copy(from, to);
}

// Only QSaveFile does this in Qt, and it neither reports a failure nor lets the rename wait for other files.
bool syncToDisk(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        return false;
#ifdef Q_OS_WIN
    return _commit(file.handle()) == 0;
#else
    return fsync(file.handle()) == 0;
#endif
}

} // namespace

FileTransaction::~FileTransaction()
{
    for (auto change = m_changes.crbegin(); change != m_changes.crend(); ++change) {
        if (!change->moved) {
            QFile::remove(change->draft);
            if (change->replaces())
                QFile::remove(change->backup);
        } else if (change->replaces()) {
            moveOver(change->backup, change->target); // Should even this fail, the backup is left to be found.
        } else {
            QFile::remove(change->target);
        }
    }
    while (!m_newFolders.isEmpty())
        QDir().rmdir(m_newFolders.takeLast());
}

void FileTransaction::makeFolder(const QString& path)
{
    const QFileInfo folder(path);
    if (!folder.exists() && folder.path() != path)
        makeFolder(folder.path());
    if (QFileInfo(path).isDir()) // Asked anew: "a/" and "a/." came into being with "a".
        return;
    if (!QDir().mkdir(path))
        throw FileError(path);
    m_newFolders << path;
}

void FileTransaction::write(const QString& path, const QByteArray& bytes)
{
    QFileInfo target(path);
    const bool replaces = target.exists();
    if (replaces) {
        if (readFile(path, bytes.size()) == bytes)
            return;
        // A rename would pay no heed to the file's own protection, and would replace a link in place of its file.
        if (!target.isFile() || !target.isReadable() || !target.isWritable())
            throw FileError(path);
        target.setFile(target.canonicalFilePath());
    }

    QFile draft(temporaryBeside(target));
    if (!draft.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        throw FileError(path);
    m_changes.push_back({.target = target.filePath(),
                         .draft = draft.fileName(),
                         .backup = replaces ? temporaryBeside(target) : QString()});
    if (replaces) {
        draft.setPermissions(target.permissions());
        draft.unsetError(); // Some disks have no permissions to keep.
    }

    const bool whole = draft.write(bytes) == bytes.size();
    draft.close();
    if (!whole || draft.error() != QFile::NoError)
        throw FileError(path);
}

void FileTransaction::commit()
{
    // Nothing old is given up until all that is new would survive a power cut.
    if (std::ranges::any_of(m_changes, &Change::replaces)) {
        for (const Change& change : m_changes) {
            if (!syncToDisk(change.draft))
                throw FileError(change.target);
        }
    }

    for (Change& change : m_changes) {
        if (change.replaces() && !duplicate(change.target, change.backup))
            throw FileError(change.target);
        if (!moveOver(change.draft, change.target))
            throw FileError(change.target);
        change.moved = true;
    }

    m_newFolders.clear();
    for (const Change& change : std::exchange(m_changes, {})) {
        if (change.replaces())
            QFile::remove(change.backup);
    }
}
