#include "support/test_disk.h"

#include <QFile>

namespace {

const char* const names[] = {"makeFolder", "create", "keep", "sync", "move", "remove", "removeAll"};

} // namespace

bool TestDisk::take(const Step& step)
{
    if (m_stepsLeft-- <= 0) {
        m_stepsLeft = -1;
        return false;
    }
    if (m_failing < 0 && m_fills && step.kind == Step::Create)
        return false;
    if (std::exchange(m_failing, m_failing - 1) == 0)
        return false;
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
