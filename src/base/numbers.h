#pragma once

#include <QLocale>
#include <QString>

#include <optional>

/// Digits with an optional sign, "," or "." as the separator, an optional exponent and blanks around. No groups, and
/// nothing beyond the range of a double.
std::optional<double> readNumber(const QString& text);

/// Plain digits with the locale's separator and an ASCII minus, free of floating-point noise.
QString writeNumber(double value, const QLocale& locale = {});

/// The first characters of a text, unrounded. A number that is cut keeps no dangling separator and is never "-0".
QString cutNumber(const QString& text, int limit);

/// A value written and cut for a box, or "#####" if the cut would turn it into another number.
QString fitNumber(double value, int limit, const QLocale& locale = {});
