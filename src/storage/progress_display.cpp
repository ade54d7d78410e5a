/*
 * Shows a job's progress as a bar that widens with the percentage, and a red number at the same
 * height. The place is kept in twips and only its width changes; show() turns it into pixels on
 * each call.
 */
#include "storage/progress_display.h"

#include <algorithm>

ProgressDisplay::ProgressDisplay(Form& dialog, int top)
    : m_place{120, top, twipsPerPixel, 135}
    , m_bar(dialog.add<QWidget>("Progress", {}, m_place))
    , m_percentage(dialog.label({.name = "Procent",
                                 .top = top,
                                 .width = 1995,
                                 .height = m_place.height,
                                 .align = Centred,
                                 .font = serifFont(6)}))
{
    m_bar.setBackgroundRole(QPalette::Mid);
    m_bar.setAutoFillBackground(true);
    m_bar.hide();

    QPalette red;
    red.setColor(QPalette::WindowText, Qt::red);
    m_percentage.setPalette(red);
}

void ProgressDisplay::show(int percent)
{
    // 50 percent gives 1000 twips and 100 gives 2000. At 0 the bar is still one pixel wide.
    m_place.width = std::max(twipsPerPixel, 20 * percent);
    m_bar.setGeometry(toPixels(m_place));
    m_bar.show();
    m_percentage.setText(QString::number(percent) + '%');
    m_percentage.repaint();
}
