#pragma once

#include "sheet/sheet.h"
#include "sheet/track_grid.h"

#include <QTimer>

/// A grid, and the box on the second page that says how many of its columns are open.
struct ConditionTrack {
    QString valueBox;
    TrackGrid::Design grid;
};

/// The three damage pages, which the palette's toggle slides open over the second page and shut again.
/// The first two are the same in both games. Nothing on them is saved.
class DamagePages : public QObject
{
    Q_OBJECT

public:
    /// Made after the sheet's pages, so that it lies above them, and owned by the palette.
    DamagePages(Sheet& sheet, Page& secondPage, Page& palette, const QList<ConditionTrack>& thirdPageTracks);

    /// The pages and the toggle.
    QList<QWidget*> windows() const { return {&m_upper, &m_lower, &m_side, &m_toggle}; }

    /// Hides or shows the toggle and, if they are open, the pages. A slide goes on unseen.
    void setInView(bool inView);

private:
    void addTrack(Page& page, const ConditionTrack& track);
    QTimer& addTimer(const QString& name, void (DamagePages::*onTick)());

    void startSlide(bool open);
    void openStep();
    void shutStep();
    void holdToggle();
    void endSlide();
    void setPagesVisible(bool visible);

    Page& m_conditions;
    Button& m_toggle;
    Page& m_upper;
    Page& m_lower;
    Page& m_side;
    QTimer& m_opening;
    QTimer& m_shutting;
    bool m_toggleHadFocus = false;
};
