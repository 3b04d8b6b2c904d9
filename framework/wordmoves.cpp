#include "wordmoves.h"

namespace fw {
namespace {

// The characters Qt's text layout counts as words of their own.
bool separatesWords(QChar c)
{
    switch (c.unicode()) {
    case u'.': case u',': case u'?': case u'!': case u'@': case u'#': case u'$': case u':':
    case u';': case u'-': case u'<': case u'>': case u'[': case u']': case u'(': case u')':
    case u'{': case u'}': case u'=': case u'/': case u'+': case u'%': case u'&': case u'^':
    case u'*': case u'\'': case u'"': case u'`': case u'~': case u'|': case u'\\':
        return true;
    default:
        return false;
    }
}

} // namespace

qsizetype nextWordStart(QStringView text, qsizetype position)
{
    const qsizetype length = text.size();
    if (position < length && separatesWords(text[position])) {
        while (position < length && separatesWords(text[position]))
            ++position;
    } else {
        while (position < length && !text[position].isSpace() && !separatesWords(text[position]))
            ++position;
    }
    while (position < length && text[position].isSpace())
        ++position;
    return position;
}

qsizetype previousWordStart(QStringView text, qsizetype position)
{
    while (position > 0 && text[position - 1].isSpace())
        --position;
    if (position > 0 && separatesWords(text[position - 1])) {
        while (position > 0 && separatesWords(text[position - 1]))
            --position;
    } else {
        while (position > 0 && !text[position - 1].isSpace() && !separatesWords(text[position - 1]))
            --position;
    }
    return position;
}

} // namespace fw
