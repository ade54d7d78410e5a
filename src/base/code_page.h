#pragma once

#include <QByteArray>
#include <QString>

/// Characters are kept in Windows-1252 on every system. All 256 bytes decode, and encode back to themselves.
namespace CodePage {

bool holds(QStringView text);

/// The text as the code page can hold it: accents composed with their letters, and "?" for what is still outside.
QString fit(const QString& text);

QByteArray encode(const QString& text);
QString decode(const QByteArray& bytes);

} // namespace CodePage
