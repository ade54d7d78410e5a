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

// A line for each file, and a last line that says the journal is whole.
const QByteArray journalEnd = "end";

QByteArray kindOf(bool replaces)
{
    return replaces ? "replace " : "create ";
}

QByteArray journalOf(const auto& changes)
{
    QByteArray text;
    for (const auto& change : changes)
        text += kindOf(change.replaces) + bytesOf(change.name) + '\n';
    return text + journalEnd + '\n';
}

/// What a transaction's journal names: a line for each file.
struct JournalEntry {
    Path name;
    bool replaces;
};

/// The entry of a line just as a transaction of the folder writes it: a kind, one blank, and the name of a file of the
/// folder.
std::optional<JournalEntry> entryOf(const QByteArray& line, const Path& ending)
{
    for (const bool replaces : {true, false}) {
        const QByteArray kind = kindOf(replaces);
        if (line.startsWith(kind)) {
            const Path name = pathFromBytes(line.sliced(kind.size()));
            return isNameOfFile(name, ending) ? std::optional<JournalEntry>({name, replaces}) : std::nullopt;
        }
    }
    return std::nullopt;
}

/// Whether the bytes can be the line that was being written when the program died or the power failed: the beginning
/// of a kind, of a name after it, or of the last line, which follows one entry at least.
bool beginsLine(const QByteArray& part, bool afterEntries)
{
    for (const bool replaces : {true, false}) {
        const QByteArray kind = kindOf(replaces);
        if (kind.startsWith(part))
            return true;
        if (part.startsWith(kind))
            return !part.contains('/') && !part.contains('\0');
    }
    return afterEntries && journalEnd.startsWith(part);
}

/// What the bytes of a journal, or of one put aside, are.
enum class Written {
    Whole,  ///< Just as a transaction of the folder wrote it, which may then have begun to move files.
    Begun,  ///< What the death of a transaction, or a power cut, can leave of one while it was written: nothing had
            ///< been moved yet.
    Foreign ///< What no transaction of the folder writes, such as a user's own file of that name.
};

struct Journal {
    Written written;
    std::vector<JournalEntry> entries; ///< Those of its finished lines.
};

Journal readJournal(const QByteArray& bytes, const Path& ending)
{
    // A power cut while it was written may leave the journal with its length on disk but not all of its bytes, which
    // then read as zero bytes at its end, or all through it.
    qsizetype length = bytes.size();
    while (length > 0 && bytes[length - 1] == '\0')
        --length;
    QByteArrayList lines = bytes.first(length).split('\n');
    const QByteArray last = lines.takeLast(); // Empty where the bytes end with a line.

    Journal journal{Written::Begun, {}};
    for (qsizetype number = 0; number < lines.size(); ++number) {
        const QByteArray& line = lines[number];
        if (line == journalEnd && !journal.entries.empty() && number + 1 == lines.size() && last.isEmpty()) {
            // No tear follows the last line: the length on disk is that of what was written.
            journal.written = length == bytes.size() ? Written::Whole : Written::Foreign;
            return journal;
        }
        const std::optional<JournalEntry> entry = entryOf(line, ending);
        if (!entry)
            return {Written::Foreign, {}};
        journal.entries.push_back(*entry);
    }
    if (!beginsLine(last, !journal.entries.empty()))
        journal.written = Written::Foreign;
    return journal;
}

/// The journal in the staging folder, if a file has that name. Throws FileError where that cannot be told, as of a
/// journal that cannot be read: a folder whose files may be half moved is never to be read as whole.
std::optional<Journal> journalIn(const Path& staging, const Path& ending)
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
    const std::optional<QByteArray> bytes = readFile(file, largestJournal);
    if (!bytes)
        throw FileError(file);
    return readJournal(*bytes, ending);
}

/// Whether a transaction of the folder, or the clearing away after one, can have left this in the staging folder,
/// having died at any step, or a power cut while it wrote its journal.
bool isLeftByTransaction(const Path& path, const Path& ending)
{
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    const QByteArray name = bytesOf(path.filename());
    if (name == bytesOf(journalName) || name == bytesOf(droppedName)) {
        const std::optional<QByteArray> bytes =
            fs::is_regular_file(status) ? readFile(path, largestJournal) : std::nullopt;
        return bytes && readJournal(*bytes, ending).written != Written::Foreign;
    }
    const bool kept = name.startsWith("old-");
    if (!kept && !name.startsWith("new-"))
        return false;
    // The second name of an old file is of the file itself, and so of a link where the folder held one.
    return (fs::is_regular_file(status) || (kept && fs::is_symlink(status)))
           && isNameOfFile(pathFromBytes(name.sliced(4)), ending);
}

/// What a transaction that died left in the staging folder.
struct Leftovers {
    /// The entries of its journal, where it had begun to move files.
    std::optional<std::vector<JournalEntry>> journal;
};

/// The staging folder as the program's transactions left it, or nothing where it is not theirs: a folder of its own,
/// not a link, that holds a journal that a transaction wrote whole, or else nothing that no transaction could have
/// left there. A user's own that merely looks like one is left as it is. Throws FileError as journalIn() does.
std::optional<Leftovers> leftoversIn(const Path& staging, const Path& ending)
{
    if (!isFolder(staging))
        return std::nullopt;
    // Whatever lies beside it, such as a desktop's note of how to show the folder, a whole journal is followed.
    if (const std::optional<Journal> journal = journalIn(staging, ending);
        journal && journal->written == Written::Whole)
        return Leftovers{journal->entries};
    std::error_code error;
    for (fs::directory_iterator entry(staging, error), end; !error && entry != end; entry.increment(error)) {
        if (!isLeftByTransaction(entry->path(), ending))
            return std::nullopt;
    }
    return error ? std::nullopt : std::optional<Leftovers>(Leftovers{});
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
    const std::optional<Leftovers> left = leftoversIn(staging, ending);
    if (!left)
        return; // Nothing, or a user's own.

    for (const auto& [name, replaced] : left->journal.value_or(std::vector<JournalEntry>())) {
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
    if (left->journal && (!disk.sync(folder) || !disk.remove(staging / journalName) || !disk.sync(staging)))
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
        if (const std::optional<Leftovers> left = leftoversIn(m_folder / stagingName, ending); left && left->journal) {
            for (const auto& [name, replaces] : *left->journal)
                m_unrecovered[name] = replaces;
        }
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
