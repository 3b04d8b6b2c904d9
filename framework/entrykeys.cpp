/*
 * Decides from a key event what an entry does with it: whether its text is typed, whether the
 * entry claims the key ahead of a shortcut, and how Left and Right treat a selection. The tests
 * keep no state but the key scheme, which is read once.
 */
#include "entrykeys.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace fw {

bool typesText(const QKeyEvent *event)
{
    const QString text = event->text();
    if (text.isEmpty())
        return false;
    const QChar first = text.front();
    if (first.category() == QChar::Other_Format) // joiners and marks of direction
        return true;
    // Only these exact chords are refused, so Ctrl+Alt, which AltGr sends on Windows, still types
    // its character. The keypad flag is dropped first, or Ctrl with a keypad key would slip past.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ShiftModifier | Qt::ControlModifier))
        return false;
    if (first.isPrint() || first.category() == QChar::Other_PrivateUse)
        return true;
    // A character beyond U+FFFF comes as a surrogate pair, and neither half counts as printable by
    // itself.
    return first.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate();
}

bool takesShortcutKey(const QKeyEvent *event, bool readOnly)
{
    using K = QKeySequence;
    for (const K::StandardKey key :
         {K::Copy, K::MoveToNextWord, K::MoveToPreviousWord, K::MoveToStartOfLine, K::MoveToEndOfLine,
          K::MoveToStartOfBlock, K::MoveToEndOfBlock, K::MoveToStartOfDocument, K::MoveToEndOfDocument,
          K::SelectStartOfLine, K::SelectEndOfLine, K::SelectStartOfBlock, K::SelectEndOfBlock,
          K::SelectStartOfDocument, K::SelectEndOfDocument, K::SelectAll, K::SelectNextChar,
          K::SelectPreviousChar, K::SelectNextWord, K::SelectPreviousWord})
        if (event->matches(key))
            return true;
    for (const K::StandardKey key : {K::Paste, K::Cut, K::Redo, K::Undo, K::DeleteCompleteLine})
        if (event->matches(key))
            return !readOnly;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier && modifiers != Qt::KeypadModifier)
        return false;
    // Qt numbers the keys that stand for characters below Escape, the special ones from it on.
    if (event->key() < Qt::Key_Escape)
        return !readOnly;
    switch (event->key()) {
    case Qt::Key_Delete:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Backspace:
    case Qt::Key_Left:
    case Qt::Key_Right:
        return true;
    default:
        return false;
    }
}

// The scheme shows in its bindings: only the Windows scheme's Undo has Alt+Backspace.
bool arrowsCollapseSelections()
{
    static const bool collapse =
        !QKeySequence::keyBindings(QKeySequence::Undo).contains(QKeySequence(Qt::AltModifier | Qt::Key_Backspace));
    return collapse;
}

} // namespace fw
