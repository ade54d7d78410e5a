#pragma once

#include <QTest>

/// Unlike QTest::keyClicks(), this can type beyond ASCII.
inline void typeKeys(QWidget& widget, const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, &widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}
