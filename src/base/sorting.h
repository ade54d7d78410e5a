#pragma once

#include <QCollator>
#include <QStringList>

#include <algorithm>

/// Alphabetical order with å, ä and ö after z, whatever the locale.
inline QStringList inSwedishOrder(QStringList texts)
{
    std::sort(texts.begin(), texts.end(), QCollator(QLocale(QLocale::Swedish, QLocale::Sweden)));
    return texts;
}
