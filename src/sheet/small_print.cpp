/*
 * Sets formulas as tiny centred labels little more than half a row high, so that the two lines of
 * a fraction fit in one row.
 */
#include "sheet/small_print.h"

namespace {

constexpr int halfRow = rowPitch / 2;

// The caption is taken by value, so the shift and the font stay with this one line.
void addLine(Form& form, Form::Caption caption, int drop, bool underlined)
{
    caption.top += drop;
    // One pixel more than half a row, so the upper line of a fraction overlaps the lower by that
    // pixel.
    caption.height = halfRow + twipsPerPixel;
    caption.align = Centred;
    caption.font = sansFont(5.25);
    caption.font->setUnderline(underlined);
    form.label(caption);
}

} // namespace

void addSmallPrint(Form& form, const Form::Caption& caption)
{
    addLine(form, caption, 45, false);
}

void addFraction(Form& form, const Form::Caption& numerator, const QString& denominator)
{
    Form::Caption line = numerator;
    const auto nameOf = [&](int number) {
        // A nameless caption stays nameless in both lines, instead of becoming a bare number.
        return numerator.name.isEmpty() ? QString() : numbered(numerator.name, number);
    };

    line.name = nameOf(1);
    addLine(form, line, 0, true);
    line.name = nameOf(2);
    line.text = denominator;
    addLine(form, line, halfRow, false);
}
