/*
 * Lays out one line for a text entry, and of a long text only a stretch around the cursor. Changes
 * just mark the layout stale; follow() then picks the stretch, lays it out anew if needed and
 * reports how its start moved. The queries turn positions in the whole text into x within the
 * stretch and back, allowing for preedit text, so follow() has to run between a change and a
 * query.
 */
#include "entrylayout.h"

#include <QFontMetrics>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace fw {
namespace {

// What an entry shows for its text: a character that would draw as a box (a control
// character, a line or paragraph break) shows as a space, as in Qt's own entry.
QString shownForm(QStringView text)
{
    // One character replaces one, so an index in the shown text is also the index in the stretch.
    QString shown = text.toString();
    for (QChar &c : shown) {
        if ((c.unicode() < 0x20 && c != u'\t') || c == QChar::LineSeparator || c == QChar::ParagraphSeparator
            || c == QChar::ObjectReplacementCharacter)
            c = u' ';
    }
    return shown;
}

// A stretch is cut only between two graphemes, so that what shows of it is drawn as in
// the whole text.
qsizetype graphemeStartAtOrBefore(const QString &text, qsizetype position)
{
    if (position <= 0 || position >= text.size())
        return std::clamp<qsizetype>(position, 0, text.size());
    constexpr qsizetype lookBack = 32;
    const qsizetype from = std::max<qsizetype>(0, position - lookBack);
    // The slice takes in the character at the position, as a boundary depends on both its sides.
    // For position 1000 it holds 968 to 1000; if a grapheme began at 998, the finder steps back to
    // index 30.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, QStringView(text).mid(from, position + 1 - from));
    finder.setPosition(position - from);
    if (finder.isAtBoundary())
        return position;
    const qsizetype before = finder.toPreviousBoundary();
    return before < 0 ? position : from + before;
}

} // namespace

void EntryLayout::setFont(const QFont &font)
{
    m_font = font;
    m_stale = true;
}

void EntryLayout::textChanged()
{
    m_stale = true;
}

void EntryLayout::setPreedit(const QString &preedit, const QList<QTextLayout::FormatRange> &formats)
{
    m_preedit = preedit;
    m_preeditFormats = formats;
    m_stale = true;
}

EntryLayout::Moved EntryLayout::follow(const QString &text, qsizetype cursor, Qt::LayoutDirection direction)
{
    const qsizetype length = text.size();
    qsizetype start = 0;
    qsizetype end = length;
    if (length > wholeUpTo) {
        start = m_start;
        const qsizetype cutEnd = std::min(length, start + 2 * halfStretch);
        const bool nearStart = start > 0 && cursor < start + nearEdge;
        const bool nearEnd = cutEnd < length && cursor > cutEnd - nearEdge;
        // The stretch stays put until the cursor nears a cut edge or the text shrinks to before
        // its start. Were halfStretch 1000, a cursor at 5000 in 20000 characters would give 4000
        // to 6000, before the cuts settle on graphemes.
        if (!m_laidOut || start > length || nearStart || nearEnd)
            start = std::clamp<qsizetype>(cursor - halfStretch, 0, std::max<qsizetype>(0, length - 2 * halfStretch));
        start = graphemeStartAtOrBefore(text, start);
        end = graphemeStartAtOrBefore(text, std::min(length, start + 2 * halfStretch));
    }
    const qsizetype preeditAt = m_preedit.isEmpty() ? -1 : cursor;
    if (m_laidOut && !m_stale && start == m_start && end == m_end && preeditAt == m_preeditAt)
        return {};

    Moved moved;
    const qsizetype oldStart = m_start;
    const bool moves = m_laidOut && start != oldStart;
    // The shift can be measured only in a layout that holds both starts: going forwards that is
    // the old one, before layOut() replaces it; going back, the new one. Without such an overlap
    // the move is a jump.
    if (moves && start > oldStart && start <= m_end)
        moved.shift = -line().cursorToX(int(start - oldStart));
    m_start = start;
    m_end = end;
    layOut(text, cursor, direction);
    if (moves && oldStart > start && oldStart <= end)
        moved.shift = line().cursorToX(int(oldStart - start));
    moved.jumped = moves && !moved.shift;
    return moved;
}

void EntryLayout::layOut(const QString &text, qsizetype cursor, Qt::LayoutDirection direction)
{
    const QString shown = shownForm(QStringView(text).mid(m_start, m_end - m_start));
    m_preeditAt = m_preedit.isEmpty() ? -1 : cursor;
    m_layout.clearLayout();
    m_layout.setFont(m_font);
    m_layout.setText(shown);
    QTextOption option = m_layout.textOption();
    const bool whole = m_start == 0 && m_end == text.size();
    // A cut stretch may open with characters of the other direction, so it takes the direction
    // passed in.
    option.setTextDirection(whole ? Qt::LayoutDirectionAuto : direction);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    m_layout.setTextOption(option);
    m_layout.setCacheEnabled(true);
    const int preeditIndex = m_preeditAt < 0 ? -1 : int(m_preeditAt - m_start);
    m_layout.setPreeditArea(preeditIndex, m_preedit);
    QList<QTextLayout::FormatRange> formats = m_preeditFormats;
    // The formats count from the preedit's start, the layout from the stretch's.
    for (QTextLayout::FormatRange &range : formats)
        range.start += preeditIndex;
    m_layout.setFormats(preeditIndex < 0 ? QList<QTextLayout::FormatRange>() : formats);
    m_layout.beginLayout();
    m_layout.createLine();
    m_layout.endLayout();

    const QFontMetrics metrics(m_font);
    m_textHeight = std::max(metrics.boundingRect(shown + m_preedit).height(), metrics.height());
    m_laidOut = true;
    m_stale = false;
}

int EntryLayout::indexOf(qsizetype position) const
{
    const qsizetype index = position - m_start;
    // The preedit stands before the character at its position: with m_start 100 and three preedit
    // characters at 110, position 110 maps to 10 and 111 to 14.
    return int(m_preeditAt >= 0 && position > m_preeditAt ? index + m_preedit.size() : index);
}

qreal EntryLayout::naturalWidth() const
{
    return line().naturalTextWidth();
}

int EntryLayout::ascent() const
{
    return qRound(line().ascent());
}

qreal EntryLayout::xOf(qsizetype position) const
{
    const QTextLine shown = line();
    // Nothing is laid out beyond the stretch, so the distance is estimated: 10 characters before
    // it, at an average of 8 pixels, give -80.
    if (position < m_start)
        return -QFontMetrics(m_font).averageCharWidth() * qreal(m_start - position);
    if (position > m_end)
        return shown.cursorToX(indexOf(m_end)) + QFontMetrics(m_font).averageCharWidth() * qreal(position - m_end);
    return shown.cursorToX(indexOf(position));
}

qreal EntryLayout::cursorX(qsizetype cursor, int preeditCursor) const
{
    if (m_preeditAt < 0 || !contains(cursor))
        return xOf(cursor);
    return line().cursorToX(cursorIndex(cursor, preeditCursor));
}

int EntryLayout::cursorIndex(qsizetype cursor, int preeditCursor) const
{
    return int(cursor - m_start) + (m_preeditAt < 0 ? 0 : std::max(preeditCursor, 0));
}

qsizetype EntryLayout::positionAt(qreal x) const
{
    const qsizetype index = line().xToCursor(x, QTextLine::CursorBetweenCharacters);
    // An index inside the preedit falls to the preedit's own position: in the example at
    // indexOf(), 12 gives max(110, 109), which is 110, and 14 gives 111.
    if (m_preeditAt >= 0 && index > m_preeditAt - m_start)
        return std::max(m_preeditAt, m_start + index - m_preedit.size());
    return m_start + index;
}

// Stops at the stretch's end even where the text goes on, so the stretch has to follow the cursor
// first.
qsizetype EntryLayout::nextCharacter(qsizetype position) const
{
    if (!contains(position))
        return position;
    return m_start + m_layout.nextCursorPosition(int(position - m_start));
}

qsizetype EntryLayout::previousCharacter(qsizetype position) const
{
    if (!contains(position))
        return position;
    return m_start + m_layout.previousCursorPosition(int(position - m_start));
}

} // namespace fw
