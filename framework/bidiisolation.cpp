#include "bidiisolation.h"

#include "qtworkaround.h"

#include <QList>

QT_WORKAROUND_CHECKED_UP_TO(6, 4, "isolates not skipped for a text direction");

namespace fw {
namespace {

bool changesDirection(char32_t c)
{
    switch (QChar::direction(c)) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirLRE:
    case QChar::DirLRO:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirPDF:
    case QChar::DirLRI:
    case QChar::DirRLI:
    case QChar::DirFSI:
    case QChar::DirPDI:
        return true;
    default:
        return false;
    }
}

// The text's code points one by one, without a copy of it in UCS-4 (four bytes a
// character, for a text that may be megabytes long).
template<typename Visit>
void forEachCodePoint(const QString &text, Visit visit)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (!visit(c))
            return;
    }
}

bool isParagraphSeparator(QChar c)
{
    return QChar::direction(c.unicode()) == QChar::DirB;
}

} // namespace

QString isolatedDirection(const QString &text)
{
    bool needed = false;
    forEachCodePoint(text, [&](char32_t c) { return !(needed = changesDirection(c)); });
    if (!needed)
        return text;

    // An isolate ends at the end of its paragraph, so each line gets one of its own.
    constexpr QChar firstStrongIsolate(0x2068);
    constexpr QChar popDirectionalIsolate(0x2069);
    QString isolated;
    isolated.reserve(text.size() + 16);
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !isParagraphSeparator(text[i]))
            continue;
        if (i > lineStart) {
            isolated += firstStrongIsolate;
            isolated += QStringView(text).mid(lineStart, i - lineStart);
            isolated += popDirectionalIsolate;
        }
        if (i < text.size())
            isolated += text[i];
        lineStart = i + 1;
    }
    return isolated;
}

QString readingLeftToRight(const QString &text)
{
    // A label picks its direction from the first strong character, looking inside
    // isolates too; the mark is one, left to right.
    constexpr QChar leftToRightMark(0x200E);
    bool rightToLeft = false;
    forEachCodePoint(text, [&](char32_t c) {
        const QChar::Direction direction = QChar::direction(c);
        rightToLeft = direction == QChar::DirR || direction == QChar::DirAL;
        return !rightToLeft && direction != QChar::DirL;
    });
    return rightToLeft ? leftToRightMark + text : text;
}

} // namespace fw
