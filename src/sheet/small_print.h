#pragma once

#include "ui/form.h"

// The formulas that stand in small print beside the values that they give.

/// One centred line, level with the middle of the row at the caption's top.
void addSmallPrint(Form& form, const Form::Caption& caption);

/// The caption's text, underlined, over the denominator. A name gets 1 and 2 appended for the two.
void addFraction(Form& form, const Form::Caption& numerator, const QString& denominator);
