/*
 * Turns text into the bytes of a value file and back. readIndex() builds on readValue() and turns
 * down text that cannot name a folder.
 */
#include "storage/value_file.h"

#include "base/code_page.h"
#include "base/files.h"

#include <QRegularExpression>

QByteArray quotedValue(const QString& text)
{
    return '"' + CodePage::encode(text) + "\"\r\n";
}

QByteArray wordValue(const QString& word)
{
    return word.isEmpty() ? QByteArray() : CodePage::encode(word + "\r\n");
}

std::optional<QString> readValue(const Path& path)
{
    const std::optional<QByteArray> bytes = readFile(path, largestValueFile);
    if (!bytes || bytes->isEmpty())
        return std::nullopt;

    const QString text = CodePage::decode(*bytes);
    if (text.startsWith('"')) {
        const qsizetype closing = text.lastIndexOf('"');
        // "a"b" gives a"b. With only the opening quote, closing is 0 and the rest of the file is
        // the value.
        return closing > 0 ? text.sliced(1, closing - 1) : text.sliced(1);
    }
    // The $ makes sure that there is a match, so first() does not get -1.
    static const QRegularExpression end("[,\r\n]|$");
    return text.first(text.indexOf(end));
}

std::optional<QString> readIndex(const Path& path)
{
    std::optional<QString> folder = readValue(path);
    if (folder && (folder->isEmpty() || folder->contains(QChar::Null)))
        return std::nullopt;
    return folder;
}
