#include "entryaccessible.h"

#include "inputgate.h"
#include "qtworkaround.h"

#include <QFontMetrics>
#include <QLineEdit>

#include <algorithm>

QT_WORKAROUND_CHECKED_UP_TO(6, 4, "an entry's attributes asked for at every character");

EntryAccessible::EntryAccessible(QLineEdit *entry)
    : QAccessibleWidget(entry, QAccessible::EditableText)
{
}

QLineEdit *EntryAccessible::entry() const
{
    return static_cast<QLineEdit *>(widget());
}

void *EntryAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString EntryAccessible::shownText() const
{
    return entry()->echoMode() == QLineEdit::Normal ? entry()->text() : QString();
}

bool EntryAccessible::editable() const
{
    return !entry()->isReadOnly() && entry()->isEnabled() && !fw::blockedByModalBox(entry());
}

QString EntryAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Value)
        return shownText();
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
    state.passwordEdit = entry()->echoMode() != QLineEdit::Normal;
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
    return shownText().mid(startOffset, endOffset - startOffset);
}

int EntryAccessible::characterCount() const
{
    return int(shownText().size());
}

// The entry tells where its cursor is drawn; any other character lies as far from it as
// the text between them is wide.
int EntryAccessible::xOf(int offset) const
{
    const QString shown = entry()->displayText();
    const QFontMetrics metrics = entry()->fontMetrics();
    const int cursor = entry()->cursorPosition();
    const int cursorX = entry()->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    return cursorX + metrics.horizontalAdvance(shown.left(offset)) - metrics.horizontalAdvance(shown.left(cursor));
}

QRect EntryAccessible::characterRect(int offset) const
{
    const QString shown = entry()->displayText();
    if (offset < 0 || offset >= shown.size())
        return QRect();
    // As high as a line of the font, from the top of the text's margins, as Qt's own
    // interface placed it: a screen reader's flat review puts the entry on the line
    // of the controls beside it by this.
    const QFontMetrics metrics = entry()->fontMetrics();
    const QRect local(xOf(offset), entry()->textMargins().top(), metrics.horizontalAdvance(shown.at(offset)),
                      metrics.height());
    return QRect(entry()->mapToGlobal(local.topLeft()), local.size());
}

// The first character whose right edge lies right of the point.
int EntryAccessible::offsetAtPoint(const QPoint &point) const
{
    const int x = entry()->mapFromGlobal(point).x();
    const QString shown = entry()->displayText();
    if (!entry()->rect().contains(entry()->mapFromGlobal(point)))
        return -1;
    int low = 0;
    int high = int(shown.size());
    while (low < high) {
        const int middle = (low + high) / 2;
        if (xOf(middle + 1) <= x)
            low = middle + 1;
        else
            high = middle;
    }
    return std::min(low, int(shown.size()) - 1);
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
