/*
 * Builds a frame with a wrapped label and fills both from a randomly drawn quote, at once and
 * again on each click of the page's UtmLabel, which must therefore exist before the call.
 */
#include "sheet/quote_panel.h"

#include "sheet/quotes.h"

#include <QRandomGenerator>

void addQuotePanel(Form& page, const QuotePanel& panel, QRandomGenerator& random)
{
    Frame& frame = page.frame("Citat", panel.frame, "Frame2");
    Label& label = frame.label({.name = "Citat",
                                .left = panel.text.left,
                                .top = panel.text.top,
                                .width = panel.text.width,
                                .height = panel.text.height,
                                .align = Centred,
                                .wraps = true});

    // The connection keeps this after the function returns: the flag is copied, but the generator
    // is only referred to and must outlive the frame.
    const auto draw = [&frame, &label, &random, shrinks = panel.shrinksLongest] {
        constexpr int longestUsual = 75;
        // The bound is exclusive, so every index drawn is valid as long as the table is not empty.
        const Quote& quote = quotes().at(random.bounded(quotes().size()));
        // Both cases set a font, since the previous quote may have left the small one.
        if (shrinks)
            label.setFont(quote.text.size() > longestUsual ? serifFont(7) : sansFont(8));
        label.setText(quote.text);
        frame.setCaption(quote.attribution);
    };
    draw();
    QObject::connect(&page.control<Label>("UtmLabel"), &Label::clicked, &frame, draw);
}
