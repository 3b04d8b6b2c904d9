#include "uhrfixture.h"

#include "clockstate.h"
#include "cursorblinktimeout.h"
#include "entry.h"
#include "panelbutton.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include <memory>

// Everything the mouse does in the example mode, done with the keyboard: the row
// is reached with Alt+B and Tab, the button pressed with Enter or Space, and the
// values stepped with Up and Down in their entries, by the panels' own handlers.
class TestUhrKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { uhr.reset(); }

    void examplesByKeyboardAlone();
    void arrowKeysStep_data();
    void arrowKeysStep();
    void arrowKeysClickThePanels();
    void otherKeysChangeNothing_data();
    void otherKeysChangeNothing();
    void cursorStopsBlinkingAfterTenQuietSeconds();

private:
    fw::Entry *edit(const char *name) { return component<fw::Entry>(*uhr, name); }

    std::unique_ptr<TUhr> uhr;
};

void TestUhrKeyboard::init()
{
    uhr = showClockWindow();
    QVERIFY(uhr);
    QTest::keyClick(uhr.get(), Qt::Key_B, Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), edit("EdH"));
}

void TestUhrKeyboard::examplesByKeyboardAlone()
{
    QTest::keyClicks(edit("EdH"), "13");
    QTest::keyClick(edit("EdH"), Qt::Key_Tab);
    QTest::keyClicks(edit("EdM"), "17");
    QTest::keyClick(edit("EdM"), Qt::Key_Return); // Enter in an entry presses nothing
    QTest::keyClick(edit("EdM"), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(Stunde, 0);
    QTest::keyClick(edit("EdM"), Qt::Key_Tab);
    auto *button = component<QPushButton>(*uhr, "BtAufforderung");
    QCOMPARE(QApplication::focusWidget(), button);
    QTest::keyClick(button, Qt::Key_Return); // Enter on the button presses it, as Space does
    QCOMPARE(Stunde, 13);
    QCOMPARE(Minute, 17);
    QCOMPARE(lampPicture(*uhr), QStringLiteral("Y YY.. YYY. YYR........ YY.."));

    edit("EdH")->setText(QStringLiteral("30"));
    QTest::keyClick(button, Qt::Key_Space);
    QCOMPARE(Stunde, 30);
    QCOMPARE(component<QLabel>(*uhr, "LbAufforderung")->text(), QStringLiteral("Die Stundenzahl ist falsch"));
    QTest::keyClick(button, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), edit("EdH"));
}

void TestUhrKeyboard::arrowKeysStep_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("before");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("after");
    QTest::addColumn<QString>("lamps"); // the other value is 7 hours or 30 minutes

    const QString h23 = QStringLiteral("Y YYYY YYY. YYRYYR..... ....");
    const QString h0 = QStringLiteral("Y .... .... YYRYYR..... ....");
    const QString m59 = QStringLiteral("Y Y... YY.. YYRYYRYYRYY YYYY");
    const QString m0 = QStringLiteral("Y Y... YY.. ........... ....");
    // Each wrap at its bound and one step before it, in both entries.
    QTest::newRow("hour Up 22 to 23") << "EdH" << 22 << Qt::Key_Up << 23 << h23;
    QTest::newRow("hour Up wraps 23 to 0") << "EdH" << 23 << Qt::Key_Up << 0 << h0;
    QTest::newRow("hour Down 1 to 0") << "EdH" << 1 << Qt::Key_Down << 0 << h0;
    QTest::newRow("hour Down wraps 0 to 23") << "EdH" << 0 << Qt::Key_Down << 23 << h23;
    QTest::newRow("minute Up 58 to 59") << "EdM" << 58 << Qt::Key_Up << 59 << m59;
    QTest::newRow("minute Up wraps 59 to 0") << "EdM" << 59 << Qt::Key_Up << 0 << m0;
    QTest::newRow("minute Down 1 to 0") << "EdM" << 1 << Qt::Key_Down << 0 << m0;
    QTest::newRow("minute Down wraps 0 to 59") << "EdM" << 0 << Qt::Key_Down << 59 << m59;
}

// Up and Down change the clock state, write the entry and redraw, and leave the other
// value, the other entry and the message line alone, as the panels do.
void TestUhrKeyboard::arrowKeysStep()
{
    QFETCH(QString, entry);
    QFETCH(int, before);
    QFETCH(Qt::Key, key);
    QFETCH(int, after);

    const bool hours = entry == u"EdH";
    Stunde = hours ? before : 7;
    Minute = hours ? 30 : before;
    fw::Entry *field = edit(qPrintable(entry));
    field->setFocus();

    QTest::keyClick(field, key);

    QCOMPARE(hours ? Stunde : Minute, after);
    QCOMPARE(hours ? Minute : Stunde, hours ? 30 : 7);
    QCOMPARE(field->text(), QString::number(after));
    QCOMPARE(edit(hours ? "EdM" : "EdH")->text(), QString());
    QCOMPARE(component<QLabel>(*uhr, "LbAufforderung")->text(), QStringLiteral("Bitte die Stunden und Minuten angeben"));
    QCOMPARE(QApplication::focusWidget(), field);
    QTEST(paintedLampPicture(*uhr), "lamps");
}

// The keys go through the panels, so that they do exactly what the panels do.
void TestUhrKeyboard::arrowKeysClickThePanels()
{
    const QList<std::tuple<const char *, Qt::Key, const char *>> keys = {
        {"EdH", Qt::Key_Up, "PnHplus"}, {"EdH", Qt::Key_Down, "PnHminus"},
        {"EdM", Qt::Key_Up, "PnMplus"}, {"EdM", Qt::Key_Down, "PnMminus"}};
    for (const auto &[entry, key, panel] : keys) {
        QSignalSpy clicked(component<fw::PanelButton>(*uhr, panel), &fw::PanelButton::clicked);
        QTest::keyClick(edit(entry), key);
        QVERIFY2(clicked.count() == 1, panel);
    }
}

void TestUhrKeyboard::otherKeysChangeNothing_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    const Qt::KeyboardModifiers none;
    for (const char *control : {"EdH", "EdM"}) {
        QTest::addRow("%s: Shift+Up", control) << control << Qt::Key_Up << Qt::KeyboardModifiers(Qt::ShiftModifier);
        QTest::addRow("%s: Ctrl+Down", control) << control << Qt::Key_Down << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::addRow("%s: keypad Up", control) << control << Qt::Key_Up << Qt::KeyboardModifiers(Qt::KeypadModifier);
        QTest::addRow("%s: Page Up", control) << control << Qt::Key_PageUp << none;
        QTest::addRow("%s: Page Down", control) << control << Qt::Key_PageDown << none;
        QTest::addRow("%s: Return", control) << control << Qt::Key_Return << none;
        QTest::addRow("%s: Escape", control) << control << Qt::Key_Escape << none;
        QTest::addRow("%s: Left", control) << control << Qt::Key_Left << none;
        QTest::addRow("%s: End", control) << control << Qt::Key_End << none;
    }
    QTest::newRow("button: Up") << "BtAufforderung" << Qt::Key_Up << none;
    QTest::newRow("button: Down") << "BtAufforderung" << Qt::Key_Down << none;
    QTest::newRow("button: Shift+Return") << "BtAufforderung" << Qt::Key_Return
                                          << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("button: Escape") << "BtAufforderung" << Qt::Key_Escape << none;
    QTest::newRow("button: keypad Enter") << "BtAufforderung" << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier);
}

// Only Up and Down step, only Enter and Space press: with the same keys modified, the
// keypad's twins (a screen reader's) and any other key, the clock, the entries, the
// line and the lamps stay.
void TestUhrKeyboard::otherKeysChangeNothing()
{
    QFETCH(QString, control);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    edit("EdH")->setText(QStringLiteral("5"));
    edit("EdM")->setText(QStringLiteral("6"));
    Stunde = 13;
    Minute = 17;
    uhr->ZeitAnzeigen();
    const QString lamps = lampPicture(*uhr);
    QWidget *target = component<QWidget>(*uhr, control);
    target->setFocus();

    QTest::keyClick(target, key, modifiers);

    QCOMPARE(Stunde, 13);
    QCOMPARE(Minute, 17);
    QCOMPARE(edit("EdH")->text(), QStringLiteral("5"));
    QCOMPARE(edit("EdM")->text(), QStringLiteral("6"));
    QCOMPARE(component<QLabel>(*uhr, "LbAufforderung")->text(), QStringLiteral("Bitte die Stunden und Minuten angeben"));
    QCOMPARE(lampPicture(*uhr), lamps);
    QVERIFY(uhr->isVisible());
}

// The entries' cursor blinks as long as on the desktop's other programs: 10 s after
// the last key or click.
void TestUhrKeyboard::cursorStopsBlinkingAfterTenQuietSeconds()
{
    const auto timeouts = uhr->findChildren<desk::CursorBlinkTimeout *>();
    QCOMPARE(timeouts.size(), 1);
    QCOMPARE(timeouts.first()->timeout(), 10 * 1000);
    QVERIFY(timeouts.first()->blinking());
}

QTEST_MAIN(TestUhrKeyboard)
#include "tst_uhrkeyboard.moc"
