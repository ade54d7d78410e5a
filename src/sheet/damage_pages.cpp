/*
 * Builds three pages of column grids and slides them open and shut by changing their widths on
 * timer ticks. A click on the toggle stops one timer and starts the other; each tick moves the
 * widths by a step, and the tick that reaches the end stops both timers and frees the toggle. The
 * widths are the only record of how far a slide has come, so one that is turned round goes on from
 * where it stands. The grids follow the boxes on the second page through their change signals.
 */
#include "sheet/damage_pages.h"

#include <algorithm>
#include <utility>

using namespace std::chrono_literals;

namespace {

// The slide's widths must stay multiples of this, because the tick methods test them with ==: 15
// steps make 6225 and 8 make 3320.
constexpr int step = 415;
constexpr int fullWidth = 15 * step;
constexpr int fullSideWidth = 8 * step;

void widen(Page& page, int twips)
{
    // Shutting narrows the side page on every tick, even once it has reached 0; the clamp holds it
    // there, so that shutStep's test for 0 keeps succeeding.
    page.setWidth(std::max(0, page.place().width + twips));
}

} // namespace

// Width 0 is the shut state that openStep starts from. The members are initialised in the order of
// their declaration, so m_upper exists when m_lower is placed below it.
DamagePages::DamagePages(Sheet& sheet, Page& secondPage, Page& palette, const QList<ConditionTrack>& thirdPageTracks)
    : QObject(&palette)
    , m_conditions(secondPage)
    , m_toggle(palette.control<Button>("Skade"))
    , m_upper(*new Page(sheet, sheet.prefix() + "DMG1", {0, secondPage.place().top, 0, 2970}))
    , m_lower(*new Page(sheet, sheet.prefix() + "DMG2", m_upper.below(0, 3015)))
    , m_side(*new Page(sheet, sheet.prefix() + "DMG3", {fullWidth, secondPage.place().top, 0, 5865}))
    , m_opening(addTimer("T1", &DamagePages::openStep))
    , m_shutting(addTimer("T2", &DamagePages::shutStep))
{
    setPagesVisible(false);
    int number = 0;
    for (Page* page : {&m_upper, &m_lower, &m_side})
        page->setAccessibleName(QString("Skadekolumner, sida %1").arg(++number));

    addTrack(m_upper,
             {"TraumaText",
              {.caption = "Trauma", .frame = "Frame1", .family = "T", .labels = {2, 1, 3, 4, 5, 6, 7, 15, 16, 19}}});
    addTrack(m_upper, {"SmärtaText",
                       {.caption = "Smärta",
                        .frame = "Frame2",
                        .family = "S",
                        .left = 3120,
                        .labels = {20, 18, 17, 14, 13, 12, 11, 10, 9, 8}}});
    addBleedingRate(m_lower);
    addTrack(m_lower, {"BlodText",
                       {.caption = "Blodförlust",
                        .frame = "Frame2",
                        .family = "F",
                        .left = 3120,
                        .labels = {4, 5, 6, 14, 13, 12, 11, 10, 9, 8}}});
    for (const ConditionTrack& track : thirdPageTracks)
        addTrack(m_side, track);

    connect(&m_toggle, &Button::toggled, this, &DamagePages::startSlide);
}

void DamagePages::setInView(bool inView)
{
    // The toggle is already unchecked while a slide shuts, so coming back into view in the middle
    // of one leaves the pages hidden.
    setPagesVisible(inView && m_toggle.isChecked());
    m_toggle.setVisible(inView);
}

void DamagePages::addTrack(Page& page, const ConditionTrack& track)
{
    // The lambda owns the grid, and the page is the connection's context, so the grid goes when
    // the page does.
    connect(&m_conditions.control(track.valueBox), &TextBox::changed, &page,
            [grid = TrackGrid(page, track.grid)](const QString& value) { grid.setTrackColumns(value); });
}

QTimer& DamagePages::addTimer(const QString& name, void (DamagePages::*onTick)())
{
    auto* timer = new QTimer(this);
    timer->setObjectName(name);
    timer->setInterval(1ms);
    connect(timer, &QTimer::timeout, this, onTick);
    return *timer;
}

// The toggle is held only from the first tick, so a quick second click can still turn a slide round.
void DamagePages::startSlide(bool open)
{
    (open ? m_shutting : m_opening).stop();
    (open ? m_opening : m_shutting).start();
    // Only opening shows the pages here. When shutting they must stay visible until their width is
    // 0, so shutStep hides them.
    if (open)
        setPagesVisible(true);
}

void DamagePages::openStep()
{
    holdToggle();
    if (m_upper.place().width < fullWidth) {
        widen(m_upper, step);
        widen(m_lower, step);
    }
    // This sees the width just set above, so the side page takes its first step in the 15th tick
    // and its eighth and last in the 22nd.
    if (m_upper.place().width == fullWidth && m_side.place().width < fullSideWidth)
        widen(m_side, step);
    if (m_side.place().width == fullSideWidth)
        endSlide();
}

void DamagePages::shutStep()
{
    holdToggle();
    widen(m_side, -step);
    // If the slide was turned before the side page had opened, this holds at once and the other
    // two narrow from the first tick.
    if (m_side.place().width == 0) {
        widen(m_upper, -step);
        widen(m_lower, -step);
    }
    if (m_upper.place().width == 0) {
        setPagesVisible(false);
        endSlide();
    }
}

void DamagePages::holdToggle()
{
    // Disabling it would pass the focus on, and the keyboard could not slide the pages back.
    if (m_toggle.hasFocus()) {
        // Runs on every tick, but only the first can find the focus here, so the flag is set and
        // never cleared by a later tick.
        m_toggleHadFocus = true;
        m_toggle.clearFocus();
    }
    m_toggle.setEnabled(false);
}

void DamagePages::endSlide()
{
    m_opening.stop();
    m_shutting.stop();
    m_toggle.setEnabled(true);
    const bool focusIsFree = m_toggle.window()->focusWidget() == nullptr;
    // The exchange stands first so that the flag is cleared for the next slide even when the focus
    // is not given back, because another control has taken it or the toggle is out of view.
    if (std::exchange(m_toggleHadFocus, false) && focusIsFree && m_toggle.isVisible())
        m_toggle.setFocus();
}

void DamagePages::setPagesVisible(bool visible)
{
    for (Page* page : {&m_upper, &m_lower, &m_side})
        page->setVisible(visible);
}
