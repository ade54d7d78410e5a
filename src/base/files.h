#pragma once

#include "base/disk.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <stdexcept>
#include <vector>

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

/// The folder at a path that an index file names: as the program spells it where there is such a folder, and otherwise
/// by the path's bytes in the code page, as an older machine named the folder, where there is one of that name.
Path folderAt(const QString& path);

/// The whole file, or nothing if it is missing, unreadable, larger than the limit, or no plain file.
std::optional<QByteArray> readFile(const Path& path, qint64 sizeLimit);

/// The plain files in the folder, and the links to them, whose names end in the ending, whatever its case; hidden ones
/// too. By the system's bytes and in their order, since a name from another machine need not be text here.
std::vector<Path> filesEndingIn(const Path& folder, const QString& ending);

/// A file name as text: as the system spells it where that is text, and otherwise read in the code page, in which older
/// machines named their files.
QString nameAsText(const Path& name);
