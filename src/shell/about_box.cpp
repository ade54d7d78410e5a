/*
 * Builds a dialog in which a text that cannot be edited drifts upwards through a frame. The text
 * is a child of the frame, which cuts off what lies outside it, so moving the text is all the
 * scrolling there is. A repeating timer does this, and puts the text back below the frame once it
 * has passed out at the top.
 */
#include "shell/about_box.h"

#include "base/version.h"

using namespace std::chrono_literals;

namespace {

constexpr char credits[] = "Vyr och Qelmark 2 ges ut av Tärnhöjd spel.\r\n"
                           "\r\n"
                           "Quorvalin är ett rollformulär som räknar åt dig. Det håller\r\n"
                           "reda på värden, skador och utrustning, och sparar din\r\n"
                           "rollperson till nästa spelkväll och alla kvällar därefter.\r\n"
                           "\r\n"
                           "Tack till Grävlingen, Mossa och Tant Orm, som kom med\r\n"
                           "förslag, provade varje tidig version och hittade fel på\r\n"
                           "ställen där det inte ens fanns någon kod.\r\n"
                           "Tack för alla citat och goda spelkvällar till Fumlan,\r\n"
                           "Lyktan, Bryn-Bertil, Norrpil, Kopparn, Nollan, Sotis,\r\n"
                           "Vitmåra, Dunkel-Dag, Trastungen, Pilkvist och Ugglemor.\r\n"
                           "Tack till Tärnhöjd spel för två världar att gå vilse i, och\r\n"
                           "för att det här programmet fick lov att bli till.\r\n"
                           "Och tack till dig som borde ha stått här men blev glömd.\r\n"
                           "Det berodde på ett fummel och inte på illvilja.\r\n"
                           "\r\n"
                           "Däremot riktas inget som helst tack till Kanel-Knut, som\r\n"
                           "åt upp den sista bullen medan vi andra slogs mot draken.\r\n"
                           "Vi har inte glömt, Knut. Det står på ditt formulär.\r\n"
                           "\r\n";

// The frame is 1065 high, so a top of 1200 starts the text just out of sight below it.
constexpr Place creditsAtStart{0, 1200, 4575, 4335};
constexpr int restartTop = 1320;

void addRule(Form& form, const QString& name, int top)
{
    auto& rule = form.add<QFrame>(name, {}, {120, top, 3255, twipsPerPixel});
    rule.setFrameShape(QFrame::HLine);
}

} // namespace

Legal::Legal(QWidget& owner)
    : Dialog(&owner, "Legal", "Copyright", 6120, 1800)
{
    body().label({.text = QString("%1 © 2026 %2").arg(programNameAndVersion, programMaker), .name = "Label1"});
    addRule(body(), "Line1", 450);

    auto* text = new TextArea(&body().add<QWidget>("Frame2", {}, {120, 480, 4575, 1065}));
    text->setObjectName("Text1");
    text->setAccessibleName("Eftertexter");
    text->setGeometry(toPixels(creditsAtStart));
    text->write(credits);
    text->setTextInteractionFlags(Qt::NoTextInteraction);
    text->setFocusPolicy(Qt::NoFocus);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->viewport()->setAutoFillBackground(false);
    text->viewport()->setCursor(Qt::ArrowCursor);

    addRule(body(), "Line2", 1560);
    body().label({.text = "www.veskarol.example", .name = "Label2", .top = 1575});
    addCancelButton("Command1", "OK", {4800, 240, 1215, 1455});

    // Each tick moves the text one pixel, so the timer has to repeat; 40 ms gives about 25 pixels
    // a second.
    QTimer& timer = addTimer("Timer1", 40ms);
    timer.setSingleShot(false);
    // The lambda keeps its own place in twips from tick to tick, so nothing is read back from the
    // widget.
    connect(&timer, &QTimer::timeout, text, [text, place = creditsAtStart]() mutable {
        place.top -= twipsPerPixel;
        // Only an exact zero restarts the roll, so the starting bottoms, 1200 + 4335 = 5535 and
        // 1320 + 4335 = 5655, must both be whole multiples of twipsPerPixel.
        if (place.bottom() == 0)
            place.top = restartTop;
        text->setGeometry(toPixels(place));
    });
    timer.start();
}
