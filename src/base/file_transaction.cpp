#include "base/file_transaction.h"

#include "base/files.h"

#include <QByteArrayList>
#include <QCryptographicHash>

#include <stdexcept>
#include <utility>

namespace fs = std::filesystem;

namespace {

// Hidden, so that a reader that looks only for its own files passes them by.
const Path stagingName = ".quorvalin";
const Path journalName = "journal";
const Path droppedName = "journal-dropped"; ///< The journal once the new files stand, until they are on disk.

constexpr qint64 largestJournal = qint64{16} * 1024 * 1024;

Path prefixed(const char* prefix, const Path& name)
{
    return Path(prefix) += name;
}

/// Where a transaction writes a file, and where it keeps the old one.
Path newFile(const Path& name)
{
    return prefixed("new-", name);
}

Path oldFile(const Path& name)
{
    return prefixed("old-", name);
}

Path folderOf(const Path& path)
{
    return path.has_parent_path() ? path.parent_path() : Path(".");
}

bool isFolder(const Path& path)
{
    std::error_code error;
    return fs::is_directory(fs::symlink_status(path, error));
}

bool isFolderBehindLinks(const Path& path)
{
    std::error_code error;
    return fs::is_directory(path, error);
}

/// A file of the folder, and not the transaction's own. The system would cut a name short at a zero byte.
bool isPlainName(const Path& name)
{
    const QByteArray bytes = bytesOf(name);
    return !name.empty() && name == name.filename() && name != "." && name != ".." && name != stagingName
           && !bytes.contains('\n') && !bytes.contains('\0');
}

/// The name of a file that a transaction of the folder writes.
bool isNameOfFile(const Path& name, const Path& ending)
{
    return isPlainName(name) && bytesOf(name).endsWith(bytesOf(ending));
}

enum class Found { Nothing, SameBytes, OldFile };

/// What stands where a file is to go, and the permissions of an old file. Throws FileError for what must not be
/// replaced.
Found inspect(const Path& target, const QByteArray& bytes, fs::perms& permissions)
{
    std::error_code error;
    const fs::file_status status = fs::symlink_status(target, error);
    if (!fs::exists(status))
        return Found::Nothing;
    if (fs::is_symlink(status))
        return Found::OldFile;
    // A rename would pay no heed to the file's own protection, and would replace a folder or a device.
    if (!fs::is_regular_file(status) || !mayReadAndWrite(target))
        throw FileError(target);
    if (readFile(target, bytes.size()) == bytes)
        return Found::SameBytes;
    permissions = status.permissions();
    return Found::OldFile;
}

struct JournalEntry {
    Path name;
    bool replaces;
};

// A line for each file, and a last line that says the journal is whole.
const QByteArray journalEnd = "end\n";

QByteArray journalOf(const auto& changes)
{
    QByteArray text;
    for (const auto& change : changes)
        text += (change.replaces ? "replace " : "create ") + bytesOf(change.name) + '\n';
    return text + journalEnd;
}

/// Whether the bytes are all or the first part of a journal that a transaction of the folder may have written.
bool mayBeJournal(const QByteArray& bytes, const Path& ending)
{
    const QByteArrayList lines = bytes.split('\n');
    for (qsizetype number = 0; number + 1 < lines.size(); ++number) {
        const QByteArray& line = lines[number];
        if (line == journalEnd.chopped(1))
            return number + 2 == lines.size() && lines.last().isEmpty();
        const qsizetype blank = line.indexOf(' ');
        const QByteArray kind = line.left(blank);
        if (blank <= 0 || (kind != "replace" && kind != "create")
            || !isNameOfFile(pathFromBytes(line.mid(blank + 1)), ending))
            return false;
    }
    // The line that was being written when the program died: the beginning of a kind, or of a name after it.
    const QByteArray& last = lines.last();
    for (const QByteArray& start : {QByteArray("replace "), QByteArray("create "), journalEnd.chopped(1)}) {
        if (start.startsWith(last))
            return true;
        if (start.endsWith(' ') && last.startsWith(start))
            return !last.contains('/') && !last.contains('\0');
    }
    return false;
}

std::vector<JournalEntry> entriesOf(const QByteArray& journal)
{
    std::vector<JournalEntry> entries;
    for (const QByteArray& line : journal.chopped(journalEnd.size()).split('\n')) {
        const qsizetype blank = line.indexOf(' ');
        const QByteArray kind = line.left(blank);
        const Path name = pathFromBytes(line.mid(blank + 1));
        if (blank > 0 && (kind == "replace" || kind == "create") && isPlainName(name))
            entries.push_back({name, kind == "replace"});
    }
    return entries;
}

/// The entries of the journal that a transaction which died midway left, if it had begun to move files. Throws
/// FileError where that cannot be told, as of a journal that cannot be read: a folder whose files may be half moved is
/// never to be read as whole.
std::optional<std::vector<JournalEntry>> journalIn(const Path& staging)
{
    const Path file = staging / journalName;
    std::error_code error;
    const fs::file_status status = fs::symlink_status(file, error);
    if (status.type() == fs::file_type::not_found)
        return std::nullopt;
    if (!fs::is_regular_file(status)) {
        if (!fs::exists(status))
            throw FileError(file);
        return std::nullopt; // A link or a folder, which no transaction writes.
    }
    const std::optional<QByteArray> journal = readFile(file, largestJournal);
    if (!journal)
        throw FileError(file);
    // A journal that is not whole was still being written, and so nothing had been moved yet.
    if (!journal->endsWith(journalEnd))
        return std::nullopt;
    return entriesOf(*journal);
}

/// Whether a transaction of the folder, or the clearing away after one, can have left this in the staging folder,
/// having died at any step.
bool isLeftByTransaction(const Path& path, const Path& ending)
{
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    const QByteArray name = bytesOf(path.filename());
    if (name == bytesOf(journalName) || name == bytesOf(droppedName)) {
        const std::optional<QByteArray> journal =
            fs::is_regular_file(status) ? readFile(path, largestJournal) : std::nullopt;
        return journal && mayBeJournal(*journal, ending);
    }
    const bool kept = name.startsWith("old-");
    if (!kept && !name.startsWith("new-"))
        return false;
    // The second name of an old file is of the file itself, and so of a link where the folder held one.
    return (fs::is_regular_file(status) || (kept && fs::is_symlink(status)))
           && isNameOfFile(pathFromBytes(name.sliced(4)), ending);
}

/// A staging folder that the program's transactions left, and not a user's own that merely looks like one: a folder of
/// its own, not a link, that holds nothing that no transaction could have left there.
bool isStaging(const Path& staging, const Path& ending)
{
    if (!isFolder(staging))
        return false;
    std::error_code error;
    for (fs::directory_iterator entry(staging, error), end; !error && entry != end; entry.increment(error)) {
        if (!isLeftByTransaction(entry->path(), ending))
            return false;
    }
    return !error;
}

/// Whether both names are of one file, as an old file and its second name are until a new file is moved over it.
bool isSameFile(const Path& one, const Path& other)
{
    std::error_code error;
    return fs::is_symlink(fs::symlink_status(one, error)) == fs::is_symlink(fs::symlink_status(other, error))
           && fs::equivalent(one, other, error);
}

/// Gives the old file its name again, by a second name in the folder: moved out of the staging folder, it would be on
/// disk only once both folders were, and until then a power cut might keep it under neither name.
bool putBack(Disk& disk, const Path& old, const Path& target)
{
    if (isSameFile(old, target))
        return true; // The new file never got there.
    return (!isPresent(target) || disk.remove(target)) && disk.keep(old, target);
}

/// Puts back what a transaction that died midway had set aside, and clears away what it left. Only ever under the
/// folder's lock: the staging folder of a transaction that is under way looks just the same. Throws FileError if the
/// old files cannot be put back.
void recover(Disk& disk, const Path& folder, const Path& ending)
{
    const Path staging = folder / stagingName;
    if (!isFolder(staging))
        return; // Nothing, or a user's own file or link of that name.
    const std::optional<std::vector<JournalEntry>> entries = journalIn(staging);
    // Without a journal, a folder that holds anything that no transaction leaves is a user's own, and left alone.
    if (!entries && !isStaging(staging, ending))
        return;

    for (const auto& [name, replaced] : entries.value_or(std::vector<JournalEntry>())) {
        const Path target = folder / name;
        const Path old = staging / oldFile(name);
        // A folder is what no transaction leaves in either place, and is passed by.
        if (isFolder(target) || isFolder(old))
            continue;
        // Under the lock, a file that was to be created is the transaction's own, whatever the disk kept of its move.
        const bool failed =
            replaced ? isPresent(old) && !putBack(disk, old, target) : isPresent(target) && !disk.remove(target);
        if (failed)
            throw FileError(target);
    }
    // The old files are put back within the folder, so that once it is on disk, the journal can go.
    if (entries && (!disk.sync(folder) || !disk.remove(staging / journalName) || !disk.sync(staging)))
        throw FileError(staging / journalName);
    disk.removeAll(staging); // What stays is cleared away next time.
}

Path followLinks(Path path)
{
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(path, error)))
            return path;
        const Path target = fs::read_symlink(path, error);
        if (error)
            throw FileError(path);
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    throw FileError(path);
}

/// Beside the file that it is to replace, and not ending as that does, so that no list of index files shows it. The
/// same for the same file, but of a length of its own: the file's name may be as long as the system allows.
Path besideFile(const Path& target, const char* ending)
{
    const QByteArray tag =
        QCryptographicHash::hash(bytesOf(target.filename()), QCryptographicHash::Sha256).toHex().left(16);
    return target.parent_path() / (prefixed(".quorvalin-", pathFromBytes(tag)) += ending);
}

Path draftOf(const Path& target)
{
    return besideFile(target, ".new");
}

/// Where the old file keeps a second name until the new one is on disk.
Path keptOf(const Path& target)
{
    return besideFile(target, ".old");
}

} // namespace

FileTransaction::FileTransaction(Disk& disk, Path folder, Folder missing, Path ending)
    : m_disk(disk)
    , m_folder(std::move(folder))
    , m_ending(std::move(ending))
{
    try {
        // A copy of the program that made the folder removes it again, should its save fail, while this one waits.
        do {
            if (missing == Folder::MadeIfMissing)
                makeFolders(m_folder);
            m_lock = m_disk.lock(m_folder);
            if (!m_lock)
                throw FileError(m_folder);
        } while (missing == Folder::MadeIfMissing && !isFolderBehindLinks(m_folder));
        recover(m_disk, m_folder, m_ending);
    } catch (const FileError&) {
        forgetNewFolders();
        throw;
    }
}

FileTransaction::~FileTransaction()
{
    if (m_stage == Stage::Done)
        return;
    try {
        if (m_stage == Stage::Dropped)
            restoreJournal();
        if (m_staged)
            recover(m_disk, m_folder, m_ending);
    } catch (const FileError&) {
        // Where a journal stays, the next reader puts the old files back.
    }
    forgetNewFolders();
}

void FileTransaction::makeFolders(const Path& folder)
{
    std::error_code error;
    if (fs::is_directory(folder, error))
        return;
    if (folder.has_parent_path() && folder.parent_path() != folder)
        makeFolders(folder.parent_path());
    if (fs::is_directory(folder, error)) // Asked anew: "a/" came into being with "a".
        return;
    if (!m_disk.makeFolder(folder)) {
        if (fs::is_directory(folder, error))
            return; // Another copy of the program made it meanwhile.
        throw FileError(folder);
    }
    m_newFolders.push_back(folder);
}

void FileTransaction::forgetNewFolders()
{
    while (!m_newFolders.empty()) {
        m_disk.remove(m_newFolders.back());
        m_newFolders.pop_back();
    }
}

void FileTransaction::write(const Path& name, const QByteArray& bytes)
{
    if (!isNameOfFile(name, m_ending))
        throw std::invalid_argument("Not the name of a file of the folder: " + bytesOf(name).toStdString());

    const Path target = m_folder / name;
    fs::perms permissions = fs::perms::unknown;
    const Found found = inspect(target, bytes, permissions);
    if (found == Found::SameBytes)
        return;

    const Path staging = m_folder / stagingName;
    if (!m_staged) {
        // Fails too where a user's own file or folder has the name, which is then left as it is.
        if (!m_disk.makeFolder(staging))
            throw FileError(staging);
        m_staged = true;
    }
    if (!m_disk.create(staging / newFile(name), bytes, permissions))
        throw FileError(target);
    m_changes.push_back({name, found == Found::OldFile});
}

void FileTransaction::commit(const std::function<void()>& then)
{
    // The names of new folders go on disk before anything in them is counted on.
    for (const Path& folder : m_newFolders) {
        if (!m_disk.sync(folderOf(folder)))
            throw FileError(folder);
    }
    if (m_staged)
        moveIntoPlace();
    then();
    m_stage = Stage::Done;
    if (m_staged)
        m_disk.removeAll(m_folder / stagingName); // Should this fail, the next transaction or reader clears it away.
}

void FileTransaction::moveIntoPlace()
{
    const Path staging = m_folder / stagingName;
    const Path journal = staging / journalName;
    // However the disk orders the moves below, an old file stays at hand by its second name.
    for (const Change& change : m_changes) {
        if (change.replaces && !m_disk.keep(m_folder / change.name, staging / oldFile(change.name)))
            throw FileError(m_folder / change.name);
    }
    if (!m_disk.create(journal, journalOf(m_changes)) || !m_disk.sync(staging) || !m_disk.sync(m_folder))
        throw FileError(journal);
    m_stage = Stage::Journaled;

    for (const Change& change : m_changes) {
        if (!m_disk.move(staging / newFile(change.name), m_folder / change.name))
            throw FileError(m_folder / change.name);
    }
    // A move between two folders is on disk only once both folders are.
    if (!m_disk.sync(m_folder) || !m_disk.sync(staging))
        throw FileError(m_folder);

    // The one step after which the new files stand, once it is on disk. Put aside rather than removed, so that it can
    // come back without room on the disk.
    if (!m_disk.move(journal, staging / droppedName))
        throw FileError(journal);
    m_stage = Stage::Dropped;
    if (!m_disk.sync(staging))
        throw FileError(journal);
}

/// Whether the dropped journal is gone from the disk is not known, or what was to stand with the new files failed: the
/// journal comes back, so that the old files can be put back and the failure is what a power cut leaves too.
void FileTransaction::restoreJournal()
{
    const Path staging = m_folder / stagingName;
    if (!m_disk.move(staging / droppedName, staging / journalName) || !m_disk.sync(staging))
        throw FileError(staging);
}

RecoveredFolder::RecoveredFolder(Disk& disk, Path folder, const Path& ending)
    : m_lock(disk.lock(folder))
    , m_folder(std::move(folder))
{
    if (!m_lock)
        throw FileError(m_folder);
    try {
        recover(disk, m_folder, ending);
    } catch (const FileError&) {
        for (const auto& [name, replaces] : journalIn(m_folder / stagingName).value_or(std::vector<JournalEntry>()))
            m_unrecovered[name] = replaces;
    }
}

std::optional<Path> RecoveredFolder::file(const Path& name) const
{
    const auto entry = m_unrecovered.find(name);
    if (entry == m_unrecovered.end())
        return m_folder / name;
    if (!entry->second)
        return std::nullopt;
    const Path old = m_folder / stagingName / oldFile(name);
    return isPresent(old) ? old : m_folder / name;
}

FileReplacement::FileReplacement(Disk& disk, const Path& target, const QByteArray& bytes, Links links)
    : m_disk(disk)
    , m_target(links == Links::Followed ? followLinks(target) : target)
{
    discardDraft(m_disk, m_target);
    fs::perms permissions = fs::perms::unknown;
    const Found found = inspect(m_target, bytes, permissions);
    if (found == Found::SameBytes)
        return;

    const Path draft = draftOf(m_target);
    if (!m_disk.create(draft, bytes, permissions))
        throw FileError(m_target);
    m_draft = draft;
    m_replaces = found == Found::OldFile;
}

FileReplacement::~FileReplacement()
{
    if (!m_draft.empty())
        m_disk.remove(m_draft);
}

void FileReplacement::commit()
{
    if (m_draft.empty())
        return;
    const Path kept = keptOf(m_target);
    if (m_replaces && !m_disk.keep(m_target, kept))
        throw FileError(m_target);
    if (!m_disk.move(m_draft, m_target)) {
        if (m_replaces)
            m_disk.remove(kept);
        throw FileError(m_target);
    }
    m_draft.clear();
    if (!m_disk.sync(folderOf(m_target))) {
        // A power cut might yet take the new name: the old file is put back, as the failure says.
        if (m_replaces ? m_disk.move(kept, m_target) : m_disk.remove(m_target))
            m_disk.sync(folderOf(m_target));
        throw FileError(m_target);
    }
    if (m_replaces)
        m_disk.remove(kept); // Should this fail, the next replacement of the file clears it away.
}

void replaceFile(Disk& disk, const Path& target, const QByteArray& bytes, FileReplacement::Links links)
{
    FileReplacement(disk, target, bytes, links).commit();
}

void discardDraft(Disk& disk, const Path& target)
{
    // Should this fail, so does the next replacement, which cannot write them anew.
    for (const Path& left : {draftOf(target), keptOf(target)}) {
        if (isPresent(left))
            disk.remove(left);
    }
}
