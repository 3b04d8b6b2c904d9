/*
 * Shows and edits one line of text. Keys, pastes, drops and input methods change it through
 * edit(), which records the change and has apply() make it; finishEdit() then sends the signals.
 * Undo and redo reach apply() through takeStep(), while setText() replaces the text and empties
 * the history. The layout may hold only a stretch of a long text, so follow() has to run before
 * its coordinates are read: it keeps m_origin, the stretch's place in the whole text, and painting
 * then settles m_hscroll, how far the text is scrolled.
 */
#include "entry.h"

#include "entrykeys.h"
#include "entrymenu.h"
#include "wordmoves.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <QTextCharFormat>

#include <algorithm>

namespace fw {
namespace {

// Qt's entry keeps its text this far inside the style's contents rectangle.
constexpr int horizontalMargin = 2;
// Only the size hints count this; when painting, lineRect() centres the line in whatever height
// there is.
constexpr int verticalMargin = 1;
// An input method is told this much of the text around the cursor, not all of it.
constexpr qsizetype surroundingReach = 1024;

// Takes a temporary, so that callers can build the event in the call itself; it has to live only
// until this returns. With no assistive technology active it is simply dropped.
void tell(QAccessibleEvent &&event)
{
    if (QAccessible::isActive())
        QAccessible::updateAccessibility(&event);
}

} // namespace

Entry::Entry(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::LineEdit));
    setBackgroundRole(QPalette::Base);
    // Keys that pile up may then arrive as one event with several characters, which handleKey()
    // inserts as one change.
    setAttribute(Qt::WA_KeyCompression);
    setAcceptDrops(true);
    setAttribute(Qt::WA_MacShowFocusRect);
#ifndef QT_NO_CURSOR
    setCursor(Qt::IBeamCursor);
#endif
    m_layout.setFont(font());
    // The focus is asked for as well as the timer: with a flash time under 2 no timer runs even in
    // a focused entry, and a new time must be able to start it. Naming the entry as context ends
    // the connection with it.
    connect(QGuiApplication::styleHints(), &QStyleHints::cursorFlashTimeChanged, this, [this] {
        if (m_blink.isActive() || hasFocus())
            startBlinking();
    });
}

Entry::~Entry() = default;

// ---- the text and the cursor

void Entry::setText(const QString &text)
{
    // The old text is kept to compare with and for the accessibility events, which go out only
    // when text, cursor and layout are up to date. An equal text sends no textChanged(), but still
    // loses its selection and history and gets the cursor at its end.
    const QString old = std::exchange(m_text, text);
    const qsizetype oldCursor = m_cursor;
    const bool selectionWas = hasSelectedText();
    m_history.clear();
    m_cursor = m_anchor = m_text.size();
    m_layout.textChanged();
    m_direction.reset();
    if (old != m_text)
        emit textChanged(m_text);
    if (selectionWas)
        selectionMoved();
    tellCursorMoved(oldCursor);
    if (old.isEmpty())
        tell(QAccessibleTextInsertEvent(this, 0, m_text));
    else if (m_text.isEmpty())
        tell(QAccessibleTextRemoveEvent(this, 0, old));
    else
        tell(QAccessibleTextUpdateEvent(this, 0, old, m_text));
    update();
}

void Entry::clear()
{
    setText(QString());
}

void Entry::setCursorPosition(int position)
{
    // moveCursor() takes its position as it comes, so it is bounded here: in a text of 5
    // characters 99 becomes 5, and -1 becomes 0.
    moveCursor(std::clamp<qsizetype>(position, 0, m_text.size()), false);
}

QString Entry::selectedText() const
{
    const qsizetype start = std::min(m_anchor, m_cursor);
    return m_text.mid(start, std::max(m_anchor, m_cursor) - start);
}

int Entry::selectionStart() const
{
    // The anchor may lie on either side of the cursor, so the lesser of the two is the start; -1
    // says that nothing is selected.
    return hasSelectedText() ? int(std::min(m_anchor, m_cursor)) : -1;
}

int Entry::selectionEnd() const
{
    return hasSelectedText() ? int(std::max(m_anchor, m_cursor)) : -1;
}

void Entry::setSelection(int start, int length)
{
    // A start outside the text changes nothing at all, while a length that reaches too far is cut
    // to the text.
    if (start < 0 || start > m_text.size())
        return;
    // The cursor takes the far end, so a negative length puts it before the anchor: start 5 and
    // length -3 give anchor 5 and cursor 2.
    const qsizetype end = std::clamp<qsizetype>(qsizetype(start) + length, 0, m_text.size());
    const qsizetype oldCursor = m_cursor;
    const qsizetype oldAnchor = m_anchor;
    m_anchor = start;
    m_cursor = end;
    m_history.endStep();
    if (m_anchor != oldAnchor || m_cursor != oldCursor)
        selectionMoved();
    tellCursorMoved(oldCursor);
    update();
}

void Entry::deselect()
{
    if (!hasSelectedText())
        return;
    // The anchor comes to the cursor and not the other way round, so only the selection's signal
    // is due and no cursor move.
    m_anchor = m_cursor;
    selectionMoved();
    update();
}

void Entry::selectAll()
{
    setSelection(0, int(m_text.size()));
}

// With mark the anchor stays and the stretch between it and the cursor is selected; without, both
// go to the position. The position must already lie within the text.
void Entry::moveCursor(qsizetype position, bool mark)
{
    const qsizetype oldCursor = m_cursor;
    const bool selectionWas = hasSelectedText();
    m_cursor = position;
    if (!mark)
        m_anchor = position;
    // Only marking to where the cursor already stands leaves the undo step open. A plain move
    // closes it even in place, so that what is typed next is undone on its own.
    if (position != oldCursor || !mark)
        m_history.endStep();
    // Marking changes the selection whenever the cursor moves, even if it shrinks to nothing; a
    // plain move changes it only if there was one to drop.
    const bool selectionChanges = mark ? position != oldCursor : selectionWas;
    if (selectionChanges)
        selectionMoved();
    tellCursorMoved(oldCursor);
    showCursorNow();
    update();
}

void Entry::tellCursorMoved(qsizetype oldCursor)
{
    // Callers set both cursor and anchor first and pass where the cursor was before, since the
    // test for a selection below reads the new state.
    if (m_cursor == oldCursor)
        return;
    emit cursorPositionChanged(int(oldCursor), int(m_cursor));
    // A selection's own event tells of the cursor with it.
    if (!hasSelectedText())
        tell(QAccessibleTextCursorEvent(this, int(m_cursor)));
    updateMicroFocus();
}

void Entry::selectionMoved()
{
    // The style may hide the cursor while text is selected, so this is settled before any listener
    // hears of the new selection.
    updateCursorVisibility();
    emit selectionChanged();
    tellSelection();
}

void Entry::tellSelection()
{
    QAccessibleTextSelectionEvent event(this, selectionStart(), selectionEnd());
    event.setCursorPosition(int(m_cursor));
    tell(std::move(event));
}

void Entry::setReadOnly(bool readOnly)
{
    if (m_readOnly == readOnly)
        return;
    m_readOnly = readOnly;
    setAttribute(Qt::WA_InputMethodEnabled, !readOnly);
#ifndef QT_NO_CURSOR
    setCursor(readOnly ? Qt::ArrowCursor : Qt::IBeamCursor);
#endif
    // This reads the new m_readOnly: it stops the timer of an entry that is now read only and
    // starts it in one that can be edited again.
    if (hasFocus())
        startBlinking();
    QAccessible::State changed;
    // The event carries which states changed, not their new values, so the flag is set whichever
    // way the entry went.
    changed.readOnly = true;
    tell(QAccessibleStateChangeEvent(this, changed));
    update();
}

void Entry::setTextMargins(const QMargins &margins)
{
    m_textMargins = margins;
    updateGeometry();
    update();
}

// ---- editing

void Entry::replace(qsizetype position, qsizetype length, const QString &inserted, EditHistory::Kind kind)
{
    // apply() overwrites cursor and anchor, so their state is noted first for finishEdit() to
    // compare with.
    const qsizetype oldCursor = m_cursor;
    const bool selectionWas = hasSelectedText();
    if (edit(position, length, inserted, kind))
        finishEdit(oldCursor, selectionWas, true);
}

// The change recorded and made, not yet told of; false if it changes nothing.
bool Entry::edit(qsizetype position, qsizetype length, const QString &inserted, EditHistory::Kind kind)
{
    // Only a change of exactly the selected stretch is marked to be selected again when taken
    // back. A character erased with nothing selected comes back unselected.
    const bool selectionGoes = hasSelectedText() && position == std::min(m_anchor, m_cursor)
        && position + length == std::max(m_anchor, m_cursor);
    TextChange change{position, m_text.mid(position, length), inserted, selectionGoes, m_cursor < m_anchor};
    // An empty change must not become a step, or an undo would seem to do nothing.
    // inputMethodEvent() counts on this, as many of its events commit no text.
    if (change.removed.isEmpty() && change.inserted.isEmpty())
        return false;
    m_history.record(change, kind);
    apply(change, true);
    return true;
}

// Changes the text as a step did (or takes it back), telling assistive technology of
// what went and what came.
void Entry::apply(const TextChange &change, bool forwards)
{
    // Taking a step back swaps what goes and what comes. If "X" replaced a selected "b" in "abc",
    // the step is "b" to "X" at 1; undone, "X" goes, "b" comes, the cursor lands at 1 + 1 = 2 and
    // the anchor at 1, or the two swapped if the cursor had been at the start.
    const QString &gone = forwards ? change.removed : change.inserted;
    const QString &come = forwards ? change.inserted : change.removed;
    // What goes lies within the text, so if it is as long as the text it is the whole of it, and
    // the other side of the step is the complete new text.
    if (gone.size() == m_text.size())
        m_text = come; // shared with the step, not copied: a paste into an empty entry costs nothing more
    else
        m_text.replace(change.position, gone.size(), come);
    m_cursor = m_anchor = change.position + come.size();
    if (!forwards && change.removedWasSelected) {
        m_anchor = change.position;
        if (change.cursorWasAtStart)
            std::swap(m_anchor, m_cursor);
    }
    // Layout and direction both depend on the text. They are reset before the events below,
    // because an assistive technology may ask for the text's places as soon as it hears of the
    // change.
    m_layout.textChanged();
    m_direction.reset();
    if (!gone.isEmpty())
        tell(QAccessibleTextRemoveEvent(this, int(change.position), gone));
    if (!come.isEmpty())
        tell(QAccessibleTextInsertEvent(this, int(change.position), come));
}

void Entry::finishEdit(qsizetype oldCursor, bool selectionWas, bool edited)
{
    // Undo and redo come here with edited false and send textChanged() alone; changes made through
    // edit() send textEdited() before it.
    if (edited)
        emit textEdited(m_text);
    emit textChanged(m_text);
    // An edit ends a selection; taking one back may select again what it had removed.
    if (selectionWas || hasSelectedText())
        selectionMoved();
    tellCursorMoved(oldCursor);
    showCursorNow();
    update();
}

void Entry::eraseSelection(EditHistory::Kind kind)
{
    // With nothing selected the length is 0, and edit() drops the empty change.
    const qsizetype start = std::min(m_anchor, m_cursor);
    replace(start, std::max(m_anchor, m_cursor) - start, QString(), kind);
}

void Entry::insert(const QString &text)
{
    // With nothing selected the length is 0 and the text goes in at the cursor. Otherwise it takes
    // the selection's place in a single step, so one undo brings the old text back, selected.
    const qsizetype start = std::min(m_anchor, m_cursor);
    replace(start, std::max(m_anchor, m_cursor) - start, text, EditHistory::Kind::Other);
}

bool Entry::isUndoAvailable() const
{
    // A read-only entry keeps its history and can use it again once it is editable. undo() also
    // needs the check for its own sake, since an empty history has no step to hand out.
    return !m_readOnly && m_history.canUndo();
}

bool Entry::isRedoAvailable() const
{
    return !m_readOnly && m_history.canRedo();
}

void Entry::undo()
{
    if (isUndoAvailable())
        takeStep(m_history.undo(), false);
}

void Entry::redo()
{
    if (isRedoAvailable())
        takeStep(m_history.redo(), true);
}

void Entry::takeStep(const TextChange &change, bool forwards)
{
    const qsizetype oldCursor = m_cursor;
    const bool selectionWas = hasSelectedText();
    apply(change, forwards);
    finishEdit(oldCursor, selectionWas, false);
}

void Entry::copyTo(QClipboard::Mode mode) const
{
    // Where the platform has no primary selection, a request for it does nothing. With nothing
    // selected, either clipboard keeps what it held.
    if (mode == QClipboard::Selection && !QGuiApplication::clipboard()->supportsSelection())
        return;
    if (hasSelectedText())
        QGuiApplication::clipboard()->setText(selectedText(), mode);
}

void Entry::copy() const
{
    copyTo(QClipboard::Clipboard);
}

void Entry::cut()
{
    if (m_readOnly || !hasSelectedText())
        return;
    // The copy reads the selected text out of the entry, so it has to come before the erasing.
    copy();
    eraseSelection(EditHistory::Kind::Other);
}

void Entry::paste()
{
    paste(QClipboard::Clipboard);
}

void Entry::paste(QClipboard::Mode mode)
{
    if (m_readOnly)
        return;
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    if (pasted.isEmpty() && !hasSelectedText())
        return;
    m_history.endStep();
    insert(pasted);
    m_history.endStep();
}

// ---- keys

qsizetype Entry::stepped(bool forwards) const
{
    return forwards ? m_layout.nextCharacter(m_cursor) : m_layout.previousCharacter(m_cursor);
}

qsizetype Entry::wordStepped(bool forwards) const
{
    return forwards ? nextWordStart(m_text, m_cursor) : previousWordStart(m_text, m_cursor);
}

// The selection, or else the word's stretch from the cursor on or back.
void Entry::eraseWord(bool forwards)
{
    if (m_readOnly)
        return;
    // The stretch is selected first and then erased as a selection, so an undo shows it selected
    // again. If the step leaves the cursor where it was, nothing gets selected and nothing is
    // erased.
    if (!hasSelectedText())
        moveCursor(wordStepped(forwards), true);
    if (hasSelectedText())
        eraseSelection(EditHistory::Kind::Other);
}

// The first match wins, so order counts: the platform's shortcuts come before plain Backspace and
// typed text. A shortcut known here returns true even if the entry is read only and nothing
// changes. False makes keyPressEvent() pass the key on, as it does with text typed into a
// read-only entry.
bool Entry::handleKey(QKeyEvent *event)
{
    using K = QKeySequence;
    follow(); // the character moves ask the layout where the graphemes are
    const qsizetype length = m_text.size();
    if (event->matches(K::Undo))
        undo();
    else if (event->matches(K::Redo))
        redo();
    else if (event->matches(K::SelectAll))
        selectAll();
    else if (event->matches(K::Copy))
        copy();
    else if (event->matches(K::Paste))
        // Ctrl+Shift+Insert takes the primary selection, as in X11's own programs.
        paste(event->key() == Qt::Key_Insert && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)
                  ? QClipboard::Selection
                  : QClipboard::Clipboard);
    else if (event->matches(K::Cut))
        cut();
    else if (event->matches(K::DeleteEndOfLine)) {
        if (!m_readOnly) {
            // cut() works on a selection, so the rest of the line becomes one in place of any
            // earlier selection, and its text ends up on the clipboard. With the cursor at the end
            // it is empty and cut() does nothing.
            setSelection(int(m_cursor), int(length - m_cursor));
            cut();
        }
    } else if (event->matches(K::DeleteCompleteLine)) {
        if (!m_readOnly) {
            selectAll();
            cut();
        }
    } else if (event->matches(K::MoveToStartOfLine) || event->matches(K::MoveToStartOfBlock)
               || event->matches(K::MoveToStartOfDocument))
        moveCursor(0, false);
    else if (event->matches(K::MoveToEndOfLine) || event->matches(K::MoveToEndOfBlock)
             || event->matches(K::MoveToEndOfDocument))
        moveCursor(length, false);
    else if (event->matches(K::SelectStartOfLine) || event->matches(K::SelectStartOfBlock)
             || event->matches(K::SelectStartOfDocument))
        moveCursor(0, true);
    else if (event->matches(K::SelectEndOfLine) || event->matches(K::SelectEndOfBlock)
             || event->matches(K::SelectEndOfDocument))
        moveCursor(length, true);
    else if (event->matches(K::MoveToNextChar))
        moveCursor(hasSelectedText() && arrowsCollapseSelections() ? std::max(m_anchor, m_cursor)
                                                                   : stepped(forwardsIsRight()),
                   false);
    else if (event->matches(K::SelectNextChar))
        moveCursor(stepped(forwardsIsRight()), true);
    else if (event->matches(K::MoveToPreviousChar))
        moveCursor(hasSelectedText() && arrowsCollapseSelections() ? std::min(m_anchor, m_cursor)
                                                                   : stepped(!forwardsIsRight()),
                   false);
    else if (event->matches(K::SelectPreviousChar))
        moveCursor(stepped(!forwardsIsRight()), true);
    else if (event->matches(K::MoveToNextWord))
        moveCursor(wordStepped(forwardsIsRight()), false);
    else if (event->matches(K::MoveToPreviousWord))
        moveCursor(wordStepped(!forwardsIsRight()), false);
    else if (event->matches(K::SelectNextWord))
        moveCursor(wordStepped(forwardsIsRight()), true);
    else if (event->matches(K::SelectPreviousWord))
        moveCursor(wordStepped(!forwardsIsRight()), true);
    else if (event->matches(K::Delete)) {
        if (!m_readOnly) {
            // Repeated presses of Delete join into one undo step, because the text behind the
            // cursor moves up and each press erases at the same position.
            if (hasSelectedText())
                eraseSelection(EditHistory::Kind::Other);
            else if (m_cursor < length)
                replace(m_cursor, m_layout.nextCharacter(m_cursor) - m_cursor, QString(),
                        EditHistory::Kind::ErasingForwards);
        }
    } else if (event->matches(K::DeleteEndOfWord)) {
        eraseWord(true);
    } else if (event->matches(K::DeleteStartOfWord)) {
        eraseWord(false);
    } else if (event->key() == Qt::Key_Backspace && !(event->modifiers() & Qt::ControlModifier)) {
        if (!m_readOnly) {
            if (hasSelectedText()) {
                eraseSelection(EditHistory::Kind::Other);
            } else if (m_cursor > 0) {
                // Back over one character, not a whole grapheme: an accent typed last goes
                // first, as in Qt's entry.
                qsizetype from = m_cursor - 1;
                // A character of two UTF-16 units goes as a whole: with one at 4 and 5 and the
                // cursor at 6, from starts as 5 and moves to 4. Half a pair left behind would be
                // no valid character.
                if (from > 0 && m_text.at(from).isLowSurrogate() && m_text.at(from - 1).isHighSurrogate())
                    --from;
                replace(from, m_cursor - from, QString(), EditHistory::Kind::ErasingBackwards);
            }
        }
    } else if (!m_readOnly && typesText(event)) {
        // Typing over a selection starts a new step, as it removes text, but leaves that step
        // open. "dog" typed over a selected "cat" is thus one step from "cat" to "dog", and one
        // undo restores "cat".
        const qsizetype start = std::min(m_anchor, m_cursor);
        replace(start, std::max(m_anchor, m_cursor) - start, event->text(), EditHistory::Kind::Typing);
    } else {
        return false;
    }
    return true;
}

// A key that is ignored goes on to the parent widget. The direction is compared only if there is
// text: an empty one has Qt::LayoutDirectionAuto, which layoutDirection() never returns, so the
// two would always differ.
void Entry::keyPressEvent(QKeyEvent *event)
{
    // Return and Enter belong to the window, as Escape does.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || !handleKey(event)) {
        event->ignore();
        return;
    }
    // The widget reads the way its text does, as Qt's entry does after a key.
    if (!m_text.isEmpty() && layoutDirection() != textDirection())
        setLayoutDirection(textDirection());
    showCursorNow();
    event->accept();
}

bool Entry::event(QEvent *event)
{
    if (event->type() == QEvent::KeyRelease)
        showCursorNow();
    if (event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Accepting the override makes Qt deliver the key here as a key press instead of
        // triggering a shortcut that uses the same keys.
        if (takesShortcutKey(key, m_readOnly)) {
            key->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

// ---- input methods

void Entry::inputMethodEvent(QInputMethodEvent *event)
{
    if (m_readOnly) {
        event->ignore();
        return;
    }
    const qsizetype oldCursor = m_cursor;
    const bool selectionWas = hasSelectedText();
    // An event may carry nothing but attributes. Only one that commits, replaces or changes the
    // composed text may remove the selection.
    const bool composing = !event->commitString().isEmpty() || event->preeditString() != m_layout.preedit()
        || event->replacementLength() > 0;
    bool edited = false;
    if (composing && hasSelectedText()) {
        // Erasing the selection puts the cursor at its start, and the replacement below is counted
        // from there.
        const qsizetype start = std::min(m_anchor, m_cursor);
        edited = edit(start, std::max(m_anchor, m_cursor) - start, QString(), EditHistory::Kind::Other);
    }
    // The commit string replaces the stretch the event names, counted from the cursor.
    const qsizetype from = std::clamp<qsizetype>(m_cursor + event->replacementStart(), 0, m_text.size());
    // In "hello" with the cursor at 5, a replacement start of -2 and length of 2 give from 3 and
    // replaced 2, so committing "p!" makes "help!". A length that reaches past the end is cut to
    // what is there.
    const qsizetype replaced = std::min<qsizetype>(event->replacementLength(), m_text.size() - from);
    // edit() stands on the left so that it runs even if the selection was already erased; the
    // other way round, || would skip the commit.
    edited = edit(from, replaced, event->commitString(), EditHistory::Kind::Other) || edited;
    for (const QInputMethodEvent::Attribute &attribute : event->attributes()) {
        if (attribute.type != QInputMethodEvent::Selection)
            continue;
        // Selection attributes refer to the text with the commit in it, so they are read after the
        // edits. Start 2 and length 3 give anchor 2 and cursor 5; a length of 0 only moves the
        // cursor.
        m_cursor = std::clamp<qsizetype>(qsizetype(attribute.start) + attribute.length, 0, m_text.size());
        m_anchor = attribute.length ? std::clamp<qsizetype>(attribute.start, 0, m_text.size()) : m_cursor;
    }

    const QString preedit = event->preeditString();
    // Unless a Cursor attribute says otherwise, the cursor stands after the composed text. An
    // attribute of length 0 hides it, which paintEvent() heeds.
    m_preeditCursor = int(preedit.size());
    m_preeditHidesCursor = false;
    QList<QTextLayout::FormatRange> formats;
    for (const QInputMethodEvent::Attribute &attribute : event->attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor) {
            m_preeditCursor = attribute.start;
            m_preeditHidesCursor = attribute.length == 0;
        } else if (attribute.type == QInputMethodEvent::TextFormat) {
            const QTextCharFormat format = qvariant_cast<QTextFormat>(attribute.value).toCharFormat();
            if (format.isValid())
                formats.append({attribute.start, attribute.length, format});
        }
    }
    m_layout.setPreedit(preedit, formats);
    // The signals wait until the layout has the composed text, so that a slot asking for the
    // cursor's place gets the new one. Erasing and committing together still send textEdited()
    // just once.
    if (edited) {
        finishEdit(oldCursor, selectionWas, true);
    } else {
        if (selectionWas != hasSelectedText() || hasSelectedText())
            selectionMoved();
        tellCursorMoved(oldCursor);
        // Composed text can move the cursor on the screen while m_cursor stays the same, and then
        // tellCursorMoved() tells the input method nothing.
        updateMicroFocus();
        update();
    }
}

QVariant Entry::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // The empty argument turns into a null point, which the position queries take to mean the
    // cursor and not a place in the entry.
    return inputMethodQuery(query, QVariant());
}

// An input method sees a stretch of the text around the cursor, as much as it could
// use: a whole long text would be copied to it at every key.
QVariant Entry::inputMethodQuery(Qt::InputMethodQuery query, QVariant argument) const
{
    // The whole selection lies in the stretch, and positions in it count from its start. With the
    // cursor at 5000 of 10,000 characters and nothing selected, it runs from 3976 to 6024:
    // ImCursorPosition answers 1024, ImAbsolutePosition 5000.
    const qsizetype from = std::max<qsizetype>(0, std::min(m_cursor, m_anchor) - surroundingReach);
    const qsizetype to = std::min(m_text.size(), std::max(m_cursor, m_anchor) + surroundingReach);
    const QPointF point = argument.toPointF();
    switch (query) {
    case Qt::ImEnabled:
        return isEnabled() && !m_readOnly;
    case Qt::ImCursorRectangle:
        return cursorRect();
    case Qt::ImAnchorRectangle: {
        const int x = xOfPosition(int(m_anchor));
        return QRect(x, textTop(), 1, m_layout.line().isValid() ? qRound(m_layout.line().height()) : 0);
    }
    case Qt::ImFont:
        return font();
    case Qt::ImAbsolutePosition:
        return QVariant(int(!point.isNull() ? positionAtEntryX(int(point.x())) : m_cursor));
    case Qt::ImCursorPosition:
        return QVariant(int((!point.isNull() ? positionAtEntryX(int(point.x())) : m_cursor) - from));
    case Qt::ImAnchorPosition:
        return QVariant(int(m_anchor - from));
    case Qt::ImSurroundingText:
        return QVariant(m_text.mid(from, to - from));
    case Qt::ImCurrentSelection:
        return QVariant(selectedText());
    case Qt::ImMaximumTextLength:
        return QVariant(); // none
    case Qt::ImReadOnly:
        return m_readOnly;
    case Qt::ImTextBeforeCursor:
        return QVariant(m_text.mid(from, m_cursor - from));
    case Qt::ImTextAfterCursor:
        return QVariant(m_text.mid(m_cursor, to - m_cursor));
    default:
        return QWidget::inputMethodQuery(query);
    }
}

// ---- the mouse

void Entry::mousePressEvent(QMouseEvent *event)
{
    // The right button must not move the cursor, or the context menu would find the selection
    // gone.
    if (event->button() == Qt::RightButton)
        return;
    const QPoint at = event->position().toPoint();
    // A press soon after a double click and close to it is the third click. The timer and the
    // place were set by mouseDoubleClickEvent().
    if (m_tripleClick.isActive() && (at - m_tripleClickAt).manhattanLength() < QApplication::startDragDistance()) {
        selectAll();
        return;
    }
    // With Shift the selection grows from the old anchor. The middle button comes through here too
    // and so sets the place where its release will paste.
    moveCursor(positionAtEntryX(at.x()), event->modifiers() & Qt::ShiftModifier);
}

void Entry::mouseMoveEvent(QMouseEvent *event)
{
    // The anchor stays where the press put it, so dragging selects from there.
    if (event->buttons() & Qt::LeftButton)
        moveCursor(positionAtEntryX(event->position().toPoint().x()), true);
}

// On X11 what the mouse selects is the primary selection, and the middle button pastes it.
void Entry::mouseReleaseEvent(QMouseEvent *event)
{
    if (!QGuiApplication::clipboard()->supportsSelection())
        return;
    if (event->button() == Qt::LeftButton) {
        copyTo(QClipboard::Selection);
    } else if (event->button() == Qt::MiddleButton && !m_readOnly) {
        // A selection may still stand here, as after a middle click with Shift, and the paste
        // would replace it.
        deselect();
        paste(QClipboard::Selection);
    }
}

void Entry::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    selectWordAt(positionAtEntryX(event->position().toPoint().x()));
    m_tripleClick.start(QApplication::doubleClickInterval(), this);
    m_tripleClickAt = event->position().toPoint();
    copyTo(QClipboard::Selection);
}

// The word at a position, without the spaces after it.
void Entry::selectWordAt(qsizetype position)
{
    // Looking back from one position further on finds the word that starts right at the click, not
    // the one before it.
    const qsizetype next = std::min(position + 1, m_text.size());
    const qsizetype start = previousWordStart(m_text, next);
    qsizetype end = nextWordStart(m_text, start);
    // The end comes back over spaces, but not before the click. For "one   two" clicked at 4, a
    // start of 0 and an end of 6 shrink to 0 and 4, so that the clicked place stays within the
    // selection.
    while (end > position && end > start && m_text.at(end - 1).isSpace())
        --end;
    moveCursor(start, false);
    moveCursor(end, true);
}

void Entry::contextMenuEvent(QContextMenuEvent *event)
{
    if (QMenu *menu = createStandardContextMenu()) {
        // popup() returns while the menu is still open, so the menu has to delete itself when it
        // closes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
    }
}

QMenu *Entry::createStandardContextMenu()
{
    return standardEntryMenu(this);
}

// ---- drag and drop

// Text dragged over the entry moves its cursor to where it would go; dropped, it is
// inserted there and selected.
void Entry::dragEnterEvent(QDragEnterEvent *event)
{
    dragMoveEvent(event);
}

void Entry::dragMoveEvent(QDragMoveEvent *event)
{
    if (m_readOnly || !event->mimeData()->hasText())
        return;
    event->acceptProposedAction();
    moveCursor(positionAtEntryX(event->position().toPoint().x()), false);
    // The cursor marks the drop's place even in an entry without the focus. It is set after
    // moveCursor(), which may work the flag out afresh; a leave or a drop returns it to the usual
    // rule.
    m_cursorVisible = true;
    update();
}

void Entry::dragLeaveEvent(QDragLeaveEvent *)
{
    updateCursorVisibility();
    update();
}

void Entry::dropEvent(QDropEvent *event)
{
    const QString dropped = event->mimeData()->text();
    if (m_readOnly || dropped.isNull()) {
        event->ignore();
        update();
        return;
    }
    const qsizetype at = positionAtEntryX(event->position().toPoint().x());
    // This drops the old selection, which insert() would otherwise replace. The new text then runs
    // from at over its own length, and that stretch is selected.
    moveCursor(at, false);
    event->acceptProposedAction();
    insert(dropped);
    setSelection(int(at), int(dropped.size()));
    updateCursorVisibility();
}

// ---- focus and the blinking cursor

void Entry::focusInEvent(QFocusEvent *event)
{
    const Qt::FocusReason reason = event->reason();
    // Entered by the keyboard, an entry selects its text, so that typing replaces it.
    if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason)
        && !hasSelectedText())
        selectAll();
    startBlinking();
    updateCursorVisibility();
    updateMicroFocus();
    update();
    QWidget::focusInEvent(event);
}

void Entry::focusOutEvent(QFocusEvent *event)
{
    // The selection outlasts a change of window or an opening popup; the entry's own context menu
    // is one, and its commands need the selection.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        deselect();
    stopBlinking();
    updateCursorVisibility();
    update();
    QWidget::focusOutEvent(event);
}

void Entry::updateCursorVisibility()
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    // This says whether a cursor may show at all, and m_blinkOn which half of its blink it is in;
    // paintEvent() draws it only if both are true.
    m_cursorVisible = hasFocus() && !m_readOnly
        && (!hasSelectedText() || style()->styleHint(QStyle::SH_BlinkCursorWhenTextSelected, &option, this));
}

void Entry::startBlinking()
{
    m_blink.stop();
    // The flash time covers one showing and one hiding, so the timer runs at half of it: 1000 ms
    // toggles every 500. Under 2 the half would be 0, so no timer starts and the cursor stays lit.
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    if (!m_readOnly && flashTime >= 2)
        m_blink.start(flashTime / 2, this);
    m_blinkOn = true;
    update(cursorRect());
}

void Entry::stopBlinking()
{
    m_blink.stop();
    m_blinkOn = true;
}

// A key or a click shows the cursor at once and starts its blink afresh.
void Entry::showCursorNow()
{
    // Without a running timer the cursor is either steady or not in use, so there is no blink to
    // start afresh.
    if (!m_blink.isActive())
        return;
    startBlinking();
}

void Entry::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_blink.timerId()) {
        m_blinkOn = !m_blinkOn;
        update(cursorRect());
    } else if (event->timerId() == m_tripleClick.timerId()) {
        // A basic timer repeats until stopped; stopping it at its first tick ends the wait for a
        // third click.
        m_tripleClick.stop();
    } else {
        QWidget::timerEvent(event);
    }
}

void Entry::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::FontChange:
        m_layout.setFont(font()); // laid out in it where next shown or asked
        updateGeometry();
        update();
        break;
    case QEvent::ActivationChange:
        // Gaining or losing the active window needs a repaint only if the palette has different
        // colours for the two.
        if (!palette().isEqual(QPalette::Active, QPalette::Inactive))
            update();
        break;
    case QEvent::StyleChange:
    case QEvent::EnabledChange:
    case QEvent::PaletteChange:
        // The style decides whether the cursor shows beside a selection, so a new style can change
        // the answer.
        updateCursorVisibility();
        update();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

// ---- geometry and painting

void Entry::initStyleOption(QStyleOptionFrame *option) const
{
    // Painting, the text area and the size hints all describe the entry to the style through this,
    // so that the frame drawn and the room left for the text agree.
    option->initFrom(this);
    option->rect = contentsRect();
    option->lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, option, this);
    option->midLineWidth = 0;
    option->state |= QStyle::State_Sunken;
    if (m_readOnly)
        option->state |= QStyle::State_ReadOnly;
    option->features = QStyleOptionFrame::None;
}

QRect Entry::textArea() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_LineEditContents, &option, this).marginsRemoved(m_textMargins);
}

// The line the text is drawn in, centred in the text area as Qt's entry centres it.
QRect Entry::lineRect() const
{
    const QRect area = textArea();
    const int height = m_layout.textHeight();
    // The added 1 puts an odd pixel above the line: 15 in an area of 20 gives (20 - 15 + 1) / 2 =
    // 3 above and 2 below.
    const int top = area.y() + (area.height() - height + 1) / 2;
    return QRect(area.x() + horizontalMargin, top, area.width() - 2 * horizontalMargin, height);
}

// Though const, this updates the layout, m_origin and sometimes m_hscroll. Nothing it calls may
// call follow() in turn, which is why it takes the cursor's x from the layout and not from
// cursorRect().
void Entry::follow() const
{
    const qsizetype oldStart = m_layout.start();
    const EntryLayout::Moved moved = m_layout.follow(m_text, m_cursor, textDirection());
    // Text that stays laid out must not move on the screen when the stretch around it changes. If
    // its x within the stretch grows from 50 to 350, the shift of 300 takes an origin of 1000 to
    // 700, and both add up to 1050.
    if (moved.shift) {
        m_origin -= *moved.shift;
    } else if (moved.jumped) {
        // Far from where it was: where the text as a whole would put the stretch is not
        // known, and nothing shown needs it. The cursor comes in at the right edge going
        // forwards and at the left going back, as scrolling there would bring it.
        m_origin = qreal(m_layout.start()) * fontMetrics().averageCharWidth();
        const int cursorX = wholeX(m_layout.cursorX(m_cursor, m_preeditCursor));
        m_hscroll = m_layout.start() > oldStart ? cursorX - lineRect().width() + 1 : cursorX;
    }
}

Qt::LayoutDirection Entry::textDirection() const
{
    // Worked out once and kept until setText() or apply() resets it, because finding the direction
    // may mean searching a long text.
    if (!m_direction)
        m_direction = m_text.isEmpty() ? Qt::LayoutDirectionAuto
                                       : m_text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    return *m_direction;
}

// An x has three scales: within the laid-out stretch, within the whole text (this one, with
// m_origin added) and within the entry, where toEntryX() also takes off the scroll. The sum is
// rounded, not its parts, so that their errors do not add up.
int Entry::wholeX(qreal stretchX) const
{
    return qRound(m_origin + stretchX);
}

// Scrolls the text only as far as the cursor needs, as Qt's entry does when it paints:
// a text that fits stands at the left (at the right, if it reads right to left); one that does not follows the cursor over the
// edges, and never leaves room to its right. The laid-out stretch of a long text never
// counts as fitting, and has room to its right only at the text's end.
void Entry::scrollToCursor(const QRect &line) const
{
    const int cursorX = wholeX(m_layout.cursorX(m_cursor, m_preeditCursor));
    const int widthUsed = wholeX(m_layout.naturalWidth()) + 1;
    const bool whole = m_layout.start() == 0 && m_layout.end() == m_text.size();
    if (whole && widthUsed <= line.width())
        m_hscroll = textDirection() == Qt::RightToLeft ? widthUsed - line.width() + 1 : 0;
    else if (cursorX - m_hscroll >= line.width())
        m_hscroll = cursorX - line.width() + 1;
    else if (cursorX - m_hscroll < 0 && m_hscroll < widthUsed)
        m_hscroll = cursorX;
    else if (widthUsed - m_hscroll < line.width() && m_layout.end() == m_text.size())
        m_hscroll = widthUsed - line.width() + 1;
    else
        m_hscroll = std::max(0, m_hscroll);
}

int Entry::toEntryX(qreal stretchX) const
{
    return lineRect().x() - m_hscroll + wholeX(stretchX);
}

qsizetype Entry::positionAtEntryX(int x) const
{
    follow();
    // The reverse of toEntryX(): with the line at 4, a scroll of 100 and an origin of 0, x 60 is
    // 156 in the stretch. follow() must come first, as it may change both scroll and origin.
    const qreal stretchX = qreal(x - lineRect().x() + m_hscroll) - m_origin;
    return std::clamp<qsizetype>(m_layout.positionAt(stretchX), 0, m_text.size());
}

int Entry::xOfPosition(int position) const
{
    follow();
    return toEntryX(m_layout.xOf(position));
}

int Entry::positionAt(int x) const
{
    follow();
    return int(positionAtEntryX(x));
}

// The line's top in the entry, where the layout's first line would stand: the baseline
// stays where the font's ascent puts it whatever script the text is in.
int Entry::textTop() const
{
    follow();
    // With the line at 5, a font ascent of 12 and a layout ascent of 18, the top is -1, and the
    // baseline stays at -1 + 18 = 5 + 12 = 17.
    return lineRect().y() - (m_layout.ascent() - fontMetrics().ascent());
}

QRect Entry::cursorRect() const
{
    follow();
    const int x = toEntryX(m_layout.cursorX(m_cursor, m_preeditCursor));
    const int width = style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
    const int height = m_layout.line().isValid() ? qRound(m_layout.line().height()) + 1 : fontMetrics().height();
    // Wider than the cursor itself: for a width of 1 it covers 5 pixels before the cursor and 4
    // after. The blink repaints just this rectangle.
    return QRect(x - 5, textTop(), width + 9, height);
}

void Entry::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);

    // The steps build on each other: follow() settles the stretch and its origin, scrollToCursor()
    // the scroll, and only then can topLeft be worked out from both.
    follow();
    const QRect area = textArea();
    // Scrolled text reaches past the text area on either side and would otherwise be painted over
    // the frame and margins.
    painter.setClipRect(area);
    const QRect line = lineRect();
    scrollToCursor(line);
    const QPointF topLeft(line.x() - m_hscroll + m_origin, textTop());
    const QPalette colours = palette();
    painter.setPen(colours.text().color());

    QList<QTextLayout::FormatRange> selections;
    if (hasSelectedText()) {
        // The layout knows only its stretch and counts from its start. With a stretch of 1000 to
        // 3000, a selection of 500 to 1200 becomes start 0 and length 200; one wholly outside
        // shrinks to length 0.
        const qsizetype low = std::clamp(std::min(m_anchor, m_cursor), m_layout.start(), m_layout.end());
        const qsizetype high = std::clamp(std::max(m_anchor, m_cursor), m_layout.start(), m_layout.end());
        QTextLayout::FormatRange selected;
        selected.start = int(low - m_layout.start());
        selected.length = int(high - low);
        selected.format.setBackground(colours.brush(QPalette::Highlight));
        selected.format.setForeground(colours.brush(QPalette::HighlightedText));
        selections.append(selected);
    }
    m_layout.layout().draw(&painter, topLeft, selections, area);

    const int cursorWidth = style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel, this);
    if (m_cursorVisible && m_blinkOn && !m_preeditHidesCursor)
        m_layout.layout().drawCursor(&painter, topLeft, m_layout.cursorIndex(m_cursor, m_preeditCursor), cursorWidth);
}

QSize Entry::sizeHint() const
{
    // Polishing can still change the font, so it has to happen before anything is measured.
    ensurePolished();
    const QFontMetrics metrics(font());
    const int iconSize = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    // The line is at least 14 high and at least the small icon's size less 2: a font height of 17
    // with icons of 16 gives 17, with icons of 24 it gives 22, each plus the margins. The style
    // adds its frame below.
    const int height = std::max(metrics.height(), std::max(14, iconSize - 2)) + 2 * verticalMargin
        + m_textMargins.top() + m_textMargins.bottom();
    const int width = metrics.horizontalAdvance(u'x') * 17 + 2 * horizontalMargin + m_textMargins.left()
        + m_textMargins.right();
    QStyleOptionFrame option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, height), this);
}

QSize Entry::minimumSizeHint() const
{
    ensurePolished();
    const QFontMetrics metrics = fontMetrics();
    // The least size has room for one character of the font's widest, and takes the font's leading
    // where that exceeds the two margins.
    const int height = metrics.height() + std::max(2 * verticalMargin, metrics.leading()) + m_textMargins.top()
        + m_textMargins.bottom();
    const int width = metrics.maxWidth() + 2 * horizontalMargin + m_textMargins.left() + m_textMargins.right();
    QStyleOptionFrame option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, height), this);
}

} // namespace fw
