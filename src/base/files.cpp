#include "base/files.h"

#include <QFile>
#include <QFileInfo>

QString pathOf(QString name)
{
    name.replace('\\', '/');
    // To Qt, a leading colon means a compiled-in resource.
    return name.startsWith(':') ? "./" + name : name;
}

std::optional<QByteArray> readFile(const QString& path, qint64 sizeLimit)
{
    // Asked before opening: a pipe or a device might never answer.
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > sizeLimit)
        return std::nullopt;

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;
    QByteArray bytes = file.read(info.size());
    if (bytes.size() != info.size())
        return std::nullopt;
    return bytes;
}
