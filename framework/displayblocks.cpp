#include "displayblocks.h"

#include "detailswrap.h"

namespace fw {
namespace {

// The characters a text document starts a new block at (QTextCursor::insertText);
// "\r\n" is one line end.
qsizetype lineEndLength(const QString &text, qsizetype i)
{
    switch (text[i].unicode()) {
    case u'\r':
        return i + 1 < text.size() && text[i + 1] == u'\n' ? 2 : 1;
    case u'\n':
    case 0x2029: // paragraph separator
    case 0xFDD0: // what a text document marks the beginning of a frame with
    case 0xFDD1: // and its end
        return 1;
    default:
        return 0;
    }
}

// A character that belongs to the one before it on screen.
bool joinsThePrevious(QChar c)
{
    if (c.isLowSurrogate() || c.unicode() == 0x200D) // zero width joiner
        return true;
    const QChar::Category category = c.category();
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
        || category == QChar::Mark_Enclosing;
}

// Where a block of a line longer than maxLength, starting at start, ends.
qsizetype cutAt(const QString &text, qsizetype start, qsizetype maxLength)
{
    const qsizetype limit = start + maxLength;
    for (qsizetype i = limit - 1; i >= start + maxLength / 2; --i)
        if (breaksWords(text[i]))
            return i + 1;
    qsizetype cut = limit;
    while (cut > start + 1 && joinsThePrevious(text[cut]))
        --cut;
    return cut > start + 1 ? cut : limit;
}

} // namespace

DisplayBlocks::DisplayBlocks(const QString &text, qsizetype maxLength)
    : m_text(text)
{
    maxLength = std::max<qsizetype>(maxLength, 2);
    qsizetype start = 0;
    qsizetype i = 0;
    while (true) {
        if (i == text.size()) {
            m_starts.push_back(start);
            m_lengths.push_back(i - start);
            return;
        }
        if (const qsizetype end = lineEndLength(text, i)) {
            m_starts.push_back(start);
            m_lengths.push_back(i - start);
            i += end;
            start = i;
        } else if (i - start == maxLength) {
            const qsizetype cut = cutAt(text, start, maxLength);
            m_starts.push_back(start);
            m_lengths.push_back(cut - start);
            start = i = cut;
        } else {
            ++i;
        }
    }
}

QStringView DisplayBlocks::block(qsizetype index) const
{
    return QStringView(m_text).mid(m_starts[index], m_lengths[index]);
}

qsizetype DisplayBlocks::textPosition(qsizetype index, qsizetype positionInBlock) const
{
    return m_starts[index] + positionInBlock;
}

bool DisplayBlocks::cutInsideALine(qsizetype index) const
{
    return index + 1 < count() && m_starts[index] + m_lengths[index] == m_starts[index + 1];
}

} // namespace fw
