#pragma once

#include "edithistory.h"
#include "entrylayout.h"

#include <QBasicTimer>
#include <QClipboard>
#include <QMargins>
#include <QPoint>
#include <QWidget>

#include <optional>

class QMenu;
class QStyleOptionFrame;

namespace fw {

// A one-line text entry. To keys, the mouse, input methods, the clipboard, drag and
// drop and assistive technology it answers as Qt's own entry does, and it takes its
// looks from the style the same way; but it lays out only the stretch of its text that
// can show (EntryLayout), and an undo step keeps only the text it changed. A text
// pasted by the megabyte costs about its own size, where Qt 6.4's entry costs some 80
// times it and seconds. It sets no limit on the text's length.
class Entry : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged USER true)
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly)
    Q_PROPERTY(int cursorPosition READ cursorPosition WRITE setCursorPosition)

public:
    explicit Entry(QWidget *parent = nullptr);
    ~Entry() override;

    const QString &text() const { return m_text; }
    // A new text, the cursor at its end; undo starts afresh.
    void setText(const QString &text);

    int cursorPosition() const { return int(m_cursor); }
    void setCursorPosition(int position);
    bool hasSelectedText() const { return m_anchor != m_cursor; }
    QString selectedText() const;
    // As Qt's entry: -1 without a selection.
    int selectionStart() const;
    int selectionEnd() const;
    void setSelection(int start, int length);
    void deselect();

    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly);
    QMargins textMargins() const { return m_textMargins; }
    void setTextMargins(const QMargins &margins);
    bool isUndoAvailable() const;
    bool isRedoAvailable() const;

    // Where the text cursor is drawn (with room around it), in the entry's coordinates.
    QRect cursorRect() const;
    // Where the cursor stands before a position, and the position nearest to an x, in
    // the entry's coordinates.
    int xOfPosition(int position) const;
    int positionAt(int x) const;

    QMenu *createStandardContextMenu();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    Q_INVOKABLE QVariant inputMethodQuery(Qt::InputMethodQuery query, QVariant argument) const;

public slots:
    void clear();
    void selectAll();
    void undo();
    void redo();
    void cut();
    void copy() const;
    void paste();
    void insert(const QString &text);

signals:
    void textChanged(const QString &text);
    void textEdited(const QString &text); // by the user, not by setText
    void cursorPositionChanged(int oldPosition, int newPosition);
    void selectionChanged();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

    void initStyleOption(QStyleOptionFrame *option) const;

private:
    // The one way the user's edits change the text: `length` characters at `position`
    // give way to `inserted`, and the cursor ends after it.
    void replace(qsizetype position, qsizetype length, const QString &inserted, EditHistory::Kind kind);
    bool edit(qsizetype position, qsizetype length, const QString &inserted, EditHistory::Kind kind);
    void apply(const TextChange &change, bool forwards);
    void takeStep(const TextChange &change, bool forwards); // an undo or a redo
    void finishEdit(qsizetype oldCursor, bool selectionWas, bool edited);
    void moveCursor(qsizetype position, bool mark);
    void tellCursorMoved(qsizetype oldCursor);
    void selectionMoved(); // the cursor shows or not, and whoever listens is told
    void tellSelection();
    void eraseSelection(EditHistory::Kind kind);
    void eraseWord(bool forwards);
    bool handleKey(QKeyEvent *event);
    void copyTo(QClipboard::Mode mode) const;
    void paste(QClipboard::Mode mode);
    qsizetype stepped(bool forwards) const; // the cursor one grapheme on, or back
    qsizetype wordStepped(bool forwards) const;
    void selectWordAt(qsizetype position);

    QRect textArea() const; // the style's contents rectangle without the text margins
    QRect lineRect() const;
    int textTop() const; // of the line the text is drawn in
    // Lays out what the cursor needs and keeps the cursor in view; cheap when nothing changed.
    void follow() const;
    void scrollToCursor(const QRect &line) const;
    int wholeX(qreal stretchX) const; // as if the whole text were laid out
    int toEntryX(qreal stretchX) const;
    qsizetype positionAtEntryX(int x) const;

    // As Qt's entry: the direction of the text's first strong character, none while empty.
    Qt::LayoutDirection textDirection() const;
    bool forwardsIsRight() const { return textDirection() != Qt::RightToLeft; }

    void startBlinking();
    void stopBlinking();
    void showCursorNow();
    void updateCursorVisibility();

    QString m_text;
    qsizetype m_cursor = 0;
    qsizetype m_anchor = 0;
    bool m_readOnly = false;
    QMargins m_textMargins;
    EditHistory m_history;
    mutable EntryLayout m_layout; // what shows follows the cursor, whoever asks first
    mutable qreal m_origin = 0; // the stretch's start, in the x of the whole text
    mutable int m_hscroll = 0; // the whole text's x at the line's left edge

    int m_preeditCursor = 0;
    bool m_preeditHidesCursor = false;

    QBasicTimer m_blink;
    bool m_blinkOn = true;
    bool m_cursorVisible = false;

    QBasicTimer m_tripleClick;
    QPoint m_tripleClickAt;
    mutable std::optional<Qt::LayoutDirection> m_direction; // until the text changes
};

} // namespace fw
