#include "entryaccessible.h"

#include "entry.h"
#include "inputgate.h"
#include "qtworkaround.h"

#include <QFontMetrics>

#include <algorithm>

QT_WORKAROUND_CHECKED_UP_TO(6, 4, "an entry's attributes asked for at every character");

EntryAccessible::EntryAccessible(fw::Entry *entry)
    : QAccessibleWidget(entry, QAccessible::EditableText)
{
}

fw::Entry *EntryAccessible::entry() const
{
    return static_cast<fw::Entry *>(widget());
}

void *EntryAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

bool EntryAccessible::editable() const
{
    return !entry()->isReadOnly() && entry()->isEnabled() && !fw::blockedByModalBox(entry());
}

QString EntryAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Value)
        return entry()->text();
    return QAccessibleWidget::text(kind);
}

void EntryAccessible::setText(QAccessible::Text kind, const QString &text)
{
    if (kind == QAccessible::Value && editable())
        entry()->setText(text);
    else if (kind != QAccessible::Value)
        QAccessibleWidget::setText(kind, text);
}

QAccessible::State EntryAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !entry()->isReadOnly();
    state.readOnly = entry()->isReadOnly();
    state.selectableText = true;
    return state;
}

void EntryAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !entry()->hasSelectedText())
        return;
    *startOffset = entry()->selectionStart();
    *endOffset = entry()->selectionEnd();
}

int EntryAccessible::selectionCount() const
{
    return entry()->hasSelectedText() ? 1 : 0;
}

void EntryAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void EntryAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        entry()->deselect();
}

void EntryAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        entry()->setSelection(startOffset, endOffset - startOffset);
}

int EntryAccessible::cursorPosition() const
{
    return entry()->cursorPosition();
}

void EntryAccessible::setCursorPosition(int position)
{
    entry()->setCursorPosition(position);
}

QString EntryAccessible::text(int startOffset, int endOffset) const
{
    if (startOffset > endOffset)
        return QString();
    return entry()->text().mid(startOffset, endOffset - startOffset);
}

int EntryAccessible::characterCount() const
{
    return int(entry()->text().size());
}

// Where the entry draws the character: a character beyond what it lays out lies as far
// from it as average characters would take.
QRect EntryAccessible::characterRect(int offset) const
{
    if (offset < 0 || offset >= entry()->text().size())
        return QRect();
    // As high as a line of the font, from the top of the text's margins, as Qt's own
    // interface placed it: a screen reader's flat review puts the entry on the line
    // of the controls beside it by this.
    const int left = entry()->xOfPosition(offset);
    const int right = entry()->xOfPosition(offset + 1);
    const QRect local(std::min(left, right), entry()->textMargins().top(), std::abs(right - left),
                      entry()->fontMetrics().height());
    return QRect(entry()->mapToGlobal(local.topLeft()), local.size());
}

int EntryAccessible::offsetAtPoint(const QPoint &point) const
{
    const QPoint local = entry()->mapFromGlobal(point);
    if (!entry()->rect().contains(local) || entry()->text().isEmpty())
        return -1;
    // The character whose box holds the point: the cursor position nearest to it is the
    // character's start or its end.
    const int nearest = entry()->positionAt(local.x());
    const int before = std::max(0, nearest - 1);
    const int offset = entry()->xOfPosition(nearest) > local.x() ? before : nearest;
    return std::min(offset, int(entry()->text().size()) - 1);
}

void EntryAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    entry()->setCursorPosition(endIndex);
    entry()->setCursorPosition(startIndex);
}

// The entry draws its whole text in one font and colour: one run, with nothing of its own.
QString EntryAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    const int count = characterCount();
    if (offset < 0 || offset > count) {
        *startOffset = *endOffset = -1;
        return QString();
    }
    *startOffset = 0;
    *endOffset = count;
    return QString();
}

void EntryAccessible::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void EntryAccessible::insertText(int offset, const QString &text)
{
    replaceText(offset, offset, text);
}

// As typing over a selection would: the cursor ends after the new text.
void EntryAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    const QString old = entry()->text();
    if (endOffset < 0 || endOffset > old.size()) // to the end
        endOffset = int(old.size());
    if (!editable() || startOffset < 0 || startOffset > endOffset)
        return;
    entry()->setText(QString(old).replace(startOffset, endOffset - startOffset, text));
    entry()->setCursorPosition(startOffset + int(text.size()));
}
