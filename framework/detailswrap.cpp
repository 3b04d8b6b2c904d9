#include "detailswrap.h"

namespace fw {

// Other break opportunities (after a hyphen, between ideographs) only make a word
// cheaper than counted here.
bool breaksWords(QChar c)
{
    switch (c.unicode()) {
    case 0x00A0: // no-break space
    case 0x2007: // figure space
    case 0x202F: // narrow no-break space
        return false;
    case u'\t':
    case u'\n':
    case u'\r':
    case 0x200B: // zero width space
        return true;
    default:
        if (c.unicode() < 0x80)
            return c == u' ';
        return c.category() == QChar::Separator_Space || c.category() == QChar::Separator_Line
            || c.category() == QChar::Separator_Paragraph;
    }
}

QTextOption::WrapMode wordWrapFor(const QString &text)
{
    // Measured on Qt 6.4: breaking anywhere costs about 0.3 µs a character, the search
    // about 0.06 ns for each square of a word's length. Word boundaries are kept while
    // the squares sum to at most 200 for each character (a twentieth more time at
    // worst), and always for words of up to 10,000 characters (some milliseconds).
    constexpr double allowedPerCharacter = 200;
    constexpr double allowedAlways = 1e8;
    const double allowed = allowedAlways + allowedPerCharacter * double(text.size());
    double squares = 0;
    qsizetype wordLength = 0;
    for (const QChar c : text) {
        if (breaksWords(c)) {
            squares += double(wordLength) * double(wordLength);
            wordLength = 0;
        } else {
            ++wordLength;
        }
    }
    squares += double(wordLength) * double(wordLength);
    return squares <= allowed ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WrapAnywhere;
}

} // namespace fw
