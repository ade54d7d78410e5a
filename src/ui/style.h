#pragma once

#include <QFont>

class QApplication;

/// Gives the whole program its style, font and tooltips, and makes Qt's own texts Swedish.
void applyLook(QApplication& application);

// Fonts are sized in pixels, so that they keep their proportion to the places whatever the screen says of itself.

constexpr double usualPoints = 8.25;

QFont sansFont(double points = usualPoints, QFont::Weight weight = QFont::Normal);
QFont serifFont(double points);
