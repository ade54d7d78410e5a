#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <filesystem>
#include <optional>
#include <utility>

/// A path as the system spells it, byte for byte. File names are the system's bytes, and need not be text: a path that
/// the program was given or built is used as it stands, and never made absolute or resolved through its links.
using Path = std::filesystem::path;

Path toPath(const QString& path);

/// A path's bytes as the system spells them, and back: the bytes of a name in a journal, or of one shown in a message.
/// Windows spells paths in UTF-16, and has them as UTF-8 here.
QByteArray bytesOf(const Path& path);
Path pathFromBytes(const QByteArray& bytes);

/// Keeps every other copy of the program out of a folder while it lives. The system lets go of it when the program
/// ends, however it ends, so that a copy that was killed never keeps the others waiting.
class FolderLock
{
public:
    /// Holds nothing: the folder is missing, or on a file system that has no locks.
    FolderLock() = default;
    explicit FolderLock(int handle)
        : m_handle(handle)
    {
    }
    FolderLock(FolderLock&& other) noexcept
        : m_handle(std::exchange(other.m_handle, -1))
    {
    }
    FolderLock& operator=(FolderLock&& other) noexcept
    {
        std::swap(m_handle, other.m_handle); // What this held is let go with the other.
        return *this;
    }
    ~FolderLock();
    Q_DISABLE_COPY(FolderLock)

private:
    int m_handle = -1;
};

/// What the program does to the disk, each step either done or failed with nothing changed, and the lock under which a
/// folder's steps are taken.
///
/// Saves, exports and conversions are made of nothing else, so that a test can watch every step, stop the program
/// between any two as if it had died there, or build what a power cut would leave of them.
class Disk
{
public:
    Disk() = default;
    virtual ~Disk() = default;
    Q_DISABLE_COPY_MOVE(Disk)

    /// Waits while another copy of the program holds the folder, then holds it until the lock is dropped. Nothing if
    /// the other copy holds it for longer than any save could take, as one that hangs on a share would.
    virtual std::optional<FolderLock> lock(const Path& folder) = 0;

    virtual bool makeFolder(const Path& folder) = 0;

    /// A new file with these bytes, put on disk before it is closed. It fails if anything has the name already. It
    /// never grants more than the permissions, not even while it is written; without them, the usual ones.
    virtual bool create(const Path& file, const QByteArray& bytes,
                        std::filesystem::perms permissions = std::filesystem::perms::unknown) = 0;

    /// A second name for a file or a link, so that a power cut cannot lose what it holds while the first name is
    /// replaced: a hard link, or a copy on disk where the disk has none.
    virtual bool keep(const Path& file, const Path& second) = 0;

    /// Puts a folder's names on disk, where a power cut cannot take them.
    virtual bool sync(const Path& folder) = 0;

    /// In one step, and over whatever has the new name, a link included.
    virtual bool move(const Path& from, const Path& to) = 0;

    /// A file, an empty folder, or a link (never what it points to).
    virtual bool remove(const Path& path) = 0;

    /// A folder and all that it holds. Links in it are removed, not followed.
    virtual bool removeAll(const Path& folder) = 0;
};

/// The disk itself.
class SystemDisk : public Disk
{
public:
    /// Far longer than a save takes, even one of a large character to a slow share.
    static constexpr std::chrono::milliseconds usualPatience = std::chrono::seconds(10);

    explicit SystemDisk(std::chrono::milliseconds patience = usualPatience)
        : m_patience(patience)
    {
    }

    std::optional<FolderLock> lock(const Path& folder) override;
    bool makeFolder(const Path& folder) override;
    bool create(const Path& file, const QByteArray& bytes, std::filesystem::perms permissions) override;
    bool keep(const Path& file, const Path& second) override;
    bool sync(const Path& folder) override;
    bool move(const Path& from, const Path& to) override;
    bool remove(const Path& path) override;
    bool removeAll(const Path& folder) override;

protected:
    /// A handle for writing to a new file, which no other name leads to yet, or -1. The file is born with no more than
    /// the permissions, narrowed by the umask.
    virtual int openNew(const Path& file, std::filesystem::perms permissions);
    /// A second name for the file itself, not what a link leads to. Not every disk has them.
    virtual bool hardLink(const Path& file, const Path& second);
    /// Puts what was written through the handle on disk.
    virtual bool flush(int handle);

private:
    std::chrono::milliseconds m_patience;
};

/// Whether the program may read and write the file, by the file's own protection.
bool mayReadAndWrite(const Path& file);

/// Whether anything has that name, be it even a link that leads nowhere.
bool isPresent(const Path& path);
