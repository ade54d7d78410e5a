/*
 * Converts between Unicode text and Windows-1252 bytes. byteOf() carries the rule for a single
 * character: holds() asks it, encode() puts "?" where it has no answer, and decode() reads the
 * same table the other way.
 */
#include "base/code_page.h"

#include <QList>

#include <algorithm>
#include <optional>

namespace {

// Windows-1252 is Latin-1 but for these 32 bytes. QStringEncoder knows it only where Qt was built with ICU.
constexpr uchar firstSpecial = 0x80;
// Place i stands for byte 0x80 + i, so order and length must stay: "€" at 0 is 0x80, "Ÿ" at 31 is
// 0x9F.
constexpr QStringView specials = u"€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F\u0090‘’“”•–—˜™š›œ\u009DžŸ";

bool isSpecial(char32_t code)
{
    return code >= firstSpecial && code < firstSpecial + specials.size();
}

std::optional<char> byteOf(char32_t code)
{
    // Codes 0x80 to 0x9F must go through the table: U+0085 has no byte, since 0x85 is "…", while
    // U+0081 stands there for itself.
    if (code <= 0xFF && !isSpecial(code))
        return static_cast<char>(code);
    const qsizetype index = QChar::requiresSurrogates(code) ? -1 : specials.indexOf(QChar(code));
    if (index < 0)
        return std::nullopt;
    return static_cast<char>(firstSpecial + index);
}

} // namespace

bool CodePage::holds(QStringView text)
{
    return std::ranges::all_of(text, [](QChar c) { return byteOf(c.unicode()).has_value(); });
}

QString CodePage::fit(const QString& text)
{
    return holds(text) ? text : decode(encode(text));
}

QByteArray CodePage::encode(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    // Whole code points, so that a character outside the 16-bit range gives one "?" and not two.
    for (const char32_t code : text.normalized(QString::NormalizationForm_C).toUcs4())
        bytes += byteOf(code).value_or('?');
    return bytes;
}

QString CodePage::decode(const QByteArray& bytes)
{
    QString text = QString::fromLatin1(bytes.constData(), bytes.size());
    for (QChar& c : text) {
        if (isSpecial(c.unicode()))
            c = specials[c.unicode() - firstSpecial];
    }
    return text;
}
