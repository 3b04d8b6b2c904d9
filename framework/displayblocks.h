#pragma once

#include <QString>
#include <QStringView>

#include <vector>

namespace fw {

// A text cut into the blocks a text view shows it in: one block for each of its lines,
// and a line longer than maxLength in blocks of at most that many characters, so that
// the view lays out only the few blocks it shows and never one huge line. A long line
// is cut after a word ("detailswrap.h") where one ends in the second half of the
// block, else at the block's length; never inside a character of two UTF-16 units nor
// before a combining mark. Each block remembers where it starts in the text, so that
// a position shown maps back to the text's own.
class DisplayBlocks
{
public:
    DisplayBlocks(const QString &text, qsizetype maxLength);

    const QString &text() const { return m_text; }
    qsizetype count() const { return qsizetype(m_starts.size()); }
    QStringView block(qsizetype index) const;
    // Where the position in the block (up to its length, its line break) is in the text.
    qsizetype textPosition(qsizetype index, qsizetype positionInBlock) const;
    // Where a block ends and the next begins only for the view, not in the text.
    bool cutInsideALine(qsizetype index) const;

private:
    QString m_text;
    std::vector<qsizetype> m_starts;
    std::vector<qsizetype> m_lengths;
};

} // namespace fw
