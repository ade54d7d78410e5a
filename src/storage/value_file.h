#pragma once

#include "base/disk.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Index files and field files hold one value each, in the code page and with nothing escaped.

/// Far more than anyone types, and little enough to be shown. Holds for saving too, so that what is saved also opens.
constexpr qint64 largestValueFile = qint64{1024} * 1024;

/// The text between double quotes, and CR LF.
QByteArray quotedValue(const QString& text);

/// The word and CR LF, or nothing at all for no word.
QByteArray wordValue(const QString& word);

/// A quoted value runs to the file's last double quote, an unquoted one to a comma or the end of the line.
/// Nothing if the file is empty or cannot be read.
std::optional<QString> readValue(const Path& path);

/// The folder that an index file names, if it can be read and names one.
std::optional<QString> readIndex(const Path& path);
