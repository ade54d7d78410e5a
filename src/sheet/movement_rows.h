#pragma once

#include "ui/form.h"

/// Walking, running and sprinting: a row each with caption, box, unit and formula, and optionally a tooltip.
void addMovementRows(Frame& frame, int boxWidth, int formulaLeft, const QStringList& tips = {});
