#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

/// Writes a set of files, all or none.
///
/// Each file is first written beside its target under a temporary name, and commit() moves them into place in the order
/// given. Unless commit() succeeds, the destructor leaves the disk as it was found. If the process dies, every target
/// is whole, old or new. All failures are thrown as FileError.
class FileTransaction
{
public:
    FileTransaction() = default;
    ~FileTransaction();
    Q_DISABLE_COPY_MOVE(FileTransaction)

    /// Makes the folder, and those above it, where they are missing.
    void makeFolder(const QString& path);

    /// A file that already holds these bytes is left alone.
    void write(const QString& path, const QByteArray& bytes);

    void commit();

private:
    struct Change {
        QString target;
        QString draft;
        QString backup; ///< Empty if the target is new.
        bool moved = false;

        bool replaces() const { return !backup.isEmpty(); }
    };

    QStringList m_newFolders;
    std::vector<Change> m_changes;
};
