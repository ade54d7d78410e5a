#pragma once

#include <QCollator>
#include <QStringList>

#include <algorithm>
#include <functional>

/// Alphabetical order with å, ä and ö after z, whatever the locale, by the text that each item shows. Items that show
/// the same text keep their order.
template <typename Items, typename TextOf = std::identity>
void sortInSwedishOrder(Items& items, TextOf textOf = {})
{
    std::ranges::stable_sort(items, QCollator(QLocale(QLocale::Swedish, QLocale::Sweden)), textOf);
}

inline QStringList inSwedishOrder(QStringList texts)
{
    sortInSwedishOrder(texts);
    return texts;
}
