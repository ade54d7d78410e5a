/*
 * Finds widgets by name among the application's windows and works them with key, mouse and timer
 * events, so tests pass through the handlers that a person's input would reach. A lookup that
 * finds nothing throws, while the waits run the event loop up to a time limit. The Player methods
 * build on these functions: startOpening() and startSaving() return without waiting for the dialog
 * to close, so a test can look at it or answer an error, and open() and save() wait for the
 * closing.
 */
#include "support/player.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace {

// In milliseconds. A wait ends as soon as its condition holds, so only a failing test takes this
// long.
constexpr int patience = 30'000;

QWidget* windowNamed(const QString& name)
{
    for (QWidget* widget : QApplication::allWidgets()) {
        // A Page is found even while hidden; another window counts only while visible, so a closed
        // dialog is no longer found.
        const bool counts = qobject_cast<Page*>(widget) || (widget->isWindow() && widget->isVisible());
        if (counts && widget->objectName() == name)
            return widget;
    }
    return nullptr;
}

} // namespace

QObject& objectAt(const QString& path, const QMetaObject& type)
{
    const QStringList names = path.split('.');
    if (QWidget* window = windowNamed(names.first())) {
        // Only the first and last names of a path are used. The type then tells apart objects that
        // share a name.
        for (QObject* object : names.size() == 1 ? QObjectList{window} : window->findChildren<QObject*>(names.last())) {
            if (type.cast(object))
                return *object;
        }
    }
    throw std::out_of_range("Nothing at " + path.toStdString());
}

bool isOpen(const QString& window)
{
    const QWidget* found = windowNamed(window);
    return found && found->isVisible();
}

bool waitUntilOpen(const QString& window)
{
    return QTest::qWaitFor([&] { return isOpen(window); }, patience);
}

bool waitUntilClosed(const QString& window)
{
    return QTest::qWaitFor([&] { return !isOpen(window); }, patience);
}

void click(const QString& path)
{
    QWidget& widget = at(path);
    // Near the left edge, since a check box wider than its label ignores clicks beyond the label.
    QTest::mouseClick(&widget, Qt::LeftButton, {}, {6, widget.height() / 2});
}

void command(const QString& menuItem)
{
    at<QAction>("MDI." + menuItem).trigger();
}

void type(const QString& path, const QString& text)
{
    QWidget& widget = at(path);
    QTest::keySequence(&widget, QKeySequence::SelectAll);
    QTest::keyClick(&widget, Qt::Key_Delete);
    typeKeys(widget, text);
}

QString textOf(const QString& path)
{
    const QWidget& widget = at(path);
    const auto* area = qobject_cast<const TextArea*>(&widget);
    return area ? area->text() : widget.property("text").toString();
}

bool isTicked(const QString& path)
{
    return at<QAbstractButton>(path).isChecked();
}

QString status()
{
    return textOf("Scratch.Statusen");
}

QString answer(const QString& button)
{
    const auto box = [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); };
    if (!QTest::qWaitFor([&] { return box() != nullptr; }, patience))
        throw std::runtime_error("No message box came");
    // Read before the click, which may destroy the box.
    QString message = box()->windowTitle() + ": " + box()->text();
    for (QAbstractButton* candidate : box()->buttons()) {
        if (candidate->text() == button) {
            QTest::mouseClick(candidate, Qt::LeftButton);
            return message;
        }
    }
    throw std::runtime_error("No button " + button.toStdString());
}

void tick(const QString& timerPath)
{
    auto& timer = at<QTimer>(timerPath);
    ASSERT_TRUE(timer.isActive()) << timerPath;
    // A QTimer answers only to its own id. sendEvent() delivers at once, so directly connected
    // handlers have run when it returns.
    QTimerEvent event(timer.timerId());
    QCoreApplication::sendEvent(&timer, &event);
}

// m_directory is declared before m_window, so the window is built with the new directory current
// and is gone before that directory is removed.
Player::Player(const Game& game)
    : m_window(game, m_random)
{
    m_window.resize(1366, 700);
    m_window.show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&m_window, patience));
}

void Player::startOpening(const QString& indexFile)
{
    command("öppnaqvx");
    auto& files = at<ListBox>("Öppna.File1");
    const QListWidgetItem* item = files.findItems(indexFile, Qt::MatchExactly).value(0);
    ASSERT_NE(item, nullptr) << indexFile;
    QTest::mouseClick(files.viewport(), Qt::LeftButton, {}, files.visualItemRect(item).center());
    click("Öppna.Öppna");
}

void Player::open(const QString& indexFile)
{
    startOpening(indexFile);
    ASSERT_TRUE(waitUntilClosed("Öppna"));
}

void Player::startSaving(const QString& name)
{
    command("nyqva");
    type("Sparaqvx.Filnamn", name);
    click("Sparaqvx.Spara");
    // With the prefix "Vyr" this is "Sparaqvx.VyrTimer".
    tick("Sparaqvx." + sheet().prefix() + "Timer");
}

void Player::save(const QString& name)
{
    startSaving(name);
    ASSERT_TRUE(waitUntilClosed("Sparaqvx"));
}

void fillIn(const QString& page, const QString& values)
{
    // Splits at the first "=", so "A=b=c" types "b=c" into A. A text cannot hold a space, which
    // separates the pairs.
    for (const QString& value : values.split(' '))
        type(page + '.' + value.section('=', 0, 0), value.section('=', 1));
}

void expectTexts(const QString& page, const QString& values)
{
    for (const QString& value : values.split(' '))
        EXPECT_EQ(textOf(page + '.' + value.section('=', 0, 0)), value.section('=', 1)) << page << '.' << value;
}

QStringList tabOrder(const QString& page)
{
    QCoreApplication::processEvents();
    QStringList names;
    auto& window = at<Page>(page);
    // The page lies in the viewport of a scroll area, hence two parents up.
    const QWidget& view = *window.parentWidget()->parentWidget();
    // Ends when Tab moves the focus out of the page, or when nothing has the focus.
    for (window.focusFirst(); window.isAncestorOf(QApplication::focusWidget());) {
        QWidget* control = QApplication::focusWidget();
        const QRect place(control->mapTo(&view, QPoint()), control->size());
        EXPECT_TRUE(view.rect().contains(place)) << control->objectName() << " is not scrolled into view";
        names << control->objectName();
        QTest::keyClick(control, Qt::Key_Tab);
    }
    return names;
}
