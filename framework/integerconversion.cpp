#include "integerconversion.h"

#include "bidiisolation.h"
#include "error.h"

#include <optional>

namespace fw {
namespace {

// Only ASCII digits count: QChar::isDigit() would also take Arabic-Indic and other digits.
int decimalDigit(QChar c)
{
    const char16_t u = c.unicode();
    return u >= u'0' && u <= u'9' ? u - u'0' : -1;
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return decimalDigit(c);
}

// Reads digits from pos to the end of the text; nullopt if there are none, a
// non-digit follows, or the value passes limit. Leading zeros never grow the value.
std::optional<std::uint64_t> readDigits(const QString &text, qsizetype pos, int base, std::uint64_t limit)
{
    if (pos >= text.size())
        return std::nullopt;
    std::uint64_t value = 0;
    for (; pos < text.size(); ++pos) {
        const int digit = base == 16 ? hexDigit(text[pos]) : decimalDigit(text[pos]);
        if (digit < 0)
            return std::nullopt;
        value = value * base + digit;
        if (value > limit)
            return std::nullopt;
    }
    return value;
}

qsizetype hexPrefixLength(const QString &text, qsizetype pos)
{
    const QStringView rest = QStringView(text).mid(pos);
    if (rest.startsWith(u'$') || rest.startsWith(u'x') || rest.startsWith(u'X'))
        return 1;
    if (rest.startsWith(u"0x") || rest.startsWith(u"0X"))
        return 2;
    return 0;
}

std::optional<std::int32_t> parse(const QString &text)
{
    qsizetype pos = 0;
    while (pos < text.size() && text[pos] == u' ')
        ++pos;

    if (const qsizetype prefix = hexPrefixLength(text, pos)) {
        const auto value = readDigits(text, pos + prefix, 16, 0xFFFFFFFFu);
        if (!value)
            return std::nullopt;
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(*value));
    }

    const bool negative = pos < text.size() && text[pos] == u'-';
    if (pos < text.size() && (text[pos] == u'-' || text[pos] == u'+'))
        ++pos;
    const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
    const auto magnitude = readDigits(text, pos, 10, limit);
    if (!magnitude)
        return std::nullopt;
    const std::int64_t value = negative ? -static_cast<std::int64_t>(*magnitude) : static_cast<std::int64_t>(*magnitude);
    return static_cast<std::int32_t>(value);
}

} // namespace

std::int32_t strToInt(const QString &text)
{
    if (const auto value = parse(text))
        return *value;
    // The German sentence reads left to right around the text, whatever the text holds.
    throw Error(QStringLiteral("'%1' ist kein gültiger Integerwert").arg(isolatedDirection(text)));
}

QString intToStr(std::int32_t value)
{
    return QString::number(value);
}

} // namespace fw
