#include "ui/dialog.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <qdrawutil.h>

// Qt::Tool keeps a window that has no owner out of the task bar.
Dialog::Dialog(QWidget* owner, const QString& name, const QString& caption, int width, int height)
    : QDialog(owner, (owner ? Qt::Dialog : Qt::Tool) | Qt::FramelessWindowHint)
    , m_body(*new Frame(this))
{
    setObjectName(name);
    setWindowTitle(caption);
    setWindowModality(Qt::WindowModal);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(toPixels(width), toPixels(height));
    move((owner ? owner->geometry() : screen()->geometry()).center() - rect().center());

    // A pixel larger than the window, which puts the frame's sides on the window's outline.
    m_body.setObjectName("Frame1");
    m_body.setCaption(caption);
    m_body.setGeometry(rect().adjusted(0, 0, 1, 1));
}

void Dialog::reject()
{
    if (m_cancel)
        m_cancel->click();
}

void Dialog::done(int result)
{
    QDialog::done(result);
    // When an error box and its dialog go at once, the window manager may leave the keyboard with no window at all.
    if (parentWidget())
        parentWidget()->activateWindow();
}

void Dialog::addCancelButton(const QString& name, const QString& caption, const Place& place)
{
    m_cancel = &m_body.button(name, caption, place);
    connect(m_cancel, &Button::clicked, this, [this] { done(Rejected); });
}

QTimer& Dialog::addTimer(const QString& name, std::chrono::milliseconds interval)
{
    auto* timer = new QTimer(this);
    timer->setObjectName(name);
    timer->setInterval(interval);
    timer->setSingleShot(true);
    return *timer;
}

void Dialog::keyPressEvent(QKeyEvent* event)
{
    event->ignore();
}

void Dialog::paintEvent(QPaintEvent*)
{
    // Without an outline it would melt into the sheet behind it.
    QPainter painter(this);
    QColor line = palette().color(QPalette::WindowText);
    line.setAlphaF(0.5F);
    qDrawPlainRect(&painter, rect(), line);
}
