/*
 * Lays out a page with two frames, a large one for notes and a small one for status, whose label
 * setStatus finds again by its name.
 */
#include "shell/notepad.h"

Scratch::Scratch(Desk& desk)
    : Page(desk, "Scratch", {15500, 50, 3195, 5580})
{
    setAccessibleName("Anteckningsblock");
    TextArea& notepad =
        frame("Anteckningsblock", {0, 0, 3135, 4455}, "Frame1").notes("Scratch", {120, 240, 2895, 4095});
    notepad.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frame("Status", {0, 4560, 3135, 975}, "Frame2")
        .label({.name = "Statusen", .width = 2895, .height = 615, .wraps = true});
}

void Scratch::setStatus(const QString& status)
{
    control<Label>("Statusen").setText(status);
}
