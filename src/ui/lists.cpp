/*
 * Adapts a combo box and a list to a form: the one takes typed text, kept to a line by its
 * validator, and counts as chosen whatever differs from the title; the other selects from the
 * keyboard and can enable a button.
 */
#include "ui/lists.h"

#include "ui/text_box.h"

#include <QKeyEvent>
#include <QValidator>

namespace {

class LineValidator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString& input, int& cursor) const override
    {
        // Mends the input in place, so that a line break becomes a blank instead of having the
        // text refused.
        fitToLine(input, cursor);
        return Acceptable;
    }
};

} // namespace

PickList::PickList(QWidget* parent)
    : QComboBox(parent)
{
    setEditable(true);
    setFocusPolicy(Qt::StrongFocus);
    setInsertPolicy(NoInsert);
    setCompleter(nullptr);
    setValidator(new LineValidator(this));
}

void PickList::fill(const QString& title, const QStringList& entries)
{
    m_title = title;
    addItems(entries);
    // Adding to an empty combo box makes the first entry current. Clearing the index also empties
    // the edit line, so the title has to be set after it.
    setCurrentIndex(-1);
    setEditText(title);
}

std::optional<QString> PickList::choice() const
{
    // An edit line emptied under a title that is not empty counts as a choice, an empty string.
    if (currentText() == m_title)
        return std::nullopt;
    return currentText();
}

void PickList::keyPressEvent(QKeyEvent* event)
{
    if (isMenuKey(*event))
        event->ignore();
    else
        QComboBox::keyPressEvent(event);
}

void PickList::wheelEvent(QWheelEvent* event)
{
    event->ignore(); // The wheel scrolls the sheet; it must not pick a race on the way.
}

ListBox::ListBox(QWidget* parent)
    : QListWidget(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void ListBox::chooseWith(QAbstractButton& button)
{
    button.setEnabled(false);
    connect(this, &QListWidget::itemSelectionChanged, &button, [&button] { button.setEnabled(true); });
    // The first press of the double-click has selected the entry and so enabled the button;
    // click() does nothing on a disabled one.
    connect(this, &QListWidget::itemDoubleClicked, &button, &QAbstractButton::click);
}

void ListBox::keyPressEvent(QKeyEvent* event)
{
    // The first entry is current without being selected, so an arrow key would step past it.
    const bool moves = event->key() == Qt::Key_Down || event->key() == Qt::Key_Up || event->key() == Qt::Key_Home;
    if (moves && selectedItems().isEmpty())
        setCurrentRow(0, QItemSelectionModel::Select);
    else
        QListWidget::keyPressEvent(event);
}
