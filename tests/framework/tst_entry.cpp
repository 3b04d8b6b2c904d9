/*
 * Drives an fw::Entry and a QLineEdit with the same text, cursor, keys and input method events,
 * and compares their pictures, cursor rectangles, size hints and state. Word steps are checked
 * against a QTextLayout without any widget, undo against listed texts, and font changes against a
 * second fw::Entry. Data functions write the steps as strings or Step values, which the tests
 * replay one by one. Order matters throughout: a window is shown before keys are sent, the
 * clipboard, shared by the whole application, is emptied or filled before it is pasted from, and a
 * picture is taken before the cursor rectangle is asked for.
 */
#include "entrybesideqts.h"
#include "wordmoves.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QRandomGenerator>
#include <QTextCharFormat>
#include <QTextLayout>
#include <QTimer>

#include <memory>

// The entry answers and looks as Qt's own entry does: the same pixels, and the same text,
// cursor and selection after the same keys. Its font may change while it is hidden.
class TestEntry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void looksAsQtsEntry_data();
    void looksAsQtsEntry();
    void keysAsInQtsEntry_data();
    void keysAsInQtsEntry();
    void wordsAsInQtsLayout();
    void undoTakesBackWhatWasTyped_data();
    void undoTakesBackWhatWasTyped();
    void clipboard();
    void inputMethodComposes();
    void contextMenu();
    void showsAsIfItHadTheFontAllAlong_data();
    void showsAsIfItHadTheFontAllAlong();
};

namespace {

enum class Focus { None, Focused };

// Moves the focus first, because a focused entry is drawn differently. Without focus wanted, the
// window takes it, so that a sibling pictured earlier and the widget itself are both left without
// it. Two entries in one window can't have the focus together, so compare pictures taken one after
// the other through here.
QImage pictureOf(QWidget *widget, Focus focus)
{
    if (focus == Focus::Focused)
        widget->setFocus(Qt::OtherFocusReason);
    else
        widget->window()->setFocus(Qt::OtherFocusReason);
    return widget->grab().toImage();
}

} // namespace

void TestEntry::initTestCase()
{
    // A cursor that does not blink is drawn at every grab.
    QApplication::setCursorFlashTime(0);
}

void TestEntry::looksAsQtsEntry_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("selectionLength"); // selected back from the cursor
    QTest::addColumn<bool>("focused");
    QTest::addColumn<bool>("enabled");

    for (const QString style : {"Fusion", "Windows"}) {
        // Names the row by style and case, such as "Fusion empty". It returns a pointer because a
        // plain auto return type would try to copy the row, while the values must be streamed into
        // the one QTest keeps.
        const auto row = [&](const char *name) { return &QTest::newRow(qPrintable(style + u' ' + QLatin1StringView(name))); };
        *row("empty") << style << QString() << 0 << 0 << false << true;
        *row("empty, focused") << style << QString() << 0 << 0 << true << true;
        *row("two digits, cursor between") << style << QStringLiteral("12") << 1 << 0 << true << true;
        *row("two digits, not focused") << style << QStringLiteral("12") << 2 << 0 << false << true;
        *row("selected") << style << QStringLiteral("12") << 2 << 2 << true << true;
        *row("part selected") << style << QStringLiteral("123") << 2 << 1 << true << true;
        *row("wider than the entry, cursor at the end") << style << QStringLiteral("12345678") << 8 << 0 << true << true;
        *row("wider, cursor at the start") << style << QStringLiteral("12345678") << 0 << 0 << true << true;
        *row("control characters show as spaces") << style << QStringLiteral("1\t2\n3") << 5 << 0 << true << true;
        *row("tall glyphs") << style << QStringLiteral("\u00C9\u0302g") << 3 << 0 << true << true;
        *row("right to left") << style << QStringLiteral("\u05D0\u05D11") << 1 << 0 << true << true;
        *row("disabled") << style << QStringLiteral("12") << 2 << 0 << false << false;
    }
}

void TestEntry::looksAsQtsEntry()
{
    QFETCH(QString, style);
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(int, selectionLength);
    QFETCH(bool, focused);
    QFETCH(bool, enabled);

    // Declared before the pair, so it is destroyed after it: setStyle() does not take ownership,
    // and the widgets must not outlive the style they draw with.
    const std::unique_ptr<QStyle> drawnIn(QStyleFactory::create(style));
    EntryBesideQts pair(formFont());
    pair.entry->setStyle(drawnIn.get());
    pair.qt->setStyle(drawnIn.get());
    QVERIFY(pair.shown());
    pair.setText(text);
    pair.entry->setEnabled(enabled);
    pair.qt->setEnabled(enabled);
    const Focus focus = focused ? Focus::Focused : Focus::None;
    // The same way to the cursor for both: from the end, as a user's keys would scroll.
    for (QWidget *widget : pair.both())
        widget->grab();
    // Both cursors move from the end, where setText() left them, after a first painting has
    // settled how far a text wider than the entry is scrolled. Without that painting the scroll
    // offset would depend on when each entry first works it out.
    pair.entry->setCursorPosition(cursor);
    pair.qt->setCursorPosition(cursor);
    // A negative length selects backwards: in "123" with cursor 2 and length 1 the "2" is
    // selected, and the cursor ends at 1, the start of the selection.
    if (selectionLength) {
        pair.entry->setSelection(cursor, -selectionLength);
        pair.qt->setSelection(cursor, -selectionLength);
    }
    const QImage ours = pictureOf(pair.entry, focus);
    const QImage qts = pictureOf(pair.qt, focus);
    QCOMPARE(ours, qts);
    // The rectangle is in each widget's own coordinates, so the two entries' different places in
    // the window don't matter.
    QCOMPARE(pair.entry->inputMethodQuery(Qt::ImCursorRectangle).toRect(),
             pair.qt->inputMethodQuery(Qt::ImCursorRectangle).toRect());
    QCOMPARE(pair.entry->sizeHint(), pair.qt->sizeHint());
    QCOMPARE(pair.entry->minimumSizeHint(), pair.qt->minimumSizeHint());
}

void TestEntry::keysAsInQtsEntry_data()
{
    // Each step is a key sequence, or text to type after "type:".
    QTest::addColumn<QString>("text");
    // A step without the prefix is read by QKeySequence, so it has to be spelled as that class
    // parses it, such as "Ctrl+Shift+Z".
    QTest::addColumn<QStringList>("steps");

    // Holds several kinds of word boundary: a single blank at 2, two punctuation marks at 5 and 6
    // with letters directly on both sides, and a double blank at 9.
    const QString words = QStringLiteral("12 ab.,cd  ef");
    QTest::newRow("typed") << QString() << QStringList{"type:12"};
    QTest::newRow("typed over a selection") << QStringLiteral("99") << QStringList{"Ctrl+A", "type:5"};
    // The first Backspace meets the start of the text and must change nothing; after End two of
    // them empty "12", and the last meets an empty text.
    QTest::newRow("backspace at the start, then at the end") << QStringLiteral("12") << QStringList{"Home", "Backspace", "End", "Backspace", "Backspace", "Backspace"};
    QTest::newRow("delete at the end, then at the start") << QStringLiteral("12") << QStringList{"Delete", "Home", "Delete"};
    QTest::newRow("backspace over a surrogate pair") << QStringLiteral("1\U0001F600") << QStringList{"Backspace"};
    QTest::newRow("delete a grapheme with its accent") << QStringLiteral("e\u0301x") << QStringList{"Home", "Delete"};
    // The "e" and its accent take two UTF-16 units but one cursor step: the cursor goes from 3 to
    // 2, then to 0, and the typed digit lands before the "e".
    QTest::newRow("left over a grapheme") << QStringLiteral("e\u0301x") << QStringList{"Left", "Left", "type:1"};
    // From 5, two steps select "45"; Left then goes to the selection's start, 3, instead of one
    // further. Shift+Right selects "4", and Right goes to its end, 4.
    QTest::newRow("left and right collapse a selection") << QStringLiteral("12345") << QStringList{"Shift+Left", "Shift+Left", "Left", "Shift+Right", "Right"};
    QTest::newRow("shift selects, beyond the ends") << QStringLiteral("123") << QStringList{"Shift+Home", "Shift+Left", "Shift+End", "Shift+Right"};
    QTest::newRow("words forwards") << words << QStringList{"Home", "Ctrl+Right", "Ctrl+Right", "Ctrl+Right", "Ctrl+Right", "Ctrl+Right", "Ctrl+Right"};
    QTest::newRow("words backwards") << words << QStringList{"Ctrl+Left", "Ctrl+Left", "Ctrl+Left", "Ctrl+Left", "Ctrl+Left", "Ctrl+Left"};
    QTest::newRow("words selected") << words << QStringList{"Home", "Ctrl+Shift+Right", "Ctrl+Shift+Right", "End", "Ctrl+Shift+Left"};
    QTest::newRow("word erased backwards") << words << QStringList{"Ctrl+Backspace", "Ctrl+Backspace"};
    QTest::newRow("word erased forwards") << words << QStringList{"Home", "Ctrl+Delete", "Ctrl+Delete"};
    QTest::newRow("all selected, erased") << words << QStringList{"Ctrl+A", "Backspace"};
    QTest::newRow("cut and pasted back twice") << QStringLiteral("12") << QStringList{"Shift+Home", "Ctrl+X", "Ctrl+V", "Ctrl+V"};
    QTest::newRow("copied and pasted over itself") << QStringLiteral("12") << QStringList{"Ctrl+A", "Ctrl+C", "Ctrl+V", "Shift+Insert"};
    QTest::newRow("control chord types nothing") << QStringLiteral("1") << QStringList{"Ctrl+Q", "Ctrl+Shift+Q"};
    // The paste makes "1212"; the undo and redo keys then switch between "12" and "1212", with
    // redo tried by both of its key sequences.
    QTest::newRow("undo and redo a paste") << QStringLiteral("12") << QStringList{"Ctrl+A", "Ctrl+C", "End", "Ctrl+V", "Ctrl+Z", "Ctrl+Y", "Ctrl+Z", "Ctrl+Shift+Z"};
    QTest::newRow("undo a selection erased") << QStringLiteral("1234") << QStringList{"Shift+Left", "Shift+Left", "Delete", "Ctrl+Z"};
}

namespace {

// What is compared after a step. The start of the selection is kept besides its text because equal
// text can stand in two places, and together with the cursor it tells which end of the selection
// the cursor is at.
struct EntryState {
    QString text;
    int cursor;
    QString selected;
    int selectionStart;
    bool operator==(const EntryState &) const = default;
    QString told() const
    {
        return QStringLiteral("\"%1\", cursor %2, \"%3\" selected from %4").arg(text).arg(cursor).arg(selected).arg(selectionStart);
    }
};

// What each step left in an entry that has the focus throughout.
template<typename Entry>
QList<EntryState> afterEachStep(Entry *entry, const QStringList &steps)
{
    // Gets exactly one state per step, so that index i in the result belongs to steps[i]; the
    // caller relies on this to name the step that went wrong.
    QList<EntryState> states;
    entry->setFocus(Qt::OtherFocusReason);
    for (const QString &step : steps) {
        // The prefix has five characters, so "type:12" sends the keys 1 and 2. Anything else goes
        // out as one key sequence.
        if (step.startsWith(u"type:"))
            QTest::keyClicks(entry, step.mid(5));
        else
            QTest::keySequence(entry, QKeySequence(step));
        states.append({entry->text(), entry->cursorPosition(), entry->selectedText(), entry->selectionStart()});
    }
    return states;
}

} // namespace

void TestEntry::keysAsInQtsEntry()
{
    QFETCH(QString, text);
    QFETCH(QStringList, steps);

    EntryBesideQts pair;
    QVERIFY(pair.shown());
    pair.setText(text);
    // The steps run through on one entry and then on the other, so the clipboard is emptied before
    // each run. Otherwise a paste in the second run could find what the first one copied.
    QGuiApplication::clipboard()->clear();
    const QList<EntryState> ours = afterEachStep(pair.entry, steps);
    QGuiApplication::clipboard()->clear();
    const QList<EntryState> qts = afterEachStep(pair.qt, steps);
    // The states are compared from the first step on, so a failure names the earliest step at
    // which the entries part, not a later one that merely follows from it.
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const QString after = QStringLiteral("after ") + steps[i] + QStringLiteral(": ") + ours[i].told()
            + QStringLiteral(" against ") + qts[i].told();
        QVERIFY2(ours[i] == qts[i], qPrintable(after));
    }
}

// Ctrl with an arrow stops where Qt's text layout would stop, in every string of spaces,
// punctuation, letters and digits up to a length of 12 (a fixed sample of them).
void TestEntry::wordsAsInQtsLayout()
{
    const QString alphabet = QStringLiteral("ab1 .,-\t\u00A0(\u00E9");
    // The fixed seed gives the same strings in every run, so a failure can be repeated.
    QRandomGenerator random(20270102);
    for (int round = 0; round < 3000; ++round) {
        QString text;
        // The length is drawn once, from 0 to 12, and the loop then fills the text up to it; a
        // length of 0 leaves the empty string, which is tested at position 0.
        for (int length = random.bounded(13); text.size() < length;)
            text += alphabet[random.bounded(int(alphabet.size()))];
        QTextLayout layout(text);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        // Runs up to and including the size of the text, since a cursor can stand behind the last
        // character and both functions must answer there too.
        for (int position = 0; position <= text.size(); ++position) {
            const QString where = QStringLiteral("\"%1\" at %2").arg(text).arg(position);
            QVERIFY2(fw::nextWordStart(text, position) == layout.nextCursorPosition(position, QTextLayout::SkipWords),
                     qPrintable(where));
            QVERIFY2(fw::previousWordStart(text, position)
                         == layout.previousCursorPosition(position, QTextLayout::SkipWords),
                     qPrintable(where));
        }
    }
}

void TestEntry::undoTakesBackWhatWasTyped_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("undone"); // the text after each undo, from the last step back

    QTest::newRow("a word typed") << QStringList{"type:12"} << QStringList{""};
    QTest::newRow("typing on after the cursor moved") << QStringList{"type:12", "Left", "type:3"} << QStringList{"12", ""};
    // Typing "34" over the selected "2" makes "134". A single undo must both remove what was typed
    // and bring back what it replaced, giving "12" and not "1".
    QTest::newRow("typing over a selection") << QStringList{"type:12", "Shift+Left", "type:34"} << QStringList{"12", ""};
    QTest::newRow("erased key by key") << QStringList{"type:123", "Left", "Backspace", "Backspace"} << QStringList{"123", ""};
    QTest::newRow("deleted key by key") << QStringList{"type:123", "Home", "Delete", "Delete"} << QStringList{"123", ""};
    // Erasing and typing are separate steps even though no key moved the cursor between them: "13"
    // goes back to "1", then to "12", then to nothing.
    QTest::newRow("erased, then typed") << QStringList{"type:12", "Backspace", "type:3"} << QStringList{"1", "12", ""};
    // The paste stands alone between the typing around it: "1213" loses the "3", then the pasted
    // "1", then the "2", then the first "1". Ctrl+A, Ctrl+C and End add nothing to undo.
    QTest::newRow("pasted between typing") << QStringList{"type:1", "Ctrl+A", "Ctrl+C", "End", "type:2", "Ctrl+V", "type:3"}
                                            << QStringList{"121", "12", "1", ""};
}

// One undo takes back what the keys did since the cursor last moved, or one paste; an
// edit after an undo leaves nothing to redo.
void TestEntry::undoTakesBackWhatWasTyped()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, undone);

    fw::Entry entry;
    entry.show();
    QVERIFY(QTest::qWaitForWindowActive(&entry));
    for (const QString &step : steps) {
        if (step.startsWith(u"type:"))
            QTest::keyClicks(&entry, step.mid(5));
        else
            QTest::keySequence(&entry, QKeySequence(step));
    }
    const QString done = entry.text();
    for (const QString &text : undone) {
        // Asked before each undo, and its opposite after the loop, so a row must list all the undo
        // steps there are: one too many fails here, one too few fails below.
        QVERIFY(entry.isUndoAvailable());
        QTest::keySequence(&entry, QKeySequence::Undo);
        QCOMPARE(entry.text(), text);
    }
    QVERIFY(!entry.isUndoAvailable());
    // As many redos as there were undos must lead back to the final text and leave nothing more to
    // redo.
    for (qsizetype i = 0; i < undone.size(); ++i)
        QTest::keySequence(&entry, QKeySequence::Redo);
    QCOMPARE(entry.text(), done);
    QVERIFY(!entry.isRedoAvailable());

    // One undo makes a redo available; the digit typed next must discard it.
    QTest::keySequence(&entry, QKeySequence::Undo);
    QTest::keyClicks(&entry, QStringLiteral("9"));
    QVERIFY(!entry.isRedoAvailable());
    // Text set by the program drops the undo history, although the digit typed just before could
    // have been undone.
    entry.setText(QStringLiteral("5"));
    QVERIFY(!entry.isUndoAvailable());
}

// The clipboard and, on X11, the primary selection, as Qt's entry uses them.
void TestEntry::clipboard()
{
    EntryBesideQts pair;
    QVERIFY(pair.shown());
    pair.entry->setText(QStringLiteral("12:34"));
    pair.entry->setFocus();
    pair.entry->setSelection(0, 2);
    QTest::keySequence(pair.entry, QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("12"));
    // Copying left the "12" selected, so the cut takes the same stretch and leaves the cursor at
    // 0, where the later paste goes in.
    QTest::keySequence(pair.entry, QKeySequence::Cut);
    QCOMPARE(pair.entry->text(), QStringLiteral(":34"));
    // While the entry is read-only, paste, typing and cut must all leave the text alone. The
    // clipboard has to keep its "12" through this, since the paste further down relies on it.
    pair.entry->setReadOnly(true);
    QTest::keySequence(pair.entry, QKeySequence::Paste);
    QTest::keyClicks(pair.entry, QStringLiteral("9"));
    QTest::keySequence(pair.entry, QKeySequence::Cut);
    QCOMPARE(pair.entry->text(), QStringLiteral(":34"));
    pair.entry->setReadOnly(false);
    QTest::keySequence(pair.entry, QKeySequence::Paste);
    QCOMPARE(pair.entry->text(), QStringLiteral("12:34"));
    QCOMPARE(pair.entry->cursorPosition(), 2);
}

// What an input method composes shows at the cursor and is not yet the text; what it
// commits is, replacing the stretch it names.
void TestEntry::inputMethodComposes()
{
    EntryBesideQts pair(formFont());
    QVERIFY(pair.shown());
    pair.setText(QStringLiteral("12"));
    pair.entry->setCursorPosition(1);
    pair.qt->setCursorPosition(1);

    QTextCharFormat underlined;
    underlined.setFontUnderline(true);
    // The format covers both composed characters, from 0 for a length of 2. The cursor stands
    // between them, at 1; its length of 1 makes it visible, where 0 would hide it.
    const QList<QInputMethodEvent::Attribute> attributes{
        {QInputMethodEvent::TextFormat, 0, 2, underlined}, {QInputMethodEvent::Cursor, 1, 1, QVariant()}};
    for (QWidget *widget : pair.both()) {
        widget->setFocus();
        // Carries composed text but nothing to commit, so the entry shows "1ab2" while its text
        // stays "12".
        QInputMethodEvent composing(QStringLiteral("ab"), attributes);
        QApplication::sendEvent(widget, &composing);
    }
    QCOMPARE(pair.entry->text(), QStringLiteral("12"));
    QCOMPARE(pictureOf(pair.entry, Focus::Focused), pictureOf(pair.qt, Focus::Focused));
    // An input method is told about the text without what it is composing itself: "12" with the
    // cursor at 1, not "1ab2" with the cursor at 2.
    QCOMPARE(pair.entry->inputMethodQuery(Qt::ImSurroundingText), QVariant(QStringLiteral("12")));
    QCOMPARE(pair.entry->inputMethodQuery(Qt::ImCursorPosition), QVariant(1));

    for (QWidget *widget : pair.both()) {
        // An event without composed text ends the composition. The commit starts one character
        // before the cursor and replaces one, so the "1" gives way to "x" and the text becomes
        // "x2".
        QInputMethodEvent committed;
        committed.setCommitString(QStringLiteral("x"), -1, 1); // over the character before the cursor
        QApplication::sendEvent(widget, &committed);
    }
    QCOMPARE(pair.entry->text(), pair.qt->text());
    QCOMPARE(pair.entry->cursorPosition(), pair.qt->cursorPosition());
    QCOMPARE(pictureOf(pair.entry, Focus::Focused), pictureOf(pair.qt, Focus::Focused));
}

// The right button's menu holds Qt's entry's commands, enabled where they can act.
void TestEntry::contextMenu()
{
    EntryBesideQts pair;
    QVERIFY(pair.shown());
    // Text on the clipboard and a selected character give paste, cut, copy and delete something to
    // act on, while the freshly set text leaves nothing to undo.
    QGuiApplication::clipboard()->setText(QStringLiteral("7"));
    pair.setText(QStringLiteral("12"));
    pair.entry->setSelection(0, 1);
    pair.qt->setSelection(0, 1);
    // Lists a menu as strings in its order, with separators and disabled commands marked, so that
    // one comparison covers wording, order and state. The class is asked for by name because the
    // two entries create their menus through separate methods; the caller owns the menu and
    // deletes it here.
    const auto commands = [](QWidget *widget) {
        QStringList shown;
        const std::unique_ptr<QMenu> menu(widget->inherits("QLineEdit")
                                              ? static_cast<QLineEdit *>(widget)->createStandardContextMenu()
                                              : static_cast<fw::Entry *>(widget)->createStandardContextMenu());
        for (const QAction *action : menu->actions())
            shown << (action->isSeparator() ? QStringLiteral("-") : action->text() + (action->isEnabled() ? "" : " (off)"));
        return shown;
    };
    QCOMPARE(commands(pair.entry), commands(pair.qt));

    // Each command from a menu opened for it, as a user would open one.
    const auto named = [&](const char *name) {
        // deleteLater() keeps the menu until control is back in an event loop, so the action
        // returned is still alive when the caller triggers it. The action is found by its object
        // name, which does not depend on the wording shown.
        auto *menu = pair.entry->createStandardContextMenu();
        menu->deleteLater();
        const QList<QAction *> actions = menu->actions();
        return *std::find_if(actions.begin(), actions.end(),
                             [&](QAction *action) { return action->objectName() == QLatin1StringView(name); });
    };
    // The "1" is still selected, so the pasted "7" replaces it, and the undo that follows must
    // restore the "1" as well as remove the "7".
    named("edit-paste")->trigger();
    QCOMPARE(pair.entry->text(), QStringLiteral("72"));
    named("edit-undo")->trigger();
    QCOMPARE(pair.entry->text(), QStringLiteral("12"));
    named("edit-select-all")->trigger();
    named("edit-delete")->trigger();
    QCOMPARE(pair.entry->text(), QString());
}

namespace {

QFont fontOf(int pixelSize)
{
    QFont font(QStringLiteral("Liberation Sans"));
    // A size in pixels makes the font's size independent of the screen's resolution.
    font.setPixelSize(pixelSize);
    return font;
}

// A window with the entry under test and, beside it, one that has its final font and
// text from the start; both at the form's size, in the same window, so that they are
// drawn alike.
struct FontWindow {
    // Declared first because the entries below are created as its children; it also deletes them.
    QWidget window;
    fw::Entry *entry = new fw::Entry(&window);
    fw::Entry *reference = new fw::Entry(&window);

    FontWindow()
    {
        window.resize(120, 60);
        entry->setGeometry(10, 10, 41, 32);
        reference->setGeometry(60, 10, 41, 32);
        // Neither takes the focus, which would draw the one that has it otherwise.
        entry->setFocusPolicy(Qt::NoFocus);
        reference->setFocusPolicy(Qt::NoFocus);
    }
    [[nodiscard]] bool shown()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
};

// What a row can do to the window and its entry under test, one action per value, carried out in
// order by the switch in the test. The reference entry is not touched by any of them.
enum class Step { HideEntry, ShowEntry, ShowWindow, HideWindow, Font11, Font19, Font24, Text };

} // namespace

void TestEntry::showsAsIfItHadTheFontAllAlong_data()
{
    QTest::addColumn<QList<Step>>("steps"); // on a window with its entry, neither shown
    QTest::addColumn<int>("pixelSize"); // the font the entry ends with

    using enum Step;
    // An entry hidden by its own hide() stays hidden when its window is shown, so the new font
    // arrives while the window is visible and the entry is not.
    QTest::newRow("hidden entry, new font, shown") << QList{HideEntry, ShowWindow, Font19, ShowEntry} << 19;
    QTest::newRow("entry of a window not shown yet") << QList{Font19, ShowWindow} << 19;
    QTest::newRow("hidden entry, new font, text, shown") << QList{HideEntry, Font19, Text, ShowWindow, ShowEntry} << 19;
    QTest::newRow("hidden entry, two fonts, shown") << QList{HideEntry, Font24, Font19, ShowWindow, ShowEntry} << 19;
    QTest::newRow("hidden entry, its font back, shown") << QList{HideEntry, Font19, Font11, ShowWindow, ShowEntry} << 11;
    QTest::newRow("shown entry, new font") << QList{ShowWindow, Text, Font19} << 19;
    QTest::newRow("shown, hidden, new font, shown again")
        << QList{ShowWindow, Font24, HideEntry, Font19, ShowEntry} << 19;
    // Here the entry is hidden only through its window and comes back with it, without a show() of
    // its own.
    QTest::newRow("window hidden, new font, shown again") << QList{ShowWindow, Text, HideWindow, Font19, ShowWindow} << 19;
}

void TestEntry::showsAsIfItHadTheFontAllAlong()
{
    QFETCH(QList<Step>, steps);
    QFETCH(int, pixelSize);
    const QString text = QStringLiteral("12");

    FontWindow held;
    held.entry->setFont(fontOf(11));
    for (const Step step : steps) {
        switch (step) {
        case Step::HideEntry: held.entry->hide(); break;
        case Step::ShowEntry: held.entry->show(); break;
        case Step::ShowWindow: QVERIFY(held.shown()); break;
        case Step::HideWindow: held.window.hide(); break;
        case Step::Font11: held.entry->setFont(fontOf(11)); break;
        case Step::Font19: held.entry->setFont(fontOf(19)); break;
        case Step::Font24: held.entry->setFont(fontOf(24)); break;
        case Step::Text: held.entry->setText(text); break;
        }
    }
    QCOMPARE(held.entry->font().pixelSize(), pixelSize);
    // Rows with a Text step have set the text among the font changes, which is what they are
    // about; the others get it here, after the last change.
    if (held.entry->text().isEmpty())
        held.entry->setText(text);
    held.entry->setCursorPosition(1);
    // The reference gets its font in a single change, with its window already on screen, so
    // nothing done while hidden can have left a trace in it.
    held.reference->setFont(fontOf(pixelSize));
    held.reference->setText(text);
    held.reference->setCursorPosition(1);

    // Guards the rows themselves: their steps must end with both the entry and its window shown,
    // or the comparison below would not be about a shown entry.
    QVERIFY(held.entry->isVisible());
    QCOMPARE(held.entry->grab().toImage(), held.reference->grab().toImage());
    // Where the cursor stands, as an input method asks; the entry places it as it paints.
    QCOMPARE(held.entry->inputMethodQuery(Qt::ImCursorRectangle).toRect(),
             held.reference->inputMethodQuery(Qt::ImCursorRectangle).toRect());
    QCOMPARE(held.entry->sizeHint(), held.reference->sizeHint());
}

QTEST_MAIN(TestEntry)
#include "tst_entry.moc"
