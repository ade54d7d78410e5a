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

bool syncedBetween(const std::vector<Step>& steps, qsizetype step, qsizetype moment, const Path& folder)
{
    return std::any_of(steps.begin() + step + 1, steps.begin() + moment,
                       [&](const Step& later) { return later.kind == Step::Sync && asFolder(later.path) == folder; });
}

/// What the disk may have kept of the step by the moment, the first for sure once all its folders are synced.
std::vector<Kept> mayHaveKept(const std::vector<Step>& steps, qsizetype step, qsizetype moment)
{
    const Step& taken = steps[step];
    if (taken.kind == Step::Sync)
        return {Kept::Whole};
    const Path made = folderOf(taken.kind == Step::Keep || taken.kind == Step::Move ? taken.other : taken.path);
    const bool madeSynced = syncedBetween(steps, step, moment, made);
    if (taken.kind == Step::Create && step + 1 == moment) // Its bytes were not yet all on disk.
        return {Kept::Whole, Kept::Nothing, Kept::Empty, Kept::FirstHalf, Kept::ZeroTail, Kept::Zeros};
    if (taken.kind != Step::Move || folderOf(taken.path) == made)
        return madeSynced ? std::vector{Kept::Whole} : std::vector{Kept::Whole, Kept::Nothing};

    const bool leftSynced = syncedBetween(steps, step, moment, folderOf(taken.path));
    std::vector<Kept> kept{Kept::Whole};
    if (!madeSynced || !leftSynced)
        kept.push_back(Kept::Nothing);
    if (!leftSynced)
        kept.push_back(Kept::BothNames);
    if (!madeSynced)
        kept.push_back(Kept::NeitherName);
    return kept;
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
        // The steps that the disk may not have kept whole, and what it may have kept of each instead.
        std::vector<std::pair<qsizetype, std::vector<Kept>>> open;
        double combinations = 1;
        for (qsizetype step = 0; step < moment; ++step) {
            std::vector<Kept> kept = mayHaveKept(steps, step, moment);
            if (kept.size() > 1) {
                combinations *= double(kept.size());
                open.emplace_back(step, std::move(kept));
            }
        }
        const auto cut = [&](const auto& choose) {
            PowerCut made{moment, std::vector<Kept>(moment, Kept::Whole)};
            for (qsizetype which = 0; which < qsizetype(open.size()); ++which)
                made.kept[open[which].first] = choose(which, open[which].second);
            cuts.push_back(std::move(made));
        };
        if (combinations <= 1024) {
            for (qsizetype combination = 0; combination < qsizetype(combinations); ++combination) {
                qsizetype rest = combination;
                cut([&](qsizetype, const std::vector<Kept>& kept) {
                    const Kept chosen = kept[rest % qsizetype(kept.size())];
                    rest /= qsizetype(kept.size());
                    return chosen;
                });
            }
            continue;
        }
        cut([](qsizetype, const std::vector<Kept>&) { return Kept::Nothing; });
        cut([](qsizetype, const std::vector<Kept>&) { return Kept::Whole; });
        for (int drawn = 0; drawn < sample; ++drawn) {
            const double chance = std::array{0.05, 0.5, 0.95}[drawn % 3];
            cut([&](qsizetype, const std::vector<Kept>& kept) {
                return random.generateDouble() < chance ? kept[1 + random.bounded(qsizetype(kept.size()) - 1)]
                                                        : Kept::Whole;
            });
        }
    }
    return cuts;
}

namespace {

/// What a create that the power cut while it wrote left in the file.
QByteArray torn(const QByteArray& bytes, Kept kept)
{
    const qsizetype half = bytes.size() / 2;
    switch (kept) {
    case Kept::FirstHalf:
        return bytes.first(half);
    case Kept::ZeroTail:
        return bytes.first(half) + QByteArray(bytes.size() - half, '\0');
    case Kept::Zeros:
        return QByteArray(bytes.size(), '\0');
    default:
        return {};
    }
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

} // namespace

void leave(const Snapshot& before, const std::vector<Step>& steps, const PowerCut& cut)
{
    restore(before);
    TestDisk disk;
    // A name that the disk lost takes nothing with it that was moved out from under it: a file that was made and then
    // moved elsewhere is where the move put it. So the steps that made a name are taken, and the name goes at the end.
    std::vector<Path> lostNames;
    for (qsizetype step = 0; step < cut.moment; ++step) {
        const Step& taken = steps[step];
        const std::optional<Path> name = madeName(taken);
        switch (cut.kept[step]) {
        case Kept::Whole:
            disk.retake(taken); // A step that needed one that was lost cannot be taken, and is not.
            if (name)
                std::erase(lostNames, *name);
            break;
        case Kept::Nothing:
            if (name && taken.kind != Step::Move) {
                disk.retake(taken);
                lostNames.push_back(*name);
            }
            break;
        case Kept::BothNames:
            if (isPresent(taken.path)) {
                disk.retake({Step::Remove, taken.other});
                disk.retake({Step::Keep, taken.path, taken.other});
                std::erase(lostNames, taken.other);
            }
            break;
        case Kept::NeitherName:
            disk.retake({Step::Remove, taken.path});
            break;
        case Kept::Empty:
        case Kept::FirstHalf:
        case Kept::ZeroTail:
        case Kept::Zeros:
            disk.retake({Step::Create, taken.path, {}, torn(taken.bytes, cut.kept[step]), taken.permissions});
            break;
        }
    }
    for (const Path& name : lostNames)
        disk.retake({Step::RemoveAll, name});
}

QString describe(const PowerCut& cut, const std::vector<Step>& steps)
{
    static const char* const kept[] = {
        "whole",       "lost",    "both names of",      "neither name of",
        "no bytes of", "half of", "half then zeros of", "zeros for",
    };
    QStringList notWhole;
    for (qsizetype step = 0; step < cut.moment; ++step) {
        if (cut.kept[step] == Kept::Whole)
            continue;
        QString what = QFile::decodeName(steps[step].path.c_str());
        if (!steps[step].other.empty())
            what += '>' + QFile::decodeName(steps[step].other.c_str());
        notWhole << QString("%1 %2").arg(kept[int(cut.kept[step])], what);
    }
    return QString("cut after %1 of %2 steps, %3")
        .arg(cut.moment)
        .arg(steps.size())
        .arg(notWhole.isEmpty() ? "all kept" : notWhole.join(", "));
}
