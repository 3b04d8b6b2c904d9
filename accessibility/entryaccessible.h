#pragma once

#include <QAccessibleWidget>

namespace fw {
class Entry;
}

// A one-line entry as assistive technology sees it and edits it. Qt 6.4's own entry
// interface answers every question for the text's attributes with an empty run at
// that one offset, so a screen reader asks again at each character: an entry of
// 100,000 characters kept Orca silent for 23 s. Here the whole text is one run with
// no attributes of its own. Its text is changed through it only where the user's keys
// could change it: not behind a modal box, not in a read-only entry.
class EntryAccessible : public QAccessibleWidget, public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface
{
public:
    explicit EntryAccessible(fw::Entry *entry);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text kind, const QString &text) override;
    QAccessible::State state() const override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

private:
    fw::Entry *entry() const;
    bool editable() const;
};
