#include "button.h"
#include "entry.h"
#include "panelbutton.h"
#include "stepkeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

// The keys that press a button and step an entry: each key that presses or steps, and
// its keypad twin and the same key with a modifier, which do neither.
class TestKeys : public QObject
{
    Q_OBJECT

private slots:
    void buttonKeys_data();
    void buttonKeys();
    void stepKeys_data();
    void stepKeys();
    void stepKeysLeaveTypingAlone();
};

void TestKeys::buttonKeys_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("repeats"); // held down: the keyboard's repeats before the release
    QTest::addColumn<int>("clicks");

    QTest::newRow("Return") << Qt::Key_Return << Qt::KeyboardModifiers() << 0 << 1;
    // The keypad is a screen reader's: its Enter is where-am-I.
    QTest::newRow("keypad Enter") << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier) << 0 << 0;
    QTest::newRow("Space") << Qt::Key_Space << Qt::KeyboardModifiers() << 0 << 1;
    QTest::newRow("Shift+Return") << Qt::Key_Return << Qt::KeyboardModifiers(Qt::ShiftModifier) << 0 << 0;
    QTest::newRow("Ctrl+Return") << Qt::Key_Return << Qt::KeyboardModifiers(Qt::ControlModifier) << 0 << 0;
    QTest::newRow("Escape") << Qt::Key_Escape << Qt::KeyboardModifiers() << 0 << 0;
    // A held key presses once, however long it is held (with an error box, a box
    // opened and closed with every repeat).
    QTest::newRow("Return held") << Qt::Key_Return << Qt::KeyboardModifiers() << 25 << 1;
    QTest::newRow("Space held") << Qt::Key_Space << Qt::KeyboardModifiers() << 25 << 1;
}

void TestKeys::buttonKeys()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, repeats);

    QWidget window;
    fw::Button button(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    button.setFocus();
    QSignalSpy clicked(&button, &QPushButton::clicked);

    if (repeats == 0) {
        QTest::keyClick(&button, key, modifiers);
    } else {
        // As the X server delivers a held key: a press, then for every repeat a release
        // and a press that both say they repeat, then the real release.
        const auto send = [&](QEvent::Type type, bool autoRepeat) {
            QKeyEvent event(type, key, modifiers, QString(), autoRepeat);
            QApplication::sendEvent(&button, &event);
        };
        send(QEvent::KeyPress, false);
        for (int i = 0; i < repeats; ++i) {
            send(QEvent::KeyRelease, true);
            send(QEvent::KeyPress, true);
        }
        send(QEvent::KeyRelease, false);
    }

    QTEST(int(clicked.count()), "clicks");
    QVERIFY(!button.isDefault() && !button.autoDefault()); // Enter works without either
}

void TestKeys::stepKeys_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("ups");
    QTest::addColumn<int>("downs");

    QTest::newRow("Up") << Qt::Key_Up << Qt::KeyboardModifiers() << 1 << 0;
    QTest::newRow("Down") << Qt::Key_Down << Qt::KeyboardModifiers() << 0 << 1;
    // The keypad is a screen reader's: with it, it reviews the window.
    QTest::newRow("keypad Up") << Qt::Key_Up << Qt::KeyboardModifiers(Qt::KeypadModifier) << 0 << 0;
    QTest::newRow("keypad Down") << Qt::Key_Down << Qt::KeyboardModifiers(Qt::KeypadModifier) << 0 << 0;
    QTest::newRow("Shift+Up") << Qt::Key_Up << Qt::KeyboardModifiers(Qt::ShiftModifier) << 0 << 0;
    QTest::newRow("Ctrl+Down") << Qt::Key_Down << Qt::KeyboardModifiers(Qt::ControlModifier) << 0 << 0;
    QTest::newRow("Alt+Up") << Qt::Key_Up << Qt::KeyboardModifiers(Qt::AltModifier) << 0 << 0;
    QTest::newRow("Page Up") << Qt::Key_PageUp << Qt::KeyboardModifiers() << 0 << 0;
    QTest::newRow("Page Down") << Qt::Key_PageDown << Qt::KeyboardModifiers() << 0 << 0;
    QTest::newRow("Return") << Qt::Key_Return << Qt::KeyboardModifiers() << 0 << 0;
}

namespace {

// An entry with the focus, stepped by two panels, and what the panels were clicked.
struct SteppedEntry {
    QWidget window;
    fw::Entry entry{&window};
    fw::PanelButton up{&window}, down{&window};
    QSignalSpy ups{&up, &fw::PanelButton::clicked};
    QSignalSpy downs{&down, &fw::PanelButton::clicked};

    SteppedEntry()
    {
        new desk::StepKeys(&entry, &up, &down);
        window.show();
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("the entry's window did not become active");
        entry.setFocus();
    }
};

} // namespace

void TestKeys::stepKeys()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    SteppedEntry stepped;

    QTest::keyClick(&stepped.entry, key, modifiers);

    QTEST(int(stepped.ups.count()), "ups");
    QTEST(int(stepped.downs.count()), "downs");
    QCOMPARE(QApplication::focusWidget(), &stepped.entry); // the panels never take it
}

// Typing, and the keys that move in the text, do what they always did.
void TestKeys::stepKeysLeaveTypingAlone()
{
    SteppedEntry stepped;

    QTest::keyClicks(&stepped.entry, QStringLiteral("123"));
    QTest::keyClick(&stepped.entry, Qt::Key_Left);
    QTest::keyClick(&stepped.entry, Qt::Key_Backspace);
    QTest::keyClick(&stepped.entry, Qt::Key_Home);
    QTest::keyClick(&stepped.entry, Qt::Key_Delete);

    QCOMPARE(stepped.entry.text(), QStringLiteral("3"));
    QCOMPARE(stepped.ups.count(), 0);
    QCOMPARE(stepped.downs.count(), 0);
}

QTEST_MAIN(TestKeys)
#include "tst_keys.moc"
