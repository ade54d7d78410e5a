/*
 * Explains the conversion and runs it when the button is clicked. The outcome, good or bad, is
 * sent through reported, and the dialog then closes either way, so the status line of the main
 * window is where the user learns of a failure.
 */
#include "storage/convert_dialog.h"

#include "storage/old_slots.h"

Överför::Överför(QWidget& owner)
    : Dialog(&owner, "Överför", "Överför gamla .qva-karaktärer", 4440, 1575)
{
    body().label({.text = "För att kunna köra gamla (1.0) slots i denna version av Quorvalin måste de överföras. Detta "
                          "gör du genom att klicka på Överför nedan. De sparade karaktärernas namn letas då upp och en "
                          "fil skapas så att dessa kan öppnas som vanligt.",
                  .name = "Label1",
                  .width = 4215,
                  .height = 840,
                  .wraps = true});
    connect(&body().button("Command1", "Överför", {1440, 1080, 1455, 375}), &Button::clicked, this, [this] {
        SystemDisk disk;
        emit reported(convertOldSlots(disk) ? "Gamla slots överförda" : saveFailedStatus);
        accept();
    });
}
