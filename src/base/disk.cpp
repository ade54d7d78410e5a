#include "base/disk.h"

#include "base/files.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <system_error>
#include <thread>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

Path toPath(const QString& path)
{
#ifdef Q_OS_WIN
    return path.toStdWString();
#else
    return QFile::encodeName(path).toStdString();
#endif
}

#ifdef Q_OS_WIN

QByteArray bytesOf(const Path& path)
{
    return QString::fromStdWString(path.native()).toUtf8();
}

Path pathFromBytes(const QByteArray& bytes)
{
    return QString::fromUtf8(bytes).toStdWString();
}

FolderLock::~FolderLock() = default;

// Windows locks files, not folders: two copies of the program there are not kept apart.
std::optional<FolderLock> SystemDisk::lock(const Path&)
{
    return FolderLock();
}

// Windows keeps no permissions but a read-only flag, and a file that is replaced is one the program may write.
int SystemDisk::openNew(const Path& file, fs::perms)
{
    return ::_wopen(file.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
}

bool SystemDisk::create(const Path& file, const QByteArray& bytes, fs::perms permissions)
{
    const int handle = openNew(file, permissions);
    if (handle < 0)
        return false;
    bool whole = true;
    for (qsizetype done = 0; whole && done < bytes.size();) {
        const int written = ::_write(handle, bytes.constData() + done, static_cast<unsigned>(bytes.size() - done));
        whole = written > 0;
        done += std::max(written, 0);
    }
    whole = whole && flush(handle);
    whole = ::_close(handle) == 0 && whole;
    if (!whole)
        ::_wunlink(file.c_str());
    return whole;
}

bool SystemDisk::sync(const Path& folder)
{
    return fs::is_directory(folder); // Windows keeps a folder's names on disk by itself, and cannot be asked to.
}

bool SystemDisk::flush(int handle)
{
    return _commit(handle) == 0;
}

#else

QByteArray bytesOf(const Path& path)
{
    return QByteArray::fromStdString(path.native());
}

Path pathFromBytes(const QByteArray& bytes)
{
    return bytes.toStdString();
}

FolderLock::~FolderLock()
{
    if (m_handle >= 0)
        ::close(m_handle);
}

namespace {

/// Whether the handle is still that of the folder of the name, which another copy of the program may have removed or
/// replaced while this one waited for it.
bool holdsFolder(int handle, const Path& folder)
{
    struct stat held {
    };
    struct stat named {
    };
    return ::fstat(handle, &held) == 0 && ::stat(folder.c_str(), &named) == 0 && held.st_dev == named.st_dev
           && held.st_ino == named.st_ino;
}

} // namespace

std::optional<FolderLock> SystemDisk::lock(const Path& folder)
{
    const auto deadline = std::chrono::steady_clock::now() + m_patience;
    for (;;) {
        const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (handle < 0)
            return FolderLock(); // There is nothing in it to keep apart, and whoever reads or writes in it fails.
        while (::flock(handle, LOCK_EX | LOCK_NB) != 0) {
            const bool held = errno == EWOULDBLOCK || errno == EINTR;
            if (!held || std::chrono::steady_clock::now() >= deadline) {
                ::close(handle);
                // A file system that keeps no locks, as some shares answer, is used as it was before there were locks.
                return held ? std::nullopt : std::optional<FolderLock>(FolderLock());
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (holdsFolder(handle, folder))
            return FolderLock(handle);
        ::close(handle);
    }
}

namespace {

mode_t modeOf(fs::perms permissions)
{
    return static_cast<mode_t>(permissions == fs::perms::unknown ? fs::perms(0666) : permissions & fs::perms::all);
}

} // namespace

int SystemDisk::openNew(const Path& file, fs::perms permissions)
{
    return ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, modeOf(permissions));
}

// QFile would take the name through UTF-8, and lose what is not. A file that is not whole is removed again.
bool SystemDisk::create(const Path& file, const QByteArray& bytes, fs::perms permissions)
{
    const int handle = openNew(file, permissions);
    if (handle < 0)
        return false;
    // The system narrowed the mode by the umask; the file now gets exactly the permissions asked for.
    if (permissions != fs::perms::unknown)
        ::fchmod(handle, modeOf(permissions)); // Some disks have no permissions to keep, and the mode is no wider.
    bool whole = true;
    for (qsizetype done = 0; whole && done < bytes.size();) {
        const ssize_t written = ::write(handle, bytes.constData() + done, bytes.size() - done);
        whole = written > 0 || (written < 0 && errno == EINTR);
        done += std::max<ssize_t>(written, 0);
    }
    whole = whole && flush(handle);
    whole = ::close(handle) == 0 && whole;
    if (!whole)
        ::unlink(file.c_str());
    return whole;
}

bool SystemDisk::sync(const Path& folder)
{
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return false;
    // Some file systems keep a folder's names by themselves, and answer that a folder is nothing to sync.
    const bool synced = flush(handle) || errno == EINVAL;
    return ::close(handle) == 0 && synced;
}

bool SystemDisk::flush(int handle)
{
#ifdef Q_OS_MACOS
    // There a sync leaves the bytes in the drive's cache, and only this empties it. Not every file system can.
    if (::fcntl(handle, F_FULLFSYNC) == 0)
        return true;
#endif
    return ::fsync(handle) == 0;
}

#endif

bool SystemDisk::hardLink(const Path& file, const Path& second)
{
    std::error_code error;
    fs::create_hard_link(file, second, error);
    return !error;
}

bool SystemDisk::keep(const Path& file, const Path& second)
{
    if (hardLink(file, second))
        return true;
    // A disk without hard links, or a file that the system lets none link to, is copied.
    std::error_code error;
    const fs::file_status status = fs::symlink_status(file, error);
    if (fs::is_symlink(status)) {
        fs::copy_symlink(file, second, error);
        return !error;
    }
    const std::optional<QByteArray> bytes = readFile(file, std::numeric_limits<qint64>::max());
    return bytes && SystemDisk::create(second, *bytes, status.permissions());
}

bool SystemDisk::makeFolder(const Path& folder)
{
    std::error_code error;
    return fs::create_directory(folder, error);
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
