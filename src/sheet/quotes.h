#pragma once

#include <QList>
#include <QString>

struct Quote {
    QString text;
    QString attribution;
};

using QuoteTable = QList<Quote>;

/// Heard at the gaming table.
const QuoteTable& quotes();
