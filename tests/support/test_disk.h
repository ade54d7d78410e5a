#pragma once

#include "base/disk.h"

#include <QStringList>

#include <chrono>
#include <limits>
#include <vector>

/// A step that changed the disk, with all that it takes to take it again.
struct Step {
    enum Kind { MakeFolder, Create, Keep, Sync, Move, Remove, RemoveAll };

    Kind kind;
    Path path;
    Path other = {}; ///< The second name, of Keep and Move.
    QByteArray bytes = {};
    std::filesystem::perms permissions = std::filesystem::perms::unknown;
};

/// The disk as a test has it: every step is done and noted, but a sync is only noted, as no power fails in a test.
/// Once stopped, every further step fails and changes nothing, as if the program had died after the last one done.
class TestDisk : public SystemDisk
{
public:
    using SystemDisk::SystemDisk;

    /// Such as "move Kalle/.quorvalin/new-namn.qva Kalle/namn.qva".
    QStringList steps;
    std::vector<Step> taken;
    /// As a memory stick's disk does, or one that lets no one link to another's files.
    bool refusesHardLinks = false;

    void stopAfter(qsizetype stepCount) { m_stepsLeft = stepCount; }
    bool hasStopped() const { return m_stepsLeft < 0; }
    /// The step of this number, counted from 0, fails and changes nothing; those after it are taken as usual.
    void failAt(qsizetype step) { m_failing = step; }
    /// The same, and from then on the disk is full: no file can be created.
    void fillAt(qsizetype step)
    {
        m_failing = step;
        m_fills = true;
    }

    /// The step that failAt() or fillAt() made fail, once it has.
    std::optional<Step> failed;

    /// Takes the step again, on the disk as it is now.
    bool retake(const Step& step);

    bool makeFolder(const Path& folder) override
    {
        return take({Step::MakeFolder, folder}) && SystemDisk::makeFolder(folder);
    }
    bool create(const Path& file, const QByteArray& bytes, std::filesystem::perms permissions) override
    {
        return take({Step::Create, file, {}, bytes, permissions}) && SystemDisk::create(file, bytes, permissions);
    }
    bool keep(const Path& file, const Path& second) override
    {
        return take({Step::Keep, file, second}) && SystemDisk::keep(file, second);
    }
    bool sync(const Path& folder) override { return take({Step::Sync, folder}) && isPresent(folder); }
    bool move(const Path& from, const Path& to) override
    {
        return take({Step::Move, from, to}) && SystemDisk::move(from, to);
    }
    bool remove(const Path& path) override { return take({Step::Remove, path}) && SystemDisk::remove(path); }
    bool removeAll(const Path& folder) override
    {
        return take({Step::RemoveAll, folder}) && SystemDisk::removeAll(folder);
    }

protected:
    bool hardLink(const Path& file, const Path& second) override
    {
        return !refusesHardLinks && SystemDisk::hardLink(file, second);
    }
    bool flush(int) override { return true; }

private:
    bool take(const Step& step);

    qsizetype m_stepsLeft = std::numeric_limits<qsizetype>::max();
    qsizetype m_failing = -1;
    bool m_fills = false;
};

/// Longer than any save takes, on however busy a machine: a test in which one process waits for another's save waits
/// until it ends, and judges by what the two tell each other, never by the clock. The program's own patience, which
/// gives up, has a test of its own.
inline constexpr std::chrono::milliseconds beyondAnySave = std::chrono::hours(1);

/// The disk of one of two processes that take turns with a folder, each telling the other through its end of a socket
/// pair how far it is. It waits for the folder beyond any save, and says so once it finds the other holding it. The one
/// whose turn is first says so too once it holds the folder, and keeps it until it hears that the other waits for it.
class TurnTakingDisk : public TestDisk
{
public:
    enum class Turn { First, Second };

    TurnTakingDisk(Turn turn, int socket)
        : TestDisk(beyondAnySave)
        , m_turn(turn)
        , m_socket(socket)
    {
    }

    bool waited = false;       ///< It found the other holding the folder.
    bool heardWaiting = false; ///< Its turn first, it heard that the other waits.

    /// Until the other says something, or ends. Whether it said something.
    bool hear();

    std::optional<FolderLock> lock(const Path& folder) override;

private:
    void tell(char what);

    Turn m_turn;
    int m_socket;
    bool m_hasHeld = false;
};
