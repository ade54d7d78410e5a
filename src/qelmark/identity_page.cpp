/*
 * Builds the first page of the character sheet, one titled frame at a time. The QelSheet
 * constructor places two clickable pictures and then runs the helper functions, which each take
 * the page and add their own frames with labels, boxes and tips. The helpers share no state and
 * compute no game values. What ties them to the rest of the program is the control names: QelTools
 * reads attributes such as StyText from this page and names boxes such as ChockText as targets for
 * its results, so a renamed box must be renamed there too.
 */
#include "qelmark/pages.h"

#include "qelmark/tables.h"
#include "sheet/movement_rows.h"

namespace qelmark {

namespace {

// Two columns of captioned boxes share one frame. Each entry gives the caption, the box name, the
// label name and the tip, in that order.
void addIdentity(Page& page)
{
    Frame& core = page.frame("Core info", {1800, 120, 4575, 1215}, "Frame1");
    core.lines({.left = 840, .width = 1215},
               {
                   {"Namn", "NamnText", "NamnLabel", "Rollpersonens fullständiga namn"},
                   {"Alias", "AliasText", "Label1", "Smek- eller öknamn på rollpersonen"},
                   {"Grad/titel", "GradText", "Label2", "Beteckning inom militären eller i yrket"},
                   {"Nummer", "NummerText", "Label3",
                    "Vilket nummer rollpersonen har (inom företaget, militären, personnummer eller whatever)"},
               });
    // The second column needs its own captionLeft to clear the first, whose boxes end at 840 +
    // 1215 = 2055, just short of 2160. Its boxes end at 3240 + 1215 = 4455, inside the frame width
    // of 4575.
    core.lines({.captionLeft = 2160, .left = 3240, .width = 1215},
               {
                   {"Födelsedatum", "FöddText", "Label4", "Det datum då rollpersonen är född"},
                   {"Nationalitet", "NationalitetText", "Label5", "Vilket land rollpersonen kommer ifrån"},
                   {"Uppväxtmiljö", "MiljöText", "Label6", "Den miljö där rollpersonen växt upp"},
                   {"Social ställning", "SocialText", "Label7", "Vilken samhällsklass rollpersonen tillhör"},
               });
}

// Lays out three columns: the caption, the current value and the original value. A name stem from
// the table yields the control names, so "Sty" gives StyLabel, StyText and StyText2.
// QelTools::compute() reads the StyText kind for STY, TÅL, RÖR, PSY, VIL and SYN and does not
// touch the Text2 boxes, which is the difference the two tips explain to the player.
void addAttributes(Page& page)
{
    // The tops are written out because the spacing is uneven: rows lie 240 apart, but SYN starts
    // 360 below BIL, which sets the two senses off as a group of their own.
    const struct {
        QString caption;
        QString name;
        int top;
        QString tip;
    } attributes[] = {
        {"STY", "Sty", 240, "Beskriver hur stark rollpersonen är"},
        {"TÅL", "Tål", 480, "Beskriver hur bra fysik rollpersonen har och hur resistant denne är mot sjukdomar"},
        {"RÖR", "Rör", 720, "Beskriver hur smidig rollpersonen är"},
        {"PER", "Per", 960, "Beskriver hur vacker och karismatisk rollpersonen är"},
        {"PSY", "Psy", 1200, "Beskriver hur intelligent rollpersonen är"},
        {"VIL", "Vil", 1440, "Beskriver hur enveten rollpersonen är"},
        {"BIL", "Bil", 1680, "Beskriver hur allmänbildad rollpersonen är"},
        {"SYN", "Syn", 2040, "Beskriver hur bra syn rollpersonen har"},
        {"HÖR", "Hör", 2280, "Beskriver hur bra hörsel rollpersonen har"},
    };
    // compute() relies on this meaning: the number in this column is taken as it stands, with no
    // correction for aids such as glasses.
    const QString modifiedTip = "Detta värde är det modifierade värdet. Om ett attribut påverkas av sådant som "
                                "glasögon så skriver du in det aktuella värdet här, dvs. värdet när rollpersonen bär "
                                "glasögonen. Detta värde är det som kommer att användas vid beräkningar.";
    const QString baseTip = "Detta värde är ursprungsvärdet. Om ett attridut påverkas av sådant som glasögon skriver "
                            "du det ursprungliga värdet här, dvs. det värde du har i attributet utan glasögonen. Detta "
                            "värde kommer inte att användas vid beräkningar.";
    const QString extraTip =
        "Det är möjligt att lägga till ett extra attribut såsom LUK, SMA eller KÄN till vänster om denna ruta";
    // Shared by the name box and both value boxes of the extra attribute, which keeps them on one
    // line. It lies 360 below HÖR, the same gap as the one above SYN.
    constexpr int extraTop = 2640;

    Frame& frame = page.frame("Attribut", {0, 1440, 1575, 2895}, "Frame3");
    // Keeps the two value columns uniform, with a limit of 2 for all their boxes. The spoken text
    // is passed separately because the boxes of the original column have no caption beside them to
    // tell them apart.
    const auto addValue = [&frame](const QString& name, const QString& spoken, int left, int top, const QString& tip) {
        frame.box({.name = name,
                   .spoken = spoken,
                   .left = left,
                   .top = top,
                   .width = 375,
                   .limit = 2,
                   .align = Centred,
                   .tip = tip});
    };

    // Fills the current-value column from top to bottom before the original column is begun. Qt
    // moves the Tab key in creation order unless told otherwise, so merging this loop with the
    // later one could change how the player steps through the boxes.
    for (const auto& [caption, name, top, tip] : attributes) {
        frame.label({.text = caption, .name = name + "Label", .top = top, .width = 375, .align = Centred, .tip = tip});
        addValue(name + "Text", caption, 600, top, modifiedTip);
    }
    // An editable box in spite of its name: the player types the name of the extra attribute here,
    // and the limit of 3 fits abbreviations such as LUK. The value boxes beside it use the same
    // stem, SekText and SekText2.
    frame.box({.name = "SekLabel",
               .spoken = "Extra attribut, namn",
               .top = extraTop,
               .width = 375,
               .limit = 3,
               .align = Centred,
               .grey = true,
               .tip = extraTip});
    addValue("SekText", "Extra attribut", 600, extraTop, extraTip);

    // The caption is extended in the spoken name, giving for example "STY, ursprungsvärde", so
    // that the box can be told from the current value on the same row.
    for (const auto& attribute : attributes)
        addValue(attribute.name + "Text2", attribute.caption + ", ursprungsvärde", 1080, attribute.top, baseTip);
    addValue("SekText2", "Extra attribut, ursprungsvärde", 1080, extraTop, extraTip);
}

void addLooks(Page& page)
{
    Frame& looks = page.frame("Visuellt", {1680, 1440, 1695, 1215}, "Frame2");
    looks.lines({.left = 720, .width = 855}, {{"Ålder", "ÅlderText", "Label8", "Rollpersonens ålder"},
                                              {"Kön", "KönText", "Label9", "Rollpersonens kön"},
                                              {"Vikt", "ViktText", "Label10", "Rollspersonens vikt"},
                                              {"Längd", "LängdText", "Label11", "Rollpersonens längd"}});
}

// Cool, BF and TO are targets of the palette's transfer, so CoolText, BärText and TOText must
// match the names in QelTools::addDerivedValues(). Tur is not computed there and gets its starting
// value here instead.
void addOtherValues(Page& page)
{
    Frame& values = page.frame("Övriga värden", {1680, 2760, 1695, 1575}, "Frame4");
    values.lines({.left = 720, .width = 855},
                 {
                     {"Cool", "CoolText", "CoolLabel",
                      "Rollpersonens Cool. Beskriver hur lugn och behärskad rollpersonen är i kritiska situationer."},
                     {"Tur", "TurText", "TurLabel",
                      "Rollpersonens tur. Beskriver hur tursam rollpersonen är. Tur är alltid 11 om inget annat "
                      "slagits fram under skapandet av rollpersonen."},
                     {"BF", "BärText", "BärLabel",
                      "Rollpersonens bärförmåga. Beskriver hur mycket rollpersonen orkar bära utan att bli trött."},
                     {"TO", "TOText", "TOLabel",
                      "Rollpersonens turordning. Beskriver hur snabbt rollpersonen handlar i en stridssituation."},
                 });
    // The lookup is by name and has to come after lines(), which creates the box. The value 11 is
    // the default that the tip promises, and it fits the limit of 2.
    TextBox& luck = values.control("TurText");
    luck.setLimit(2);
    luck.write("11");

    const QString handTip = "Rollpersonens huvudhand. Fyll i båda om rollpersonen är dubbelhänt.";
    values.label({.text = "Hand", .name = "Label16", .top = 1320, .tip = handTip});
    // Two independent check boxes rather than a choice of one, because a character who uses both
    // hands equally well ticks both. The visible captions are single letters, so the full wording
    // is supplied as the accessible name.
    values.check("HögerCheck", "H", {720, 1320, 375, 195}, handTip + " Höger hand.").setAccessibleName("Höger hand");
    values.check("VänsterCheck", "V", {1200, 1320, 375, 195}, handTip + " Vänster hand.")
        .setAccessibleName("Vänster hand");
}

// The first row is put together by hand because a check box sits between its caption and its text
// box. The ordinary rows follow from top 480, below it.
void addEverydayLife(Page& page)
{
    Frame& life = page.frame("Vardagsliv", {3480, 1440, 2895, 1215}, "Frame5");
    const QString workTip = "Rollpersonens yrke. Kryssa i rutan om rollpersonen är i tjänst.";
    life.label({.text = "Yrke (", .name = "Label20", .width = 450, .tip = workTip});
    // The bracket opened in the label "Yrke (" is closed in this caption, so the two read as one
    // phrase on screen. The accessible name leaves the stray bracket out.
    life.check("ITjänstCheck", "I tjänst)", {570, 225, 855, 255}, workTip).setAccessibleName("I tjänst");
    life.box({.name = "YrkeText", .spoken = "Yrke", .left = 1440, .width = 1335, .tip = workTip});
    life.lines({.left = 1440, .top = 480, .width = 1335},
               {
                   {"Bostad / hemort", "BostadText", "Label19", "Rollpersonens hemort samt boplats"},
                   {"Brottsregister", "BrottText", "Label18", "Om rollpersonen står med i polisens brottsregister"},
                   {"Mediastatus", "MediaText", "Label17", "Hur känd rollpersonen är"},
               });
}

// ChockText and MentalText receive computed values from the palette. MentalstabText is a different
// box with a similar name and is not among the transfer targets.
void addBodyAndMind(Page& page)
{
    Frame& body = page.frame("Fysik & Psyke", {3480, 2760, 2895, 1575}, "Frame6");
    body.lines({.left = 1440, .width = 1335},
               {
                   {"Kroppsbyggnad", "KroppText", "Label15", "Rollpersonens kroppsbyggnad"},
                   {"Chockvärde", "ChockText", "Label21", "Rollpersonens chockvärde"},
                   {"Mental stabilitet", "MentalstabText", "Label22", "Rollpersonens mentala stabilitet"},
                   {"Mentalvärde", "MentalText", "Label23", "Rollpersonens mentalvärde"},
               });
    // Runs after lines(), which was given a tip for this row, and clears the tip of the text box
    // itself.
    body.control("KroppText").setToolTip({});
    // A second call lets the radiation row have its own top, 1320, instead of following directly
    // on the rows above.
    body.lines({.left = 1440, .top = 1320, .width = 1335},
               {{"Stråldos (mGy)", "StråldosText", "Label24", "Hur hög strålning rollpersonen utsatts för"}});
}

// The two note areas fill their frames with an even margin: 120 + 1935 = 2055 leaves 120 of the
// width 2175, and 240 + 3855 = 4095 leaves 120 of the height 4215. Resize a frame and its notes
// together.
void addDescriptions(Page& page)
{
    page.frame("Utseende & stil", {6480, 120, 2175, 4215}, "Frame7")
        .notes("UtseendeText", {120, 240, 1935, 3855}, "Rollpersonens utseende & stil");
    page.frame("Bakgrundshistoria", {0, 4440, 2535, 3015}, "Frame9")
        .notes("BakgrundText", {120, 240, 2295, 2655},
               "Rollpersonens bakgrundshistoria. Här skriver du en kortfattad biografi om rollpersonen.");

    Frame& traits = page.frame("För- & nackdelar", {2640, 4440, 2775, 2415}, "Frame10");
    // Adds a heading and stacks its boxes below it. The heading's text and tip are reused for the
    // boxes, so a group is described in one place.
    const auto addGroup = [&traits](const Form::Caption& heading, const QStringList& boxes) {
        traits.label(heading);
        int top = heading.top;
        int number = 0;
        for (const QString& name : boxes) {
            // The number is added only if the group has several boxes: the two under "Speciella
            // fördelar" are numbered 1 and 2, while the single box under "Beteende och attityd" is
            // spoken as the plain heading.
            const QString spoken = boxes.size() > 1 ? spokenNumbered(heading.text, ++number) : heading.text;
            // The top is advanced before it is used, so the first box lands one rowPitch below the
            // heading and the next one two below.
            traits.box({.name = name, .spoken = spoken, .top = top += rowPitch, .width = 2535, .tip = heading.tip});
        }
    };
    addGroup({.text = "Speciella fördelar",
              .name = "Label27",
              .tip = "Speciella fördelar och egenskaper rollpersonen har begåvats med"},
             {"FördelarText1", "FördelarText2"});
    addGroup({.text = "Speciella nackdelar",
              .name = "Label26",
              .top = 1080,
              .tip = "Speciella nackdelar, sjukdomar o. dyl. rollpersonen fått"},
             {"NackdelarText1", "NackdelarText2"});
    addGroup(
        {.text = "Beteende och attityd", .name = "Label28", .top = 1920, .tip = "Rollpersonens beteende och attityd"},
        {"BeteendeText"});
}

// GrundskadaText takes the palette's computed base damage, which is text. The armour table is
// filled in by the player.
void addDamageAndArmour(Page& page)
{
    Frame& damage = page.frame("Grundskada", {2640, 6960, 2775, 495}, "Frame11");
    damage.lines(
        {.left = 1440, .width = 1215},
        {{"Grundskada", "GrundskadaText", "Label29",
          "Hur mycket skada rollpersonen kan åsamka i närstrid. Detta läggs till till närstridsvapnens skadeverkan."}});

    // clang-format off
    Frame& armour = page.frame("Pansar", {5520, 4440, 3135, 1935}, "Frame12");
    // The columns are placed by hand and must not overlap: SKY ends at 1440 + 375 = 1815 before E
    // at 1920, E ends at 2175 before Täcker at 2280, and Täcker ends at 3015 within the frame
    // width of 3135. The number of rows comes from armourRows.
    armour.table(armourRows, {
        {.heading = "Pansar", .family = "Skydd", .label = "SkyddLabel", .width = 1215,
         .tip = "Kroppspansartyp rollpersonen bär"},
        {.heading = "SKY", .family = "SKY", .label = "Label30", .left = 1440, .width = 375, .align = Centred,
         .tip = "Pansarets skyddsvärde"},
        {.heading = "E", .family = "E", .label = "Label31", .left = 1920, .width = 255, .align = Centred,
         .tip = "Pansarets explosionsvärde"},
        {.heading = "Täcker", .family = "Täcker", .label = "Label32", .left = 2280, .width = 735,
         .tip = "Områden pansaret täcker"},
    });
    // clang-format on
}

void addMovement(Page& page)
{
    // Ordered from slowest to fastest: walking, running, sprinting. The palette lists its results
    // FÖR, Språng and Spurt in the same order, so keep the two in step.
    const QStringList tips = {
        "Hur snabbt rollpersonen går i i normal takt",
        "Hur snabbt rollpersonen springer utan att trötta ut sig allt för mycket",
        "Hur snabbt rollpersonen springer när denne springer så fort denne kan",
    };
    Frame& frame = page.frame("Förflyttning", {5520, 6480, 3135, 975}, "Frame13");
    addMovementRows(frame, 735, 2280, tips);
}

} // namespace

// The page size has to hold all the frames: the rightmost end at 8655 of 8730 and the lowest at
// 7455 of 7485.
QelSheet::QelSheet(Sheet& sheet)
    : Page(sheet, "QelSheet", {0, 0, 8730, 7485})
{
    // picture() returns a reference, and its address serves as the sender. Both pictures lead to
    // the same slot of the sheet. They fill the corner left free by the frames, ending at 1755
    // where "Core info" starts at 1800, and at 720 + 525 = 1245 where "Attribut" starts at 1440.
    connect(&picture("Image1", "Qelmark 2", ":/pictures/qelmark.png", {0, 240, 1755, 345}), &Label::clicked, &sheet,
            &Sheet::pictureClicked);
    connect(&picture("Image2", "Tärnhöjd spel", ":/pictures/publisher.png", {0, 720, 1755, 525}), &Label::clicked,
            &sheet, &Sheet::pictureClicked);

    // The helpers do not look up each other's controls, so the order of these calls matters for
    // the creation order of the boxes and not for correctness. Frame names such as Frame1 occur on
    // the skills page too, which is why other code addresses a control by page and name together.
    addIdentity(*this);
    addAttributes(*this);
    addLooks(*this);
    addOtherValues(*this);
    addEverydayLife(*this);
    addBodyAndMind(*this);
    addDescriptions(*this);
    addDamageAndArmour(*this);
    addMovement(*this);
}

} // namespace qelmark
