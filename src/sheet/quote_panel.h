#pragma once

#include "ui/form.h"

class QRandomGenerator;

/// A frame with a random quote, captioned with who said it.
struct QuotePanel {
    Place frame;
    Place text;
    bool shrinksLongest = false; ///< For a panel too small to hold the longest quote in the usual font.
};

/// Draws a quote at once, and another whenever the page's caption "Utmattning" is clicked.
void addQuotePanel(Form& page, const QuotePanel& panel, QRandomGenerator& random);
