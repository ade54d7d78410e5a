#include "support/power_cut.h"

#include <QRandomGenerator>

namespace {

Path folderOf(Path path)
{
    path = path.lexically_normal();
    if (!path.has_filename()) // "a/b/"
        path = path.parent_path();
    return path.has_parent_path() ? path.parent_path() : Path(".");
}

Path asFolder(Path path)
{
    path = path.lexically_normal();
    if (!path.has_filename() && path.has_parent_path())
        path = path.parent_path();
    return path.empty() ? Path(".") : path;
}

/// The folder whose sync puts the step on disk.
Path holderOf(const Step& step)
{
    return folderOf(step.kind == Step::Keep || step.kind == Step::Move ? step.other : step.path);
}

/// The steps before the moment that no sync before it has put on disk.
std::vector<qsizetype> unsettled(const std::vector<Step>& steps, qsizetype moment)
{
    std::vector<qsizetype> open;
    for (qsizetype step = 0; step < moment; ++step) {
        if (steps[step].kind == Step::Sync)
            continue;
        const Path holder = holderOf(steps[step]);
        const auto synced = std::find_if(steps.begin() + step + 1, steps.begin() + moment, [&](const Step& later) {
            return later.kind == Step::Sync && asFolder(later.path) == holder;
        });
        if (synced == steps.begin() + moment)
            open.push_back(step);
    }
    return open;
}

} // namespace

std::vector<PowerCut> powerCuts(const std::vector<Step>& steps, int sample)
{
    std::vector<qsizetype> moments;
    for (qsizetype step = 0; step < qsizetype(steps.size()); ++step) {
        if (steps[step].kind == Step::Sync)
            moments.push_back(step);
    }
    moments.push_back(qsizetype(steps.size()));

    QRandomGenerator random(1229);
    std::vector<PowerCut> cuts;
    for (const qsizetype moment : moments) {
        const std::vector<qsizetype> open = unsettled(steps, moment);
        const auto cut = [&](const auto& isLost) {
            PowerCut made{moment, std::vector<bool>(moment, false)};
            for (qsizetype which = 0; which < qsizetype(open.size()); ++which)
                made.lost[open[which]] = isLost(which);
            cuts.push_back(std::move(made));
        };
        if (open.size() <= 10) {
            for (quint32 combination = 0; combination < 1U << open.size(); ++combination)
                cut([&](qsizetype which) { return (combination >> which & 1) != 0; });
            continue;
        }
        cut([](qsizetype) { return true; });
        cut([](qsizetype) { return false; });
        for (int drawn = 0; drawn < sample; ++drawn) {
            const double chance = std::array{0.05, 0.5, 0.95}[drawn % 3];
            cut([&](qsizetype) { return random.generateDouble() < chance; });
        }
    }
    return cuts;
}

/// A name that a step made: a folder, a file, or a second name.
std::optional<Path> madeName(const Step& step)
{
    switch (step.kind) {
    case Step::MakeFolder:
    case Step::Create:
        return step.path;
    case Step::Keep:
    case Step::Move:
        return step.other;
    default:
        return std::nullopt;
    }
}

void leave(const Snapshot& before, const std::vector<Step>& steps, const PowerCut& cut)
{
    restore(before);
    TestDisk disk;
    // A name that the disk lost takes nothing with it that was moved out from under it: a file that was made and then
    // moved elsewhere is where the move put it. So the steps that made a name are taken, and the name goes at the end.
    std::vector<Path> lostNames;
    for (qsizetype step = 0; step < cut.moment; ++step) {
        const std::optional<Path> name = madeName(steps[step]);
        const bool makesName = name && steps[step].kind != Step::Move;
        if (cut.lost[step] && !makesName)
            continue;
        disk.retake(steps[step]); // A step that needed one that was lost cannot be taken, and is not.
        if (cut.lost[step])
            lostNames.push_back(*name);
        else if (name)
            std::erase(lostNames, *name);
    }
    for (const Path& name : lostNames)
        disk.retake({Step::RemoveAll, name});
}
