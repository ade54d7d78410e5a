#pragma once

#include "base/disk.h"

#include <QByteArray>

#include <functional>
#include <map>
#include <optional>
#include <vector>

/// Writes a set of files into one folder, all or none, whenever the program may die or the power fail, and whatever
/// another copy of the program does meanwhile: the folder is locked from the start to the end.
///
/// Each new file is written, and put on disk, in a hidden staging folder inside the folder. commit() gives each old
/// file a second name there and puts a journal of the changes on disk. Only then does it move each new file over its
/// old one, put both folders on disk, and then, in one step, drop the journal. Until that step the old files can be
/// had again, in whatever order the disk kept the moves, and a recovery puts them back: the folder holds the old set
/// whole or the new set whole, never a mix. All failures are thrown as FileError, and leave the folder as it was.
///
/// The names of the files that the transactions of a folder write all end alike, and a journal is the program's only
/// as a transaction writes it or a power cut can leave it, so that a staging folder that holds anything else is known
/// for a user's own, and left as it is.
class FileTransaction
{
public:
    enum class Folder { MustExist, MadeIfMissing };

    /// Makes the folder and those above it if asked to, waits until no other copy of the program holds it, and puts
    /// back what a transaction that died in it had set aside. An empty ending is that of any name.
    FileTransaction(Disk& disk, Path folder, Folder missing = Folder::MustExist, Path ending = {});
    /// Puts the old files back, unless the transaction was committed.
    ~FileTransaction();
    Q_DISABLE_COPY_MOVE(FileTransaction)

    /// A file of the folder, by its plain name with the ending. One that already holds these bytes is left alone. A
    /// link is replaced by a file of its own, and what it points to is not touched. The new file has the permissions of
    /// the old one.
    void write(const Path& name, const QByteArray& bytes);

    /// Puts the new files in place, and then does what is to stand or fall with them. Should that fail, the old files
    /// are put back too.
    void commit(const std::function<void()>& then = [] {});

private:
    struct Change {
        Path name;
        bool replaces;
    };

    /// How far the transaction got, and so what its undoing takes.
    enum class Stage {
        Writing,   ///< Nothing has changed but the staging folder.
        Journaled, ///< The journal is on disk, and new files may have been moved into place.
        Dropped,   ///< The new files stand, but the old ones are still at hand.
        Done,
    };

    void makeFolders(const Path& folder);
    void moveIntoPlace();
    void restoreJournal();
    void forgetNewFolders();

    Disk& m_disk;
    Path m_folder;
    Path m_ending;
    std::vector<Path> m_newFolders;
    std::optional<FolderLock> m_lock;
    std::vector<Change> m_changes;
    bool m_staged = false;
    Stage m_stage = Stage::Writing;
};

/// A folder's files as the last whole transaction left them, kept from every other copy of the program while this
/// lives. Whoever reads the folder's files reads them through this.
class RecoveredFolder
{
public:
    /// Waits for the folder, then puts back what a transaction that died midway had set aside. Where the disk takes no
    /// change, such as one that has turned read-only, it reads past that transaction instead. Throws FileError if
    /// another copy of the program holds the folder for too long, or where what it left cannot be read.
    RecoveredFolder(Disk& disk, Path folder, const Path& ending = {});
    Q_DISABLE_COPY_MOVE(RecoveredFolder)

    /// Where the folder's file of this name is read, or nothing for a file that a transaction which died midway added.
    std::optional<Path> file(const Path& name) const;

private:
    std::optional<FolderLock> m_lock;
    Path m_folder;
    /// The names in the journal of a transaction that could not be undone, and whether each replaced a file.
    std::map<Path, bool> m_unrecovered;
};

/// Replaces one file in one step, so that it is always whole, old or new, and the folder's names are on disk. A file
/// that already holds the bytes is left alone. What an earlier replacement of the same file, by a program that died,
/// left beside it is cleared away. Throws FileError, and has then changed nothing.
class FileReplacement
{
public:
    enum class Links {
        Replaced, ///< A link is replaced by a file of its own.
        Followed, ///< The file that a link leads to is replaced, as if its path had been given.
    };

    /// Writes the new file beside the target, and on disk, with the permissions of the target.
    FileReplacement(Disk& disk, const Path& target, const QByteArray& bytes, Links links);
    ~FileReplacement();
    Q_DISABLE_COPY_MOVE(FileReplacement)

    /// Moves the new file into place. Should its name not reach the disk, the old file is put back.
    void commit();

private:
    Disk& m_disk;
    Path m_target;
    Path m_draft; ///< Empty if the target holds the bytes already, or once the draft is in place.
    bool m_replaces = false;
};

void replaceFile(Disk& disk, const Path& target, const QByteArray& bytes, FileReplacement::Links links);

/// Clears away what a program that died while replacing the file left beside it.
void discardDraft(Disk& disk, const Path& target);
