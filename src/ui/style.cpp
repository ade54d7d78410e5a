#include "ui/style.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHelpEvent>
#include <QLibraryInfo>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QToolTip>
#include <QTranslator>
#include <QWidget>
#include <qdrawutil.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <tuple>

namespace {

QFont makeFont(const QStringList& families, QFont::StyleHint fallback, double points)
{
    QFont font(families);
    font.setStyleHint(fallback);
    font.setPixelSize(qRound(points * 96 / 72));
    font.setHintingPreference(QFont::PreferVerticalHinting); // Keeps a text's width the same at every scale.
    return font;
}

double luminance(const QColor& colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

/// The first colour on the way from one colour to another that stands out from each ground as a control must, at 3:1,
/// or failing that the one that stands out most from the nearest. Fusion draws the edge of a box a little darker than
/// the window, and the focus in the highlight, both of which a dark palette loses.
QColor standingOut(const QColor& from, const QColor& towards, std::initializer_list<QColor> grounds)
{
    QColor best = from;
    double bestRatio = 0;
    for (int percent = 0; percent <= 100; percent += 5) {
        const auto mixed = [&](double one, double other) { return one + (other - one) * percent / 100; };
        const QColor colour =
            QColor::fromRgbF(mixed(from.redF(), towards.redF()), mixed(from.greenF(), towards.greenF()),
                             mixed(from.blueF(), towards.blueF()));
        double least = std::numeric_limits<double>::max();
        for (const QColor& ground : grounds)
            least = std::min(least, contrastRatio(colour, ground));
        if (least >= 3)
            return colour;
        if (least > bestRatio) {
            best = colour;
            bestRatio = least;
        }
    }
    return best;
}

/// Fusion, made to fit a form whose rows lie 16 pixels apart.
class FormStyle : public QProxyStyle
{
public:
    FormStyle()
        : QProxyStyle("Fusion")
    {
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
            return 13;
        case PM_CheckBoxLabelSpacing:
            return 3;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override
    {
        const QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        return type == CT_ItemViewItem ? QSize(size.width(), 14) : size;
    }

    /// A box, a closed column, a pressed toggle and the focus must be plain to see under any palette, a dark one too.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        const bool focused = option->state.testFlags(State_HasFocus | State_KeyboardFocusChange);
        if (element == PE_FrameFocusRect && qobject_cast<const QAbstractButton*>(widget))
            return; // Its mark is drawn with its box or its panel, below.
        painter->save();
        if (element == PE_IndicatorCheckBox && !option->state.testFlag(State_Enabled))
            painter->setOpacity(0.55);
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (element == PE_IndicatorCheckBox) {
            const QRect box = option->rect.adjusted(0, 0, -1, -1);
            const QColor window = option->palette.color(QPalette::Window);
            painter->setPen(standingOut(window, option->palette.color(QPalette::WindowText), {window}));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(box);
            if (focused)
                drawFocusMark(*painter, box, option->palette);
        }
        if (element == PE_PanelButtonCommand && option->state.testFlag(State_On)) {
            painter->setOpacity(0.3);
            painter->fillRect(option->rect.adjusted(2, 1, -1, -1), option->palette.highlight());
        }
        if (element == PE_PanelButtonCommand && focused)
            drawFocusMark(*painter, option->rect.adjusted(0, 0, -1, -1), option->palette);
        painter->restore();
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        if (const auto* frame = qstyleoption_cast<const QStyleOptionGroupBox*>(option))
            drawFrame(*frame, *painter);
        else
            QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

private:
    /// Two pixels wide inside the edge, where Fusion has a faint line of one. It lies on the window, and around a box
    /// on the box's background too, so a highlight too deep for either is moved towards the text.
    static void drawFocusMark(QPainter& painter, const QRect& edge, const QPalette& palette)
    {
        const QColor mark = standingOut(palette.color(QPalette::Highlight), palette.color(QPalette::WindowText),
                                        {palette.color(QPalette::Window), palette.color(QPalette::Base)});
        painter.setOpacity(1);
        painter.setPen(QPen(mark, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(edge);
        painter.drawRect(edge.adjusted(1, 1, -1, -1));
    }

    /// Fusion's top line runs under the caption, which is through the first row. This one runs through the caption.
    void drawFrame(const QStyleOptionGroupBox& frame, QPainter& painter) const
    {
        const QRect caption(QPoint(6, 1), frame.fontMetrics.size(Qt::TextShowMnemonic, frame.text) + QSize(4, 0));
        QColor line = frame.palette.color(QPalette::WindowText);
        line.setAlphaF(0.35F);

        painter.save();
        painter.setClipRegion(QRegion(frame.rect) - caption);
        qDrawPlainRect(&painter, frame.rect.adjusted(0, 7, -1, -1), line);
        painter.restore();
        drawItemText(&painter, caption, Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic, frame.palette, true,
                     frame.text, QPalette::WindowText);
    }
};

constexpr int readingWidth = 400; // Pixels: some seventy letters.

/// Lines no wider than the reading width, broken only at blanks. A longer word stands on a line of its own.
QStringList wrapped(const QString& text, const QFontMetrics& metrics)
{
    QStringList lines;
    for (const QString& paragraph : text.split('\n')) {
        QString line;
        for (const QString& word : paragraph.split(' ')) {
            const QString longer = line.isEmpty() ? word : line + ' ' + word;
            if (!line.isEmpty() && metrics.horizontalAdvance(longer) > readingWidth) {
                lines += line;
                line = word;
            } else {
                line = longer;
            }
        }
        lines += line;
    }
    return lines;
}

/// Qt guesses whether a tooltip is HTML, and wraps it only if it is, narrowly and after any "/". Ours hold "<...>"
/// and are long, so they are broken here, between words, and shown as lines that do not wrap.
class PlainToolTips : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = event->type() == QEvent::ToolTip ? qobject_cast<QWidget*>(watched) : nullptr;
        if (!widget || widget->toolTip().isEmpty())
            return false;
        QStringList lines = wrapped(widget->toolTip(), QFontMetrics(QToolTip::font()));
        for (QString& line : lines)
            line = line.toHtmlEscaped();
        const QString html = "<p style='white-space: pre'>" + lines.join("<br>") + "</p>";
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), html, widget);
        return true;
    }
};

/// A platform theme such as qt6ct hands the program its own font after start-up, and a desktop may change it at any
/// time. The sheet is laid out for its own font, so that one is put back before any window is told of another.
class SteadyFont : public QObject
{
public:
    explicit SteadyFont(QApplication& application)
        : QObject(&application)
    {
        QApplication::setFont(sansFont());
        application.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ApplicationFontChange && watched == parent() && QApplication::font() != sansFont())
            QApplication::setFont(sansFont()); // Clears the fonts a theme gives to kinds of widget, too.
        return false;
    }
};

/// Qt's Swedish translation, and the words it lacks: the multi-line boxes' context menu reads as the one-line boxes'.
class SwedishQt : public QTranslator
{
public:
    explicit SwedishQt(QObject* parent)
        : QTranslator(parent)
    {
        std::ignore = load("qt_sv", QLibraryInfo::path(QLibraryInfo::TranslationsPath)); // Without it, the words below.
    }

    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        static constexpr std::array<std::array<const char*, 3>, 7> lacking{{
            {"QWidgetTextControl", "&Undo", "&Ångra"},
            {"QWidgetTextControl", "&Redo", "&Gör om"},
            {"QWidgetTextControl", "Cu&t", "Klipp &ut"},
            {"QWidgetTextControl", "&Copy", "&Kopiera"},
            {"QWidgetTextControl", "&Paste", "Klistra &in"},
            {"QWidgetTextControl", "Delete", "Ta bort"},
            {"QWidgetTextControl", "Select All", "Markera alla"},
        }};
        const QString found = QTranslator::translate(context, source, disambiguation, n);
        if (!found.isEmpty())
            return found;
        for (const auto& [where, english, swedish] : lacking) {
            if (qstrcmp(context, where) == 0 && qstrcmp(source, english) == 0)
                return QString::fromUtf8(swedish);
        }
        return {};
    }

    bool isEmpty() const override { return false; }
};

} // namespace

void applyLook(QApplication& application)
{
    QApplication::setStyle(new FormStyle);
    new SteadyFont(application);
    application.installEventFilter(new PlainToolTips(&application));

    QApplication::installTranslator(new SwedishQt(&application));
}

double contrastRatio(const QColor& one, const QColor& other)
{
    const double first = luminance(one);
    const double second = luminance(other);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QFont sansFont(double points, QFont::Weight weight)
{
    QFont font = makeFont({"Liberation Sans", "Arial"}, QFont::SansSerif, points);
    font.setWeight(weight);
    return font;
}

QFont serifFont(double points)
{
    return makeFont({"Liberation Serif", "Times New Roman"}, QFont::Serif, points);
}
