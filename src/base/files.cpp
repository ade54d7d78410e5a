#include "base/files.h"

#include "base/code_page.h"

#include <algorithm>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// A name copied through a system that ignores case may come back as "KALLE.QVV".
bool endsWith(const Path::string_type& name, const Path::string_type& ending)
{
    const auto lower = [](Path::value_type unit) { return unit >= 'A' && unit <= 'Z' ? unit - 'A' + 'a' : unit; };
    return name.size() >= ending.size()
           && std::equal(ending.rbegin(), ending.rend(), name.rbegin(),
                         [&](Path::value_type a, Path::value_type b) { return lower(a) == lower(b); });
}

} // namespace

QString pathOf(QString name)
{
    name.replace('\\', '/');
    // To Qt, a leading colon means a compiled-in resource.
    return name.startsWith(':') ? "./" + name : name;
}

Path folderAt(const QString& path)
{
    const Path spelled = toPath(path);
    std::error_code error;
    if (!CodePage::holds(path) || fs::is_directory(spelled, error))
        return spelled;
    // Windows cannot spell bytes that are no UTF-8, so that no folder there has them as its name.
    const QByteArray bytes = CodePage::encode(path);
    const Path inCodePage = pathFromBytes(bytes);
    return bytesOf(inCodePage) == bytes && fs::is_directory(inCodePage, error) ? inCodePage : spelled;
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

std::vector<Path> filesEndingIn(const Path& folder, const QString& ending)
{
    const Path::string_type end = toPath(ending).native();
    std::vector<Path> files;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), last; !error && entry != last; entry.increment(error)) {
        std::error_code unreadable; // A link that leads nowhere is no file.
        if (endsWith(entry->path().filename().native(), end) && entry->is_regular_file(unreadable))
            files.push_back(entry->path());
    }
    std::ranges::sort(files);
    return files;
}

QString nameAsText(const Path& name)
{
    const QByteArray bytes = bytesOf(name); // UTF-8 on Windows, where it is always text.
    const QString text = QString::fromUtf8(bytes);
    return text.toUtf8() == bytes ? text : CodePage::decode(bytes);
}
