/*
 * Fills a frame with one row per pace from a local table. A row's position in the table decides
 * its height on the frame and its tooltip, and whether it has a denominator decides if its formula
 * is printed as a fraction or as a single line.
 */
#include "sheet/movement_rows.h"

#include "sheet/small_print.h"

void addMovementRows(Frame& frame, int boxWidth, int formulaLeft, const QStringList& tips)
{
    const struct {
        Form::Caption caption;
        QString name;
        QString formula;
        QString denominator;
    } paces[] = {
        {{.text = "FÖR", .width = 540, .align = Centred}, "För", "RÖR+TÅL+10", "4"},
        {{.text = "Språng"}, "Språng", "FÖRx2"},
        {{.text = "Spurt", .left = 165}, "Spurt", "FÖRx3"},
    };

    int row = 0;
    // Copied, not referenced, because the loop completes the caption of a table that is const.
    for (auto [caption, name, formula, denominator] : paces) {
        // Read before the row is raised, since tips count from 0 and rows from 1. A missing tip
        // becomes an empty text, so the default empty list works.
        const QString tip = tips.value(row);
        const int top = rowPitch * ++row;
        caption.name = name + "Label";
        caption.top = top;
        caption.tip = tip;
        frame.label(caption);
        frame.box({.name = name + "Text",
                   .spoken = caption.text,
                   .left = 720,
                   .top = top,
                   .width = boxWidth,
                   .limit = 5,
                   .align = Centred,
                   .tip = tip});
        // The box ends at 720 + boxWidth, so the unit stands 105 to its right at any width.
        frame.label({.text = "m/r", .name = numbered("mr", row), .left = 825 + boxWidth, .top = top, .tip = tip});

        const Form::Caption print{
            .text = formula, .name = name + "Formel", .left = formulaLeft, .top = top, .width = 705, .tip = tip};
        if (denominator.isEmpty())
            addSmallPrint(frame, print);
        else
            addFraction(frame, print, denominator);
    }
}
