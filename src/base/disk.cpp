#include "base/disk.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

#ifdef Q_OS_WIN

// Windows spells paths in UTF-16, which QString holds without loss.
bool writeNew(const Path& file, const QByteArray& bytes)
{
    QFile out(QString::fromStdWString(file.native()));
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        return false;
    bool whole = out.write(bytes) == bytes.size();
    out.close();
    whole = whole && out.error() == QFile::NoError;
    if (!whole)
        out.remove();
    return whole;
}

bool syncPath(const Path& path)
{
    if (fs::is_directory(path))
        return true; // Windows keeps a folder's names on disk by itself, and cannot be asked to.
    QFile file(QString::fromStdWString(path.native()));
    return file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly) && _commit(file.handle()) == 0;
}

#else

// QFile would take the name through UTF-8, and lose what is not. A half-written file is removed again.
bool writeNew(const Path& file, const QByteArray& bytes)
{
    const int handle = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (handle < 0)
        return false;
    bool whole = true;
    for (qsizetype done = 0; whole && done < bytes.size();) {
        const ssize_t written = ::write(handle, bytes.constData() + done, bytes.size() - done);
        whole = written > 0 || (written < 0 && errno == EINTR);
        done += std::max<ssize_t>(written, 0);
    }
    whole = ::close(handle) == 0 && whole;
    if (!whole)
        ::unlink(file.c_str());
    return whole;
}

bool syncPath(const Path& path)
{
    const int handle = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (handle < 0)
        return false;
    // Some file systems keep a folder's names by themselves, and answer that a folder is nothing to sync.
    const bool synced = ::fsync(handle) == 0 || (errno == EINVAL && fs::is_directory(path));
    return ::close(handle) == 0 && synced;
}

#endif

} // namespace

Path toPath(const QString& path)
{
#ifdef Q_OS_WIN
    return path.toStdWString();
#else
    return QFile::encodeName(path).toStdString();
#endif
}

bool SystemDisk::makeFolder(const Path& folder)
{
    std::error_code error;
    return fs::create_directory(folder, error);
}

bool SystemDisk::create(const Path& file, const QByteArray& bytes, fs::perms permissions)
{
    if (!writeNew(file, bytes))
        return false;
    if (permissions != fs::perms::unknown) {
        std::error_code ignored; // Some disks have no permissions to keep.
        fs::permissions(file, permissions, ignored);
    }
    return true;
}

bool SystemDisk::sync(const Path& path)
{
    return syncPath(path);
}

bool SystemDisk::move(const Path& from, const Path& to)
{
    std::error_code error;
    fs::rename(from, to, error);
    return !error;
}

bool SystemDisk::remove(const Path& path)
{
    std::error_code error;
    return fs::remove(path, error);
}

bool SystemDisk::removeAll(const Path& folder)
{
    std::error_code error;
    fs::remove_all(folder, error);
    return !error;
}

bool mayReadAndWrite(const Path& file)
{
#ifdef Q_OS_WIN
    return _waccess(file.c_str(), 06) == 0;
#else
    return ::access(file.c_str(), R_OK | W_OK) == 0;
#endif
}

bool isPresent(const Path& path)
{
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}
