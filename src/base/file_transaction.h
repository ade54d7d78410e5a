#pragma once

#include "base/disk.h"

#include <QByteArray>

#include <map>
#include <optional>
#include <vector>

/// Writes a set of files into one folder, all or none, whenever the program may die or the power fail.
///
/// Each new file is written, and put on disk, in a hidden folder inside the folder. commit() first puts a journal of
/// them on disk, then sets each old file aside and moves the new one into its place, and only then, in one step, drops
/// the journal. Until that step the old files can be had again, and recoverFolder() puts them back: the folder holds
/// the old set whole or the new set whole, never a mix. All failures are thrown as FileError, and leave the folder as
/// it was.
class FileTransaction
{
public:
    enum class Folder { MustExist, MadeIfMissing };

    /// Recovers the folder first, and makes it and those above it if asked to.
    FileTransaction(Disk& disk, Path folder, Folder missing = Folder::MustExist);
    ~FileTransaction();
    Q_DISABLE_COPY_MOVE(FileTransaction)

    /// A file of the folder, by its plain name. One that already holds these bytes is left alone. A link is replaced
    /// by a file of its own, and what it points to is not touched.
    void write(const Path& name, const QByteArray& bytes);

    void commit();

private:
    struct Change {
        Path name;
        bool replaces;
    };

    void makeFolders(const Path& folder);
    void forgetNewFolders();

    Disk& m_disk;
    Path m_folder;
    std::vector<Path> m_newFolders;
    std::vector<Change> m_changes;
    bool m_staged = false;
    bool m_committed = false;
};

/// Puts back what a transaction that died midway in the folder had set aside, and clears away what it left. Whoever
/// reads the folder's files does this first. Throws FileError if the old files cannot be put back.
void recoverFolder(Disk& disk, const Path& folder);

/// A folder as recoverFolder() would leave it, for reading one that could not be recovered, such as one on a disk that
/// has turned read-only.
class RecoveredFolder
{
public:
    explicit RecoveredFolder(Path folder);

    /// The file that holds what the folder's file of this name would hold: the old one that a transaction which died
    /// midway had set aside, or nothing for a file that it added.
    std::optional<Path> file(const Path& name) const;

private:
    Path m_folder;
    std::map<Path, bool> m_replaces; ///< The names in the journal, and whether each replaced a file.
};

/// Replaces one file in one step, so that it is always whole, old or new, and the folder's names are on disk. A file
/// that already holds the bytes is left alone. An earlier draft of the same file, left by a program that died, is
/// cleared away. Throws FileError, and has then changed nothing.
class FileReplacement
{
public:
    enum class Links {
        Replaced, ///< A link is replaced by a file of its own.
        Followed, ///< The file that a link leads to is replaced, as if its path had been given.
    };

    /// Writes the new file beside the target, and on disk.
    FileReplacement(Disk& disk, const Path& target, const QByteArray& bytes, Links links);
    ~FileReplacement();
    Q_DISABLE_COPY_MOVE(FileReplacement)

    /// Moves the new file into place.
    void commit();

private:
    Disk& m_disk;
    Path m_target;
    Path m_draft; ///< Empty if the target holds the bytes already, or once the draft is in place.
};

void replaceFile(Disk& disk, const Path& target, const QByteArray& bytes, FileReplacement::Links links);

/// Clears away a draft of the file that a program that died while replacing it left beside it.
void discardDraft(Disk& disk, const Path& target);
