#pragma once

#include "base/disk.h"

#include <QStringList>

#include <limits>

/// The disk as a test has it: every step is done and noted, but a sync is only noted, as no power fails in a test.
/// Once stopped, every further step fails and changes nothing, as if the program had died after the last one done.
class TestDisk : public SystemDisk
{
public:
    /// Such as "move Kalle/.quorvalin/new-namn.qva Kalle/namn.qva".
    QStringList steps;

    void stopAfter(qsizetype stepCount) { m_stepsLeft = stepCount; }
    bool hasStopped() const { return m_stepsLeft < 0; }

    bool makeFolder(const Path& folder) override
    {
        return take("makeFolder", folder) && SystemDisk::makeFolder(folder);
    }
    bool create(const Path& file, const QByteArray& bytes, std::filesystem::perms permissions) override
    {
        return take("create", file) && SystemDisk::create(file, bytes, permissions);
    }
    bool sync(const Path& path) override { return take("sync", path) && isPresent(path); }
    bool move(const Path& from, const Path& to) override
    {
        return take("move", from, to) && SystemDisk::move(from, to);
    }
    bool remove(const Path& path) override { return take("remove", path) && SystemDisk::remove(path); }
    bool removeAll(const Path& folder) override { return take("removeAll", folder) && SystemDisk::removeAll(folder); }

private:
    bool take(const QString& step, const Path& path, const Path& other = {});

    qsizetype m_stepsLeft = std::numeric_limits<qsizetype>::max();
};
