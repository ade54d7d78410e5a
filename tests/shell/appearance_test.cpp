#include "shell/chooser.h"

#include "support/player.h"

#include <QApplication>
#include <QBitmap>
#include <QHelpEvent>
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
