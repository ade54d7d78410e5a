/*
 * Counts down at each disk step and decides whether it is done, fails alone or finds the disk
 * stopped. Only a step let through is noted, in words and in full, so that it can be taken again
 * later without being counted. One-byte messages over a socket bring two processes to the same
 * lock in a known order.
 */
#include "support/test_disk.h"

#include <QFile>

#include <cerrno>

#include <sys/socket.h>
#include <unistd.h>

namespace {

// Indexed by Step::Kind, so the order must be that of the enum.
const char* const names[] = {"makeFolder", "create", "keep", "sync", "move", "remove", "removeAll"};

} // namespace

bool TestDisk::take(const Step& step)
{
    // After stopAfter(2) the third step finds 0 and fails; the count then stays at -1, which
    // hasStopped() looks for.
    if (m_stepsLeft-- <= 0) {
        m_stepsLeft = -1;
        return false;
    }
    // The count is below zero once the failing step has gone by, so only later creates are refused
    // here.
    if (m_failing < 0 && m_fills && step.kind == Step::Create)
        return false;
    // failAt(1) lets step 0 by and fails the next, which finds 0; the default of -1 only moves
    // further away.
    if (std::exchange(m_failing, m_failing - 1) == 0) {
        failed = step;
        return false;
    }
    QStringList words{names[step.kind], QFile::decodeName(step.path.c_str())};
    if (!step.other.empty())
        words << QFile::decodeName(step.other.c_str());
    steps << words.join(' ');
    taken.push_back(step);
    return true;
}

bool TestDisk::retake(const Step& step)
{
    switch (step.kind) {
    case Step::MakeFolder:
        return SystemDisk::makeFolder(step.path);
    case Step::Create:
        return SystemDisk::create(step.path, step.bytes, step.permissions);
    case Step::Keep:
        return SystemDisk::keep(step.path, step.other);
    case Step::Sync:
        return true;
    case Step::Move:
        return SystemDisk::move(step.path, step.other);
    case Step::Remove:
        return SystemDisk::remove(step.path);
    case Step::RemoveAll:
        return SystemDisk::removeAll(step.path);
    }
    return false;
}

bool TurnTakingDisk::hear()
{
    char said = 0;
    ssize_t got = 0;
    do {
        got = ::read(m_socket, &said, 1);
    } while (got < 0 && errno == EINTR);
    return got == 1;
}

void TurnTakingDisk::tell(char what)
{
    (void)!::send(m_socket, &what, 1, MSG_NOSIGNAL); // An other that has ended hears nothing, and this goes on.
}

std::optional<FolderLock> TurnTakingDisk::lock(const Path& folder)
{
    // Tried once without waiting, to know whether the other holds it.
    std::optional<FolderLock> held = SystemDisk(std::chrono::milliseconds(0)).lock(folder);
    if (!held) {
        if (!std::exchange(waited, true))
            tell('w');
        held = TestDisk::lock(folder);
    }
    // If the other end closes instead of answering, hear() returns false and the lock is still
    // handed over.
    if (held && m_turn == Turn::First && !std::exchange(m_hasHeld, true)) {
        tell('h');
        heardWaiting = hear();
    }
    return held;
}
