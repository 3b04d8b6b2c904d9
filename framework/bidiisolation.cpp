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

bool isParagraphSeparator(QChar c)
{
    return QChar::direction(c.unicode()) == QChar::DirB;
}

} // namespace

QString isolatedDirection(const QString &text)
{
    bool needed = false;
    for (const char32_t c : text.toUcs4())
        needed = needed || changesDirection(c);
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
    for (const char32_t c : text.toUcs4()) {
        switch (QChar::direction(c)) {
        case QChar::DirL:
            return text;
        case QChar::DirR:
        case QChar::DirAL:
            return leftToRightMark + text;
        default:
            break;
        }
    }
    return text;
}

} // namespace fw
