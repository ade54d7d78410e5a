#pragma once

#include <QByteArray>
#include <QString>

#include <filesystem>

/// A path as the system spells it, byte for byte. File names are the system's bytes, and need not be text: a path that
/// the program was given or built is used as it stands, and never made absolute or resolved through its links.
using Path = std::filesystem::path;

Path toPath(const QString& path);

/// The steps by which the program changes the disk, each one either done or failed with nothing changed.
///
/// Saves, exports and conversions are made of nothing else, so that a test can watch every step, or stop the program
/// between any two as if it had died there.
class Disk
{
public:
    Disk() = default;
    virtual ~Disk() = default;
    Q_DISABLE_COPY_MOVE(Disk)

    virtual bool makeFolder(const Path& folder) = 0;

    /// A new file with these bytes. It fails if anything has the name already. Without permissions, the usual ones.
    virtual bool create(const Path& file, const QByteArray& bytes,
                        std::filesystem::perms permissions = std::filesystem::perms::unknown) = 0;

    /// Puts a file's bytes, or a folder's names, on disk, where a power cut cannot take them.
    virtual bool sync(const Path& path) = 0;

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
    bool makeFolder(const Path& folder) override;
    bool create(const Path& file, const QByteArray& bytes, std::filesystem::perms permissions) override;
    bool sync(const Path& path) override;
    bool move(const Path& from, const Path& to) override;
    bool remove(const Path& path) override;
    bool removeAll(const Path& folder) override;
};

/// Whether the program may read and write the file, by the file's own protection.
bool mayReadAndWrite(const Path& file);

/// Whether anything has that name, be it even a link that leads nowhere.
bool isPresent(const Path& path);
