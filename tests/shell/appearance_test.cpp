#include "shell/chooser.h"

#include "support/player.h"

#include <QApplication>
#include <QBitmap>
#include <QHelpEvent>
#include <QMenu>
#include <QProcess>
#include <QScrollBar>
#include <QTextDocumentFragment>
#include <QTimer>

namespace {

/// Where a label's letters are, in its parent's coordinates.
QRegion inkOf(Label& label)
{
    QImage image(label.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    label.render(&image, {}, {}, {});
    return QRegion(QBitmap::fromImage(image.createAlphaMask())).translated(label.pos());
}

void expectFinished(const QWidget& window)
{
    for (Label* label : window.findChildren<Label*>()) {
        if (label->text().isEmpty() || label->isHidden())
            continue;
        EXPECT_TRUE(label->textFits()) << label->text();
        const QRegion ink = inkOf(*label);
        for (QWidget* other : label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other == label || other->isHidden() || !other->geometry().intersects(label->geometry()))
                continue;
            auto* otherLabel = qobject_cast<Label*>(other);
            EXPECT_FALSE(ink.intersects(otherLabel ? inkOf(*otherLabel) : QRegion(other->geometry())))
                << label->text() << " runs into " << other->objectName();
        }
    }

    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (const auto* check = qobject_cast<const QCheckBox*>(control); check && !check->text().isEmpty()) {
            EXPECT_LE(16 + check->fontMetrics().horizontalAdvance(check->text()), check->width()) << check->text();
        }
        const bool isOurs = dynamic_cast<const Form*>(control->parentWidget()) && !control->isWindow();
        if (isOurs && (control->focusPolicy() & Qt::TabFocus)) {
            EXPECT_FALSE(control->objectName().isEmpty() || control->accessibleName().isEmpty())
                << control->objectName();
        }
    }
}

/// A control's names from its window down, and its kind.
QString pathOf(const QWidget& widget)
{
    QString path = widget.metaObject()->className() + (':' + widget.objectName());
    for (const QWidget* above = widget.parentWidget(); above; above = above->parentWidget())
        path.prepend(above->objectName() + '/');
    return path;
}

/// The font of a window and each of its controls, a line for each, in the order they were made.
QStringList fontsOf(const QWidget& window)
{
    QCoreApplication::processEvents(); // A platform theme changes the font when the events begin to flow.
    QStringList fonts(pathOf(window) + ' ' + window.font().toString());
    for (const QWidget* control : window.findChildren<QWidget*>())
        fonts += pathOf(*control) + ' ' + control->font().toString();
    return fonts;
}

/// The fonts of every window of both games, of a message box and of the chooser.
QStringList everyFont()
{
    QStringList fonts;
    for (const Game& game : {vyrGame(), qelmarkGame()}) {
        const Player player(game);
        fonts += fontsOf(*player.sheet().window());
        for (const char* item : {"nyqva", "öppnaqvx", "spara", "sparahtml", "Föraöver", "Om", "Nytt"}) {
            command(item);
            const std::unique_ptr<QWidget> dialog(QApplication::activeModalWidget());
            fonts += fontsOf(*dialog);
        }
    }
    Välj chooser({"Vyr", "Qelmark 2"});
    chooser.show();
    fonts += fontsOf(chooser);
    return fonts;
}

/// The lines that differ, the first few of them, each as "seen / plain".
QStringList differences(const QStringList& seen, const QStringList& plain)
{
    QStringList found;
    for (qsizetype line = 0; line < std::max(seen.size(), plain.size()) && found.size() < 5; ++line) {
        if (seen.value(line) != plain.value(line))
            found += seen.value(line) + " / " + plain.value(line);
    }
    return found;
}

/// The colours that Adwaita's dark theme gives a program.
QPalette darkPalette()
{
    QPalette dark(QColor(0xf0f0f0), QColor(0x323232), QColor(0x4b4b4b), QColor(0x212121), QColor(0x262626),
                  QColor(0xf0f0f0), QColor(0x4b4b4b), QColor(0x242424), QColor(0x323232));
    dark.setColor(QPalette::Highlight, QColor(0x308cc6));
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, QColor(0x828282));
    dark.setColor(QPalette::Disabled, QPalette::Base, QColor(0x323232));
    return dark;
}

/// A dark scheme whose highlight, as it is, stands out neither from the window nor from a box.
QPalette deepPalette(QRgb window, QRgb base)
{
    QPalette deep = darkPalette();
    deep.setColor(QPalette::Window, QColor(window));
    deep.setColor(QPalette::Base, QColor(base));
    deep.setColor(QPalette::Highlight, QColor(0x1d3a5c));
    return deep;
}

/// A window as it is drawn, looked at where its controls are.
class Picture
{
public:
    explicit Picture(QWidget& window)
        : m_window(window)
        , m_image(window.grab().toImage())
    {
    }

    /// Where a check box draws its box, or a button itself, in the window.
    QRect placeOf(const QString& path) const
    {
        const QWidget& control = at(path);
        QRect place = control.rect();
        if (const auto* check = qobject_cast<const QCheckBox*>(&control)) {
            QStyleOptionButton option;
            option.initFrom(check);
            place = check->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, check);
        }
        return place.translated(control.mapTo(&m_window, QPoint()));
    }

    /// How far the colour a given number of pixels in from the left edge stands out from what lies above the box,
    /// or, for a button, beside it.
    double contrastAtEdge(const QString& path, int inwards = 0) const
    {
        const QRect place = placeOf(path);
        const bool isBox = qobject_cast<const QCheckBox*>(&at(path));
        const QPoint ground = isBox ? QPoint(place.center().x(), place.top() - 1) : place.topLeft() - QPoint(1, 0);
        return contrastRatio(colourAt({place.left() + inwards, place.center().y()}), colourAt(ground));
    }

    /// The same, for a check box, against its own background inside.
    double contrastInside(const QString& path, int inwards) const
    {
        const QRect place = placeOf(path);
        return contrastRatio(colourAt({place.left() + inwards, place.center().y()}),
                             colourAt(place.topLeft() + QPoint(2, 2)));
    }

    QColor colourAt(QPoint point) const { return m_image.pixelColor(point); }

private:
    const QWidget& m_window;
    QImage m_image;
};

/// Shows a control's tooltip as a hovering mouse would, and gives the label that shows it.
const QLabel& tipOf(const QString& path)
{
    QWidget& control = at(path);
    QHelpEvent hover(QEvent::ToolTip, {}, control.mapToGlobal(QPoint()));
    QApplication::sendEvent(&control, &hover);
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == "qtooltip_label" && window->isVisible())
            return *qobject_cast<const QLabel*>(window);
    }
    throw std::runtime_error("No tooltip for " + path.toStdString());
}

/// The entries of the menu that a right click on a control brings up, as they read, without their keys.
QStringList menuOf(QWidget& control)
{
    QStringList entries;
    const auto readAndClose = [&entries] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (const QAction* entry : menu->actions())
                entries += entry->text().section('\t', 0, 0);
            menu->close();
        }
    };
    QTimer waiting; // For a menu that waits for its answer.
    waiting.setSingleShot(true);
    QObject::connect(&waiting, &QTimer::timeout, readAndClose);
    waiting.start(0);
    QContextMenuEvent click(QContextMenuEvent::Mouse, {5, 5}, control.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&control, &click);
    readAndClose();
    return entries;
}

} // namespace

TEST(Appearance, EveryCaptionIsWholeAndEveryInputIsNamed)
{
    for (const Game& game : {vyrGame(), qelmarkGame()}) {
        const Player player(game);
        expectFinished(player.sheet());
    }

    const Player player(vyrGame());
    for (const char* item : {"nyqva", "öppnaqvx", "spara", "sparahtml", "Föraöver", "Om"}) {
        command(item);
        const std::unique_ptr<QWidget> dialog(QApplication::activeModalWidget());
        expectFinished(*dialog);
        if (const auto* credits = dialog->findChild<TextArea*>()) {
            EXPECT_EQ(credits->verticalScrollBar()->maximum(), 0);
        }
    }

    Välj chooser({"Vyr", "Qelmark 2"});
    chooser.show();
    expectFinished(chooser);
    tick("Välj.Timer1");
    expectFinished(chooser);
}

TEST(Appearance, AToolTipKeepsItsAngleBrackets)
{
    const Player player(vyrGame());
    EXPECT_THAT(QTextDocumentFragment::fromHtml(tipOf("VyrSheet.RykteSpec").text()).toPlainText().toStdString(),
                testing::HasSubstr("Rykte: <specifikt stordåd>, "));
}

TEST(Appearance, AShortTipStandsOnOneLineAndALongOneBreaksBetweenWordsAtAReadingWidth)
{
    const Player player(vyrGame());
    const std::pair<const char*, int> tips[] = {{"VyrTools.Beräkna", 1}, {"VyrDMG2.B10", 2}, {"VyrTools.Överför", 2}};
    for (const auto& [path, lines] : tips) {
        const QLabel& tip = tipOf(path);
        const QStringList shown = QTextDocumentFragment::fromHtml(tip.text()).toPlainText().split('\n');
        EXPECT_EQ(shown.join(' '), at(path).toolTip()) << "A line broke elsewhere than at a blank";
        EXPECT_EQ(shown.size(), lines) << path;
        EXPECT_EQ(tip.contentsRect().height() / tip.fontMetrics().lineSpacing(), lines) << "The label wrapped " << path;
        EXPECT_LE(tip.contentsRect().width(), 400) << path;
        if (lines > 1) {
            EXPECT_GE(tip.contentsRect().width(), 350) << path;
        }
    }
}

TEST(Appearance, QtsOwnMenusAreSwedish)
{
    const Player player(vyrGame());
    const QStringList edit{"&Ångra",      "&Gör om", "", "Klipp &ut",   "&Kopiera",
                           "Klistra &in", "Ta bort", "", "Markera alla"};
    EXPECT_EQ(menuOf(at("VyrSheet.NamnText")), edit);
    EXPECT_EQ(menuOf(*at<QComboBox>("VyrTools.RasCombo").lineEdit()), edit);
    auto& area = at<TextArea>("VyrSheet.SpecielltText");
    EXPECT_EQ(menuOf(*area.viewport()), edit);
    EXPECT_EQ(menuOf(*area.verticalScrollBar()),
              QStringList({"Rulla här", "", "Överkant", "Nederkant", "", "Sida uppåt", "Sida nedåt", "", "Rulla uppåt",
                           "Rulla nedåt"}));
}

TEST(Appearance, APlatformThemeTouchesNoFont)
{
    // Run again under a theme that hands out its own font after start-up, this writes what it sees.
    if (const QString listing = qEnvironmentVariable("QUORVALIN_FONTS"); !listing.isEmpty()) {
        put(listing, everyFont().join('\n').toUtf8());
        return;
    }

    const EmptyDirectory folder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORMTHEME", "qt6ct");
    environment.insert("XDG_CONFIG_HOME", QDir::currentPath()); // Its settings as they come.
    environment.insert("QUORVALIN_FONTS", QDir::current().absoluteFilePath("fonts.txt"));
    QProcess themed;
    themed.setProcessEnvironment(environment);
    themed.setProcessChannelMode(QProcess::MergedChannels);
    themed.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=Appearance.APlatformThemeTouchesNoFont"});
    ASSERT_TRUE(themed.waitForFinished(-1));
    ASSERT_EQ(themed.exitCode(), 0) << themed.readAll().toStdString();
    EXPECT_THAT(differences(QString::fromUtf8(contents("fonts.txt")).split('\n'), everyFont()), testing::IsEmpty());
}

TEST(Appearance, AFontChangeWhileRunningTouchesNoFont)
{
    const QStringList before = everyFont();
    {
        const Player player(vyrGame());
        const QStringList open = fontsOf(*player.sheet().window());
        QApplication::setFont(QFont("DejaVu Sans", 14));
        EXPECT_THAT(differences(fontsOf(*player.sheet().window()), open), testing::IsEmpty());
    }
    EXPECT_THAT(differences(everyFont(), before), testing::IsEmpty());
}

TEST(Appearance, BoxesAndTheFocusStandOutUnderAnyPalette)
{
    const QPalette usual = QApplication::palette();
    // Two with a deep highlight: one whose boxes are darker than the window, and one whose boxes are lighter, as some
    // systems draw them.
    for (const QPalette& palette :
         {usual, darkPalette(), deepPalette(0x353535, 0x2a2a2a), deepPalette(0x2a2a2a, 0x3a3a3a)}) {
        const QColor highlight = palette.color(QPalette::Highlight);
        SCOPED_TRACE(("Window " + palette.color(QPalette::Window).name()).toStdString());
        QApplication::setPalette(palette);
        const Player player(vyrGame());
        type("VyrSheet2.TraumaText", "5");
        click("VyrTools.Skade");
        for (int step = 0; step < 22; ++step)
            tick("VyrTools.T1");
        QWidget& window = *player.sheet().window();

        const Picture unfocused(window);
        EXPECT_GE(unfocused.contrastAtEdge("VyrDMG1.T1"), 3);
        EXPECT_GE(unfocused.contrastAtEdge("VyrTools.AllaCheck"), 3);
        const QRect open = unfocused.placeOf("VyrDMG1.T1");
        const QRect closed = unfocused.placeOf("VyrDMG1.T10");
        EXPECT_GE(contrastRatio(unfocused.colourAt(open.topLeft() + QPoint(0, 6)),
                                unfocused.colourAt(closed.topLeft() + QPoint(0, 6))),
                  1.5);

        // The mark is two pixels wide and stands out as a control does, from the window and from a box. A highlight
        // that does so already is left as it is.
        const bool standsOut = contrastRatio(highlight, palette.color(QPalette::Window)) >= 3
                               && contrastRatio(highlight, palette.color(QPalette::Base)) >= 3;
        for (const char* path : {"VyrDMG1.T1", "VyrTools.AllaCheck", "VyrTools.Beräkna"}) {
            at(path).setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            const Picture focused(window);
            const bool isBox = qobject_cast<const QCheckBox*>(&at(path));
            for (const int inwards : {0, 1}) {
                EXPECT_GE(focused.contrastAtEdge(path, inwards), 3) << path << ' ' << inwards;
                if (isBox) {
                    EXPECT_GE(focused.contrastInside(path, inwards), 3) << path << ' ' << inwards;
                }
            }
            if (standsOut) {
                const QRect place = focused.placeOf(path);
                EXPECT_EQ(focused.colourAt({place.left(), place.center().y()}).name(), highlight.name()) << path;
            }
        }
    }
    QApplication::setPalette(usual);
}
