#pragma once

#include "ui/button.h"
#include "ui/label.h"
#include "ui/style.h"
#include "ui/text_area.h"
#include "ui/text_box.h"
#include "ui/twips.h"

#include <QCheckBox>
#include <QGroupBox>

#include <initializer_list>
#include <optional>
#include <stdexcept>

class Frame;

enum Align { Left, Centred, Right };

/// The name of a control in a numbered family.
inline QString numbered(const QString& family, int number)
{
    return family + QString::number(number);
}

/// What a screen reader calls one of several boxes under one caption.
inline QString spokenNumbered(const QString& caption, int number)
{
    return caption + ' ' + QString::number(number);
}

/// Puts controls on a page, a frame or a dialog. Places are in twips, and the order of the calls is the tab order.
class Form
{
public:
    struct Caption {
        QString text;
        QString name;
        int left = 120;
        int top = 240;
        int width = 0; ///< 0 makes it as wide as its text.
        int height = lineHeight;
        Align align = Left;
        bool wraps = false;
        std::optional<QFont> font;
        QString tip;
    };

    struct Box {
        QString name;
        QString spoken; ///< What a screen reader calls it.
        int left = 120;
        int top = 240;
        int width = 0;
        int limit = noLimit;
        Align align = Left;
        bool grey = false;
        QString before; ///< A short label just left of it, such as "Ob".
        QString after;  ///< A unit just right of it.
        QString text;
        QString tip;
    };

    /// A column of boxes, each with its caption to the left.
    struct Lines {
        int captionLeft = 120;
        int left = 0;
        int top = 240;
        int width = 0;
        int limit = noLimit;
        Align align = Left;
        bool captionTips = true; ///< Whether the captions share their boxes' tooltips.
    };

    struct Line {
        QString caption;
        QString name;
        QString label; ///< The caption's name.
        QString tip;
    };

    /// A heading over a numbered family of boxes.
    struct Column {
        QString heading;
        QString family;
        QString label; ///< The heading's name.
        int left = 120;
        int width = 0;
        int limit = noLimit;
        Align align = Left;
        QString before;
        std::optional<Align> headingAlign; ///< If not as the boxes.
        std::optional<int> headingWidth;   ///< Likewise.
        QString tip;
    };

    Frame& frame(const QString& caption, const Place& place, const QString& name = {});
    Label& label(const Caption& caption);
    Label& picture(const QString& name, const QString& spoken, const QString& file, const Place& place);
    TextBox& box(const Box& box);
    QCheckBox& check(const QString& name, const QString& caption, const Place& place, const QString& tip = {});
    Button& button(const QString& name, const QString& caption, const Place& place, const QString& tip = {});
    Button& toggle(const QString& name, const QString& caption, const Place& place, const QString& tip = {});

    void lines(const Lines& column, std::initializer_list<Line> lines);
    void table(int rows, std::initializer_list<Column> columns);

    /// The top of a table's row, counted from 1. Row 0 holds the headings.
    static constexpr int rowTop(int row) { return rowPitch * (row + 1); }

    template <typename Widget>
    Widget& add(const QString& name, const QString& spoken, const Place& place, const QString& tip = {})
    {
        auto* widget = new Widget(&m_host);
        describe(*widget, name, spoken, place, tip);
        return *widget;
    }

    /// Throws std::out_of_range if the form, its frames included, has no such control.
    template <typename Widget = TextBox>
    Widget& control(const QString& name) const
    {
        if (auto* widget = m_host.findChild<Widget*>(name))
            return *widget;
        throw std::out_of_range((m_host.objectName() + " has no control " + name).toStdString());
    }

protected:
    explicit Form(QWidget* host)
        : m_host(*host)
    {
    }
    ~Form() = default;

private:
    static void describe(QWidget& widget, const QString& name, const QString& spoken, const Place& place,
                         const QString& tip);
    void heading(const Column& column);

    QWidget& m_host;
};

class Frame : public QGroupBox, public Form
{
    Q_OBJECT

public:
    explicit Frame(QWidget* parent);

    /// Unlike a title, a caption shows "&" as it is.
    void setCaption(const QString& caption);

    /// A text area that screen readers call by the frame's caption, and by its number if the frame holds several.
    TextArea& notes(const QString& name, const Place& place, const QString& tip = {});
};
