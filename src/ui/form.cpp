/*
 * Places labels, boxes, buttons and pictures on a host widget from descriptions in twips. The
 * larger helpers build on the smaller: lines() and table() lay out rows with box(), which adds its
 * own captions through label(). Frame is both a group box and the form on it, so it passes itself
 * as the host. Its caption has to be set before table() or notes(), which take spoken names from
 * it.
 */
#include "ui/form.h"

#include <algorithm>

namespace {

constexpr int gap = 45;          // Between a box and a label that belongs to it.
constexpr int beforeWidth = 240; // Room for "Ob".

// Only the horizontal part; label() adds the top and box() the vertical centre.
Qt::Alignment alignment(Align align)
{
    return align == Left ? Qt::AlignLeft : align == Centred ? Qt::AlignHCenter : Qt::AlignRight;
}

} // namespace

void Form::describe(QWidget& widget, const QString& name, const QString& spoken, const Place& place, const QString& tip)
{
    widget.setObjectName(name);
    widget.setAccessibleName(spoken);
    widget.setGeometry(toPixels(place));
    widget.setToolTip(tip);
}

Frame& Form::frame(const QString& caption, const Place& place, const QString& name)
{
    auto& frame = add<Frame>(name, {}, place);
    frame.setCaption(caption);
    return frame;
}

Label& Form::label(const Caption& caption)
{
    auto& label = add<Label>(caption.name, {}, {caption.left, caption.top, caption.width, caption.height}, caption.tip);
    label.setAlignment(alignment(caption.align) | Qt::AlignTop);
    label.setWordWrap(caption.wraps);
    if (caption.font)
        label.setFont(*caption.font);
    label.setText(caption.text);
    // Width 0 means as wide as the text, which can be measured only now that the font and the text
    // are set.
    if (caption.width == 0)
        label.resize(label.textWidth(), label.height());
    else
        label.tighten();
    return label;
}

Label& Form::picture(const QString& name, const QString& spoken, const QString& file, const Place& place)
{
    auto& picture = add<Label>(name, spoken, place);
    // The picture is stretched to fill its place, whatever its own proportions.
    picture.setScaledContents(true);
    picture.setPixmap(QPixmap(file));
    return picture;
}

TextBox& Form::box(const Box& box)
{
    const Place place{box.left, box.top, box.width, lineHeight};
    // For a box at 1000 the caption starts at 760 and ends one pixel short of the box.
    if (!box.before.isEmpty())
        label({.text = box.before,
               .left = box.left - beforeWidth,
               .top = box.top,
               .width = beforeWidth - twipsPerPixel,
               .align = Right});
    if (!box.after.isEmpty())
        label({.text = box.after, .left = place.right() + gap, .top = box.top});

    auto& textBox = add<TextBox>(box.name, box.spoken, place, box.tip);
    textBox.setAlignment(alignment(box.align) | Qt::AlignVCenter);
    textBox.setLimit(box.limit);
    textBox.write(box.text);
    if (box.grey) {
        QPalette colours;
        colours.setBrush(QPalette::Base, colours.midlight());
        textBox.setPalette(colours);
    }
    return textBox;
}

QCheckBox& Form::check(const QString& name, const QString& caption, const Place& place, const QString& tip)
{
    auto& check = add<QCheckBox>(name, caption, place, tip);
    check.setText(caption);
    return check;
}

Button& Form::button(const QString& name, const QString& caption, const Place& place, const QString& tip)
{
    auto& button = add<Button>(name, caption, place, tip);
    button.setText(caption);
    return button;
}

Button& Form::toggle(const QString& name, const QString& caption, const Place& place, const QString& tip)
{
    Button& toggle = button(name, caption, place, tip);
    toggle.setCheckable(true);
    return toggle;
}

void Form::lines(const Lines& column, std::initializer_list<Line> lines)
{
    // With the boxes at 1500 and the captions at 120, a caption has 1500 - 45 - 120 = 1335 twips.
    const int room = toPixels(column.left - gap - column.captionLeft);
    int top = column.top;
    for (const Line& line : lines) {
        Label& caption = label({.text = line.caption,
                                .name = line.label,
                                .left = column.captionLeft,
                                .top = top,
                                .tip = column.captionTips ? line.tip : QString()});
        // A caption too long for the room is cut down to it, so that it does not run in under its
        // box. A shorter one keeps its width.
        caption.resize(std::min(caption.width(), room), caption.height());
        caption.tighten();
        box({.name = line.name,
             .spoken = line.caption,
             .left = column.left,
             .top = top,
             .width = column.width,
             .limit = column.limit,
             .align = column.align,
             .tip = line.tip});
        top += rowPitch;
    }
}

void Form::table(int rows, std::initializer_list<Column> columns)
{
    // A table is called by its frame's caption, which a heading that begins with it need not repeat.
    const QString table = m_host.accessibleName();
    // In a table called Skydd, the heading Skydd stays as it is, while E becomes "Skydd, E".
    // simplified() turns line breaks in a heading into spaces.
    const auto spoken = [&table](const Column& column) {
        const QString heading = column.heading.simplified();
        return heading.startsWith(table, Qt::CaseInsensitive) ? heading : table + ", " + heading;
    };

    for (const Column& column : columns)
        heading(column);
    // Rows count from 1, as row 0 is the headings' place. The boxes are made row by row because
    // Qt's tab order follows creation: Tab goes along a row before it goes down.
    for (int row = 1; row <= rows; ++row) {
        for (const Column& column : columns) {
            box({.name = numbered(column.family, row),
                 .spoken = numbered(spoken(column) + ", rad ", row),
                 .left = column.left,
                 .top = rowTop(row),
                 .width = column.width,
                 .limit = column.limit,
                 .align = column.align,
                 .before = column.before,
                 .tip = column.tip});
        }
    }
}

void Form::heading(const Column& column)
{
    // A heading also spans the captions before its boxes. For a column at 1000 that is 500 wide,
    // it starts at 760, is 740 wide and is centred; without such captions it keeps 1000, 500 and
    // the column's own alignment.
    const int lead = column.before.isEmpty() ? 0 : beforeWidth;
    label({.text = column.heading,
           .name = column.label,
           .left = column.left - lead,
           .top = rowTop(0),
           .width = column.headingWidth.value_or(lead + column.width),
           .align = column.headingAlign.value_or(lead > 0 ? Centred : column.align),
           .tip = column.tip});
}

Frame::Frame(QWidget* parent)
    : QGroupBox(parent)
    , Form(this)
{
}

void Frame::setCaption(const QString& caption)
{
    // A group box takes a single & as the mark of a shortcut key, so "A & B" has to be passed as
    // "A && B" to look right. The spoken name keeps the plain text.
    setTitle(QString(caption).replace('&', "&&"));
    setAccessibleName(caption);
}

TextArea& Frame::notes(const QString& name, const Place& place, const QString& tip)
{
    // Collected before the new area is added, which is then appended, so the last one is the one
    // to return.
    QList<TextArea*> areas = findChildren<TextArea*>(Qt::FindDirectChildrenOnly);
    areas << &add<TextArea>(name, accessibleName(), place, tip);
    // A lone area is called by the frame's caption. When a second arrives, the first is renamed as
    // well, so that both carry numbers.
    if (areas.size() > 1) {
        int number = 0;
        for (TextArea* area : std::as_const(areas))
            area->setAccessibleName(spokenNumbered(accessibleName(), ++number));
    }
    return *areas.last();
}
