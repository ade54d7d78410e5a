/*
 * Lays out the equipment page, a tall and narrow one placed 30 to the right of the page it is
 * given and level with its top. The table of items comes first, and three totals stand in the same
 * frame below it.
 */
#include "qelmark/pages.h"

#include "qelmark/tables.h"

namespace qelmark {

QelSheet5::QelSheet5(Sheet& sheet, const Page& beside)
    : Page(sheet, "QelSheet5", {beside.place().right() + 30, beside.place().top, 2580, 9540})
{
    // clang-format off
    Frame& equipment = frame("Utrustning", {0, 120, 2535, 9375}, "Frame1");
    equipment.table(equipmentRows, {
        {.heading = "Utrustning", .family = "Utr", .label = "UtrustningLabel", .width = 1695},
        {.heading = "Vikt", .family = "Vikt", .label = "ViktLabel", .left = 1920, .width = 495, .limit = 5,
         .align = Centred},
    });
    // clang-format on

    // The three totals read as a sum.
    const auto addTotal = [&equipment](const QString& name, const QString& sign, int top, int limit,
                                       const QString& tip) {
        equipment.label({.text = name + ' ' + sign,
                         .name = name + "Label",
                         .left = 480,
                         .top = top,
                         .width = 1335,
                         .align = Right});
        // The box has the bare name, without a row number, as the export's {Belastning} expects.
        equipment.box({.name = name,
                       .spoken = name,
                       .left = 1920,
                       .top = top,
                       .width = 495,
                       .limit = limit,
                       .align = Centred,
                       .tip = tip});
    };
    // The lines are 240 apart. A load of 30 less a capacity of 40 would read as -10, which is not
    // overloaded.
    addTotal("Belastning", "=", 8640, 6, "Totala vikten av rollspersonens utrustning");
    addTotal("Bärförmåga", "-", 8880, 4, "Rollpersonens bärförmåga");
    addTotal("Överbelastning", "=", 9120, 6, "Ett negativt värde betyder att du inte är överbelastad.");
}

} // namespace qelmark
