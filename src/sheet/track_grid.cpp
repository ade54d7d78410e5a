/*
 * Builds frames of check boxes in rows of ten, and opens or closes their columns. The constructor
 * and addBleedingRate go the same way: addFrame sizes the frame by its rows, addBoxes fills it row
 * by row, and addCaption labels each step. The constructor keeps the list of boxes, because
 * setTrackColumns tells a box's column from its place in it.
 */
#include "sheet/track_grid.h"

#include <array>

namespace {

constexpr int columns = 10;
using Lefts = std::array<int, columns>;

Frame& addFrame(Form& page, const TrackGrid::Design& design)
{
    return page.frame(design.caption, {design.left, design.top, 3015, 375 + rowPitch * design.rows}, design.frame);
}

/// A screen reader calls a box by its grid, the caption of its row and its column.
QList<QCheckBox*> addBoxes(Frame& frame, const TrackGrid::Design& design, const Lefts& lefts,
                           const QStringList& rowCaptions)
{
    QList<QCheckBox*> boxes;
    for (int row = 1; row <= design.rows; ++row) {
        for (int column = 1; column <= columns; ++column) {
            // Numbers run on from row to row: row 2, column 3 is 10 * 1 + 3 = 13. The list grows
            // in the same order, so that box has index 12.
            const QString name = numbered(design.family, columns * (row - 1) + column);
            const QString spoken =
                QString("%1, %2, kolumn %3").arg(design.caption, rowCaptions.at(row - 1)).arg(column);
            boxes << &frame.add<QCheckBox>(name, spoken, {lefts.at(column - 1), rowPitch * row, 195, 255});
        }
    }
    return boxes;
}

Label& addCaption(Frame& frame, const TrackGrid::Design& design, int step, Form::Caption caption)
{
    if (step < design.labels.size())
        caption.name = numbered("Label", design.labels[step]);
    // With two rows to a step, step 2 begins at row 1 + 2 * 2 = 5.
    caption.top = rowPitch * (1 + step * design.rowsPerStep);
    Label& label = frame.label(caption);
    label.setContentsMargins(0, 2, 0, 0); // Level with the boxes, which stand in the middle of taller places.
    return label;
}

} // namespace

TrackGrid::TrackGrid(Form& page, const Design& design)
{
    QStringList penalties;
    QStringList rowCaptions; // The second row of a step has no caption of its own, and is called by its step.
    // Ten rows at two to a step give steps 0 to 4. addBoxes looks up a caption for each row, so
    // rowCaptions must not be shorter than design.rows.
    for (int step = 0; step * design.rowsPerStep < design.rows; ++step) {
        const QString penalty = step == 0 ? "0" : QString("Ob%1T6").arg(step);
        penalties << penalty;
        rowCaptions << penalty;
        if (design.rowsPerStep == 2)
            rowCaptions << penalty + ", andra raden";
    }

    Frame& frame = addFrame(page, design);
    m_boxes = addBoxes(frame, design, {600, 840, 1080, 1320, 1560, 1800, 2040, 2280, 2520, 2760}, rowCaptions);
    for (int step = 0; step < penalties.size(); ++step)
        addCaption(frame, design, step, {.text = penalties.at(step), .left = 45, .width = 540, .align = Right});
}

void TrackGrid::setTrackColumns(const QString& value) const
{
    // Text that is no number becomes 0, which the range test below turns away.
    const int open = value.isEmpty() ? columns : value.toInt();
    const bool exact = value.isEmpty() || value == QString::number(open); // Not "05" or " 5".
    if (!exact || open < 1 || open > columns)
        return;
    // With 3 columns open, index 12 is enabled since 12 % 10 = 2, and index 13 is disabled.
    for (qsizetype box = 0; box < m_boxes.size(); ++box)
        m_boxes[box]->setEnabled(box % columns < open);
}

void addBleedingRate(Form& page)
{
    const TrackGrid::Design design{
        .caption = "Blödningstakt", .frame = "Frame3", .family = "B", .labels = {21, 20, 19, 18, 17, 16, 15, 1, 2, 3}};
    QStringList rates = {"+1/min"};
    for (int step = 1; step < design.rows; ++step)
        rates << QString("+%1/runda").arg(step);

    Frame& frame = addFrame(page, design);
    const Lefts lefts = {45, 255, 470, 670, 885, 1100, 1300, 1510, 1720, 1930};
    // Index 9 is the last box of the first row, the one for 10 per minute.
    QCheckBox* tenth = addBoxes(frame, design, lefts, rates).at(columns - 1);
    tenth->setToolTip("Normalt sett får man +1/runda vid 10 i blödningstakt. Därför bör denna ruta inaktiveras, vilket "
                      "görs genom att dubbelklicka på texten berdvid.");

    const Label& perMinute = addCaption(frame, design, 0, {.text = rates.first(), .left = 2160, .width = 540});
    QObject::connect(&perMinute, &Label::doubleClicked, tenth, [tenth] { tenth->setEnabled(false); });
    for (int step = 1; step < design.rows; ++step)
        addCaption(frame, design, step, {.text = rates.at(step), .left = 2160, .width = 660});
}
