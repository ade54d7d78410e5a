#pragma once

#include <QFont>

class QApplication;
class QColor;

/// Gives the whole program its style, font and tooltips, and makes Qt's own texts Swedish.
void applyLook(QApplication& application);

/// As it is reckoned for the web's rules on contrast: 1 for the same colour, 21 for black on white.
double contrastRatio(const QColor& one, const QColor& other);

// Fonts are sized in pixels, so that they keep their proportion to the places whatever the screen says of itself.

constexpr double usualPoints = 8.25;

QFont sansFont(double points = usualPoints, QFont::Weight weight = QFont::Normal);
QFont serifFont(double points);
