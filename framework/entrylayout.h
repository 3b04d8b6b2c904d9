#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QTextLayout>

#include <optional>

namespace fw {

// The part of an entry's text that is laid out: all of a short text, and of a long one
// a stretch around the cursor far wider than any entry shows. Qt's own entry lays out
// its whole text at every change, some 70 bytes and 0.15 µs a character: a pasted
// megabyte would cost 70 MB and more. Positions here are the text's; x is measured from
// the stretch's start.
class EntryLayout
{
public:
    static constexpr qsizetype wholeUpTo = 8192; // laid out whole, as Qt's own entry would
    static constexpr qsizetype halfStretch = 2048;
    static constexpr qsizetype nearEdge = 512; // closer to a cut edge, the stretch moves

    void setFont(const QFont &font);
    // The text changed: it is laid out anew where next asked.
    void textChanged();
    // What an input method composes at the cursor; its formats count from the preedit's start.
    void setPreedit(const QString &preedit, const QList<QTextLayout::FormatRange> &formats);
    const QString &preedit() const { return m_preedit; }

    // Lays out what the cursor needs. When the stretch moved, `shift` is how far right
    // of the new stretch's start the old one's lies, where the two overlap; `jumped` says
    // they do not.
    struct Moved {
        std::optional<qreal> shift;
        bool jumped = false;
    };
    // A whole text is laid out in the direction of its own first strong character, as
    // Qt's entry lays it out; a stretch takes the whole text's `direction`.
    Moved follow(const QString &text, qsizetype cursor, Qt::LayoutDirection direction);

    qsizetype start() const { return m_start; }
    qsizetype end() const { return m_end; }
    bool contains(qsizetype position) const { return position >= m_start && position <= m_end; }

    QTextLayout &layout() { return m_layout; }
    QTextLine line() const { return m_layout.lineAt(0); }
    qreal naturalWidth() const;
    int ascent() const;
    int textHeight() const { return m_textHeight; } // of the stretch and the preedit, at least a line's
    // The cursor's x before a position (after the preedit, for the cursor's own); a position
    // outside the stretch lies as far beyond its edge as average characters would take.
    qreal xOf(qsizetype position) const;
    qreal cursorX(qsizetype cursor, int preeditCursor) const;
    // Where the layout draws the cursor: in the preedit while there is one.
    int cursorIndex(qsizetype cursor, int preeditCursor) const;
    qsizetype positionAt(qreal x) const;
    qsizetype nextCharacter(qsizetype position) const;
    qsizetype previousCharacter(qsizetype position) const;

private:
    void layOut(const QString &text, qsizetype cursor, Qt::LayoutDirection direction);
    int indexOf(qsizetype position) const; // in the laid-out string, which holds the preedit

    QFont m_font;
    QTextLayout m_layout;
    QString m_preedit;
    QList<QTextLayout::FormatRange> m_preeditFormats;
    qsizetype m_start = 0;
    qsizetype m_end = 0;
    qsizetype m_preeditAt = -1;
    int m_textHeight = 0;
    bool m_laidOut = false;
    bool m_stale = true;
};

} // namespace fw
