/*
 * Prints Qt's strings as text in test messages, from the global namespace, where
 * argument-dependent lookup finds these functions.
 */
#pragma once

#include <QByteArray>
#include <QString>

#include <gmock/gmock.h>

// Readable failure messages for Qt's strings.

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// Google Test's printer for std::string quotes and escapes the bytes.
inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << testing::PrintToString(bytes.toStdString());
}

inline std::ostream& operator<<(std::ostream& out, const QString& text)
{
    return out << text.toStdString();
}
