#include "shell/chooser.h"

#include "support/player.h"

#include <QApplication>
#include <QBitmap>
#include <QHelpEvent>
#include <QProcess>
#include <QScrollBar>
#include <QTextDocumentFragment>
#include <QToolTip>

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
    QWidget& box = at("VyrSheet.RykteSpec");
    QHelpEvent hover(QEvent::ToolTip, {}, box.mapToGlobal(QPoint()));
    QApplication::sendEvent(&box, &hover);
    EXPECT_THAT(QTextDocumentFragment::fromHtml(QToolTip::text()).toPlainText().toStdString(),
                testing::HasSubstr("Rykte: <specifikt stordåd>, "));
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
