#pragma once

#include "support/printing.h"

#include <QDir>
#include <QMap>
#include <QTemporaryDir>

#include <sys/resource.h>

/// An empty folder that is the current directory while this lives.
class EmptyDirectory
{
public:
    EmptyDirectory() { QDir::setCurrent(m_folder.path()); }
    ~EmptyDirectory() { QDir::setCurrent(m_previous); }

private:
    QString m_previous = QDir::currentPath();
    QTemporaryDir m_folder;
};

/// While this lives, the system refuses to let a file grow past the size, as a full disk would. Holds for root too.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();

private:
    rlimit m_previous{};
};

QByteArray contents(const QString& path);
void put(const QString& path, const QByteArray& bytes);

/// Everything below a folder, hidden or not, by relative path.
using Snapshot = QMap<QString, QByteArray>;
Snapshot snapshot(const QString& folder = ".");

/// Makes the current directory hold exactly what the snapshot holds.
void restore(const Snapshot& folder);

/// Unpacks the sample characters Jägaren, VyrAlla, Kuriren and QelAlla into the current directory.
void unpackCharacters();
