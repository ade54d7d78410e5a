#include "base/numbers.h"

#include <QRegularExpression>

#include <cmath>

std::optional<double> readNumber(const QString& text)
{
    static const QRegularExpression number(
        QRegularExpression::anchoredPattern(R"([+-]?(\d+[.,]?\d*|[.,]\d+)([eE][+-]?\d+)?)"));
    QString digits = text.trimmed();
    if (!number.match(digits).hasMatch())
        return std::nullopt;
    bool inRange = false;
    const double value = digits.replace(',', '.').toDouble(&inRange);
    if (!inRange)
        return std::nullopt;
    return value;
}

QString writeNumber(double value, const QLocale& locale)
{
    // More decimals than any box shows, and too few to hold what binary fractions leave behind in a sum.
    constexpr int decimals = 8;
    static const QRegularExpression trailingZeros(R"(\.?0+$)");

    QString text = QString::number(value, 'f', decimals).remove(trailingZeros);
    if (text == "-0")
        return "0";
    return locale.decimalPoint() == "." ? text : text.replace('.', ',');
}

QString cutNumber(const QString& text, int limit)
{
    QString cut = text.left(limit);
    if (cut == text || !readNumber(text))
        return cut;
    if (cut.endsWith(',') || cut.endsWith('.'))
        cut.chop(1);
    return readNumber(cut) == 0.0 ? "0" : cut;
}

QString fitNumber(double value, int limit, const QLocale& locale)
{
    // A sum of weights typed in exponent form can leave the range of a double.
    if (!std::isfinite(value))
        return QString(limit, '#');
    const QString text = writeNumber(value, locale);
    const QString wholePart = QString(text).replace(',', '.').section('.', 0, 0);
    return wholePart.size() > limit ? QString(limit, '#') : cutNumber(text, limit);
}
