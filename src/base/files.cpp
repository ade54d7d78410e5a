#include "base/files.h"

#include <fstream>

namespace fs = std::filesystem;

QString pathOf(QString name)
{
    name.replace('\\', '/');
    // To Qt, a leading colon means a compiled-in resource.
    return name.startsWith(':') ? "./" + name : name;
}

std::optional<QByteArray> readFile(const Path& path, qint64 sizeLimit)
{
    // Asked before opening: a pipe or a device might never answer.
    std::error_code error;
    if (!fs::is_regular_file(path, error))
        return std::nullopt;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error || size > static_cast<std::uintmax_t>(sizeLimit))
        return std::nullopt;

    std::ifstream file(path, std::ios::binary);
    QByteArray bytes(static_cast<qsizetype>(size), Qt::Uninitialized);
    if (!file.read(bytes.data(), bytes.size()))
        return std::nullopt;
    return bytes;
}
