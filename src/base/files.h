#pragma once

#include "base/disk.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <stdexcept>

/// A file or folder could not be read or written.
class FileError : public std::runtime_error
{
public:
    // Not path.string(), which throws on Windows for a name outside the system's code page.
    explicit FileError(const Path& path)
        : std::runtime_error(bytesOf(path).toStdString())
    {
    }
};

/// The path that a typed or stored name stands for: a backslash separates folders as a slash does.
QString pathOf(QString name);

/// The whole file, or nothing if it is missing, unreadable, larger than the limit, or no plain file.
std::optional<QByteArray> readFile(const Path& path, qint64 sizeLimit);
