#pragma once

#include "ui/form.h"

/// A bar under a percentage. Neither shows until the job is started.
class ProgressDisplay
{
public:
    ProgressDisplay(Form& dialog, int top);

    /// Paints at once, since a job does not return to the event loop.
    void show(int percent);

private:
    Place m_place;
    QWidget& m_bar;
    Label& m_percentage;
};
