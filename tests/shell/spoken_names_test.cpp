/*
 * Checks the accessible names that a screen reader speaks, in the chooser, both games and the
 * dialogs their menus open. One test walks the widget tree and demands that inputs sharing a page
 * or window have different, non-empty names. The other compares chosen names with their exact
 * wording, so a name that is unique but wrong is caught too.
 */
#include "shell/chooser.h"

#include "support/player.h"

#include <QApplication>

namespace {

/// What a screen reader tells apart: a page of the sheet, or a window of its own.
const QWidget& windowOf(const QWidget& control)
{
    // Starts at the parent, so the control must have one. The walk ends at the nearest page, or
    // else at the top-level window.
    const QWidget* widget = control.parentWidget();
    while (!qobject_cast<const Page*>(widget) && !widget->isWindow())
        widget = widget->parentWidget();
    return *widget;
}

// Controls that refuse the focus do not count. A combo box counts itself, because the search for
// an enclosing one begins at its parent.
bool takesInput(const QWidget& widget)
{
    const bool isInput = qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QPlainTextEdit*>(&widget)
                         || qobject_cast<const QAbstractButton*>(&widget) || qobject_cast<const QComboBox*>(&widget)
                         || qobject_cast<const QAbstractItemView*>(&widget);
    bool isPartOfAList = false; // A drop-down list's own text box and pop-up, which speak as the list.
    for (const QWidget* outer = widget.parentWidget(); outer; outer = outer->parentWidget())
        isPartOfAList = isPartOfAList || qobject_cast<const QComboBox*>(outer);
    return isInput && !isPartOfAList && widget.focusPolicy() != Qt::NoFocus;
}

/// Every control that takes input in or below the window has a name of its own within its window.
void expectSpokenApart(const QWidget& top)
{
    // Keyed by window first, so the same name may recur on another page.
    QHash<const QWidget*, QHash<QString, QString>> names; // By window, the path of each name.
    int inputs = 0;
    for (const QWidget* control : top.findChildren<QWidget*>()) {
        if (!takesInput(*control))
            continue;
        ++inputs;
        const QWidget& window = windowOf(*control);
        const QString path = window.objectName() + '.' + control->objectName();
        const QString name = control->accessibleName();
        EXPECT_FALSE(name.isEmpty()) << path;
        // Empty when the name is new to this window. Otherwise it is the path of the control that
        // had it first, for the message.
        const QString earlier = names[&window].value(name);
        EXPECT_TRUE(earlier.isEmpty()) << path << " and " << earlier << " are both called " << name;
        names[&window].insert(name, path);
    }
    // Without this, a window whose inputs were not found at all would pass.
    EXPECT_GT(inputs, 0) << top.objectName();
}

void expectPagesNamedApart(const Sheet& sheet)
{
    QStringList names;
    // Direct children only, so a page is compared with its siblings and not with anything nested
    // deeper.
    for (const Page* page : sheet.findChildren<Page*>(Qt::FindDirectChildrenOnly)) {
        EXPECT_FALSE(page->accessibleName().isEmpty()) << page->objectName();
        EXPECT_FALSE(names.contains(page->accessibleName())) << page->objectName();
        names << page->accessibleName();
    }
}

} // namespace

TEST(SpokenNames, EveryInputOfEveryWindowIsNamedApart)
{
    Välj chooser({"Vyr", "Qelmark 2"});
    expectSpokenApart(chooser);

    for (const Game& game : {vyrGame(), qelmarkGame()}) {
        const Player player(game);
        expectSpokenApart(*player.sheet().window());
        expectPagesNamedApart(player.sheet());
        for (const char* item : {"nyqva", "öppnaqvx", "spara", "sparahtml", "Föraöver", "Om"}) {
            command(item);
            // Each command must leave its dialog open and modal. Owning it here deletes it at the
            // end of the round, so that the next command finds the main window unblocked and its
            // own dialog the active one.
            const std::unique_ptr<QWidget> dialog(QApplication::activeModalWidget());
            expectSpokenApart(*dialog);
        }
    }
}

TEST(SpokenNames, SayWhatTheyHold)
{
    struct Spoken {
        QString path;
        QString spoken;
    };
    // A path without a dot names a whole page. Grid boxes are numbered through rows of ten: 13 is
    // the second row, column 3, while 100 and 110 end their rows and must say column 10, not 0.
    const QList<Spoken> vyr = {
        {"VyrDMG1.T13", "Trauma, Ob1T6, kolumn 3"},
        {"VyrDMG2.B15", "Blödningstakt, +1/runda, kolumn 5"},
        {"VyrDMG2.B1", "Blödningstakt, +1/min, kolumn 1"},
        {"VyrDMG3.Check13", "Utmattning, 0, andra raden, kolumn 3"},
        {"VyrDMG3.Check110", "Utmattning, Ob5T6, kolumn 10"},
        {"VyrSheet2.SköldVikt1", "Sköldar, Vikt, rad 1"},
        {"VyrSheet2.Sköld2", "Sköldar, rad 2"},
        {"VyrSheet3.Utr2", "Utrustning 2"},
        {"VyrSheet.VänsterCheck", "Vapenarm, vänster"},
        {"VyrTools.FörCheck", "Överför Förflyttning"},
        {"VyrTools.FörText", "FÖR"},
        {"VyrSheet2", "Rollformulär, sida 2"},
        {"VyrDMG3", "Skadekolumner, sida 3"},
        {"VyrTools", "Verktyg"},
        {"Scratch", "Anteckningsblock"},
    };
    const QList<Spoken> qelmark = {
        {"QelDMG3.Check13", "Utmattning, 0, andra raden, kolumn 3"},
        {"QelDMG3.F100", "Psykos, Ob9T6, kolumn 10"},
        {"QelSheet2.Vapen1", "Vapen (kaliber), rad 1"},
        {"QelSheet4.FieRes3", "Fiender, Res, rad 3"},
        {"QelSheet4.Tillgångar1", "Tillgångar & Skulder, rad 1"},
        {"QelSheet.NackdelarText2", "Speciella nackdelar 2"},
        {"QelSheet.BeteendeText", "Beteende och attityd"},
        {"QelTools.BelastningCheck", "Överför Belastning"},
        {"QelSheet5", "Rollformulär, sida 5"},
    };

    // The first pair spells out its type, and the braces after it take that type on.
    for (const auto& [game, cases] : {std::pair{vyrGame(), vyr}, {qelmarkGame(), qelmark}}) {
        const Player player(game);
        for (const auto& [path, spoken] : cases)
            EXPECT_EQ(at(path).accessibleName(), spoken) << path;
    }

    const Player player(vyrGame());
    command("Om");
    // Declared after the player, so the dialog is deleted before the main window goes.
    const std::unique_ptr<QWidget> about(QApplication::activeModalWidget());
    EXPECT_EQ(at("Legal.Text1").accessibleName(), "Eftertexter");
}
