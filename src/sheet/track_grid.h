#pragma once

#include "ui/form.h"

/// Rows of ten check boxes in a frame of their own, one row for each step of penalty.
class TrackGrid
{
public:
    struct Design {
        QString caption;
        QString frame;  ///< The frame's name.
        QString family; ///< The boxes are numbered row by row.
        int left = 0;
        int top = 120;
        int rows = 10;
        int rowsPerStep = 1; ///< 1 or 2; only the first row of a step is captioned.
        QList<int> labels;   ///< The numbers in the names of the steps' captions.
    };

    TrackGrid(Form& page, const Design& design);

    /// "1" to "10" open that many columns and close the rest, and an empty text opens all.
    /// Any other text changes nothing, and no text changes a tick.
    void setTrackColumns(const QString& value) const;

private:
    QList<QCheckBox*> m_boxes;
};

/// The grid "Blödningstakt", which follows no value.
void addBleedingRate(Form& page);
