#include "heldkeys.h"
#include "entry.h"
#include "uhrfixture.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QSignalSpy>

#include <map>
#include <memory>

// The menu bar by keyboard alone: F10, or Alt pressed and released alone, enters it on
// its first command; Left and Right walk the four commands round; Enter or Space runs
// the one reached, once; Escape (or F10 again) leaves and gives the focus back, to the
// window if it was on no control.
// With a screen reader listening, Qt holds each key back until the screen reader has
// seen it: Alt+letter typed as one quick chord runs its command and leaves the bar as
// it was, and Alt alone still enters it.
class TestUhrMenuBar : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { uhr.reset(); }

    void entersAndWalks_data();
    void entersAndWalks();
    void runsTheCommandReachedOnce_data();
    void runsTheCommandReachedOnce();
    void leavesAndGivesTheFocusBack_data();
    void leavesAndGivesTheFocusBack();
    void quickChordLeavesTheBar_data();
    void quickChordLeavesTheBar();
    void altAloneEntersWhileAScreenReaderListens_data();
    void altAloneEntersWhileAScreenReaderListens();

private:
    QMenuBar *bar() { return component<QMenuBar>(*uhr, QStringLiteral("MainMenu1")); }
    QString reached() { return bar()->activeAction() ? bar()->activeAction()->objectName() : QString(); }
    void enterBar(const QString &how);
    void walk(const QString &arrows);
    void type(HeldKeys &screenReader, const QString &keys);

    std::unique_ptr<TUhr> uhr;
};

void TestUhrMenuBar::init()
{
    uhr = showClockWindow();
    QVERIFY(uhr);
    QVERIFY(!bar()->hasFocus());
    QCOMPARE(reached(), QString());
}

// By "F10" or by "Alt" alone, typed where the focus is (or into the window).
void TestUhrMenuBar::enterBar(const QString &how)
{
    QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : uhr.get();
    if (how == QLatin1String("F10"))
        QTest::keyClick(focus, Qt::Key_F10);
    else
        QTest::keyClick(focus, Qt::Key_Alt, Qt::AltModifier);
}

// "R" is Right, "L" is Left.
void TestUhrMenuBar::walk(const QString &arrows)
{
    for (const QChar arrow : arrows)
        QTest::keyClick(bar(), arrow == QLatin1Char('R') ? Qt::Key_Right : Qt::Key_Left);
}

void TestUhrMenuBar::entersAndWalks_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("arrows");
    QTest::addColumn<QString>("reached");

    for (const char *how : {"F10", "Alt"}) {
        const auto row = [how](const char *name) -> QTestData & { return QTest::addRow("%s, %s", how, name) << QString::fromLatin1(how); };
        row("entered") << "" << "Uhrzeitholen1";
        row("Right") << "R" << "Beispieleeingeben1";
        row("Right Right") << "RR" << "Simulation1";
        row("Right to the last") << "RRR" << "Programmbeenden1";
        row("Right past the last") << "RRRR" << "Uhrzeitholen1";
        row("Left past the first") << "L" << "Programmbeenden1";
        row("Right and back") << "RRL" << "Beispieleeingeben1";
    }
}

void TestUhrMenuBar::entersAndWalks()
{
    QFETCH(QString, how);
    QFETCH(QString, arrows);
    QFETCH(QString, reached);

    enterBar(how);
    QVERIFY(bar()->hasFocus());
    walk(arrows);
    QCOMPARE(this->reached(), reached);
    QVERIFY(bar()->hasFocus());
}

void TestUhrMenuBar::runsTheCommandReachedOnce_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("arrows");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<TUhr::Befehl>("befehl");

    const std::pair<const char *, Qt::Key> keys[] = {{"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter}, {"Space", Qt::Key_Space}};
    for (const char *how : {"F10", "Alt"}) {
        for (const auto &[keyName, key] : keys) {
            const auto row = [how, keyName = keyName](const char *name) -> QTestData & {
                return QTest::addRow("%s, %s, %s", how, name, keyName) << QString::fromLatin1(how);
            };
            row("live clock") << "" << key << TUhr::Befehl::Uhrzeitholen;
            row("examples") << "R" << key << TUhr::Befehl::Beispieleeingeben;
            row("simulation") << "RR" << key << TUhr::Befehl::Simulation;
            row("simulation from the left") << "LL" << key << TUhr::Befehl::Simulation;
        }
    }
}

// From a window whose focus is on no control yet, as at start.
void TestUhrMenuBar::runsTheCommandReachedOnce()
{
    QFETCH(QString, how);
    QFETCH(QString, arrows);
    QFETCH(Qt::Key, key);
    QFETCH(TUhr::Befehl, befehl);

    QSignalSpy ran(uhr.get(), &TUhr::BefehlAusgefuehrt);
    QCOMPARE(QApplication::focusWidget(), nullptr);
    enterBar(how);
    walk(arrows);
    QCOMPARE(ran.count(), 0); // walking runs nothing
    QTest::keyClick(bar(), key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(ran.count(), 1);
    QCOMPARE(ran.first().first().value<TUhr::Befehl>(), befehl);
    QCoreApplication::processEvents();
    QCOMPARE(ran.count(), 1);
    QCOMPARE(reached(), QString()); // the bar is left
    QVERIFY(!bar()->hasFocus());
}

void TestUhrMenuBar::leavesAndGivesTheFocusBack_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("from");
    QTest::addColumn<Qt::Key>("leaveKey");

    for (const char *how : {"F10", "Alt"}) {
        for (const char *from : {"no control", "window", "minute entry"}) {
            QTest::addRow("%s, %s, Escape", how, from) << QString::fromLatin1(how) << QString::fromLatin1(from) << Qt::Key_Escape;
            QTest::addRow("%s, %s, F10", how, from) << QString::fromLatin1(how) << QString::fromLatin1(from) << Qt::Key_F10;
        }
    }
}

void TestUhrMenuBar::leavesAndGivesTheFocusBack()
{
    QFETCH(QString, how);
    QFETCH(QString, from);
    QFETCH(Qt::Key, leaveKey);

    QWidget *before = nullptr;
    if (from == QLatin1String("minute entry")) {
        QTest::keyClick(uhr.get(), Qt::Key_B, Qt::AltModifier);
        before = component<fw::Entry>(*uhr, QStringLiteral("EdM"));
        before->setFocus();
    } else if (from == QLatin1String("window")) {
        before = uhr.get();
        before->setFocus();
    }
    QTRY_COMPARE(QApplication::focusWidget(), before);
    QSignalSpy ran(uhr.get(), &TUhr::BefehlAusgefuehrt);

    enterBar(how);
    QCOMPARE(QApplication::focusWidget(), bar());
    walk(QStringLiteral("R"));
    if (leaveKey == Qt::Key_F10)
        QTest::keyClick(uhr.get(), leaveKey); // the shortcut is the window's
    else
        QTest::keyClick(bar(), leaveKey);
    // From no control, the focus lands on the window: the bar keeps none it is not in.
    QCOMPARE(QApplication::focusWidget(), before ? before : uhr.get());
    QCOMPARE(reached(), QString());
    QCOMPARE(ran.count(), 0);
    // Left for good: the same key enters it again.
    enterBar(how);
    QCOMPARE(QApplication::focusWidget(), bar());
    QCOMPARE(reached(), QStringLiteral("Uhrzeitholen1"));
}

// Real keys into the window, in the order typed: "alt+" goes down, "alt-" comes up;
// "answer" is the screen reader letting the keys it holds go on.
void TestUhrMenuBar::type(HeldKeys &screenReader, const QString &keys)
{
    static const std::map<QString, Qt::Key> names = {
        {QStringLiteral("alt"), Qt::Key_Alt}, {QStringLiteral("a"), Qt::Key_A},
        {QStringLiteral("right"), Qt::Key_Right}, {QStringLiteral("escape"), Qt::Key_Escape}};
    bool altDown = false;
    for (const QString &step : keys.split(QLatin1Char(' '))) {
        if (step == QLatin1String("answer")) {
            screenReader.answer();
            continue;
        }
        const Qt::Key key = names.at(step.chopped(1));
        const bool down = step.endsWith(QLatin1Char('+'));
        if (key == Qt::Key_Alt)
            altDown = down; // X11 reports Alt going down with Alt held, and coming up without it
        const Qt::KeyboardModifiers modifiers = altDown ? Qt::AltModifier : Qt::NoModifier;
        if (down)
            QTest::keyPress(uhr->windowHandle(), key, modifiers);
        else
            QTest::keyRelease(uhr->windowHandle(), key, modifiers);
    }
}

void TestUhrMenuBar::quickChordLeavesTheBar_data()
{
    QTest::addColumn<Qt::Key>("from"); // Alt with this letter, before the screen reader listens
    QTest::addColumn<QString>("keys");

    const std::pair<const char *, const char *> orders[] = {
        {"answered before the letter", "alt+ answer a+ a- alt- answer"},
        {"answered after the letter", "alt+ a+ answer a- alt- answer"},
        {"answered after the letter came up", "alt+ a+ a- answer alt- answer"},
        {"answered at the end", "alt+ a+ a- alt- answer"},
        {"Alt up before the letter", "alt+ a+ alt- a- answer"},
        {"answered after the letter, Alt up first", "alt+ a+ answer alt- a- answer"},
    };
    const std::pair<const char *, Qt::Key> modes[] = {{"the simulation", Qt::Key_S}, {"the examples", Qt::Key_B}};
    for (const auto &[mode, letter] : modes) {
        for (const auto &[order, keys] : orders)
            QTest::addRow("from %s, %s", mode, order) << letter << QString::fromLatin1(keys);
    }
}

void TestUhrMenuBar::quickChordLeavesTheBar()
{
    QFETCH(Qt::Key, from);
    QFETCH(QString, keys);

    QTest::keyClick(uhr.get(), from, Qt::AltModifier);
    QTRY_COMPARE(reached(), QString());
    QVERIFY(!bar()->hasFocus());
    QSignalSpy ran(uhr.get(), &TUhr::BefehlAusgefuehrt);
    HeldKeys screenReader;

    type(screenReader, keys);
    QCOMPARE(ran.count(), 1);
    QCOMPARE(ran.first().first().value<TUhr::Befehl>(), TUhr::Befehl::Uhrzeitholen);
    // The command's highlight goes after a moment, as after a click.
    QTRY_COMPARE(reached(), QString());
    QVERIFY(!bar()->hasFocus());
    QCOMPARE(QApplication::focusWidget(), uhr.get());
}

void TestUhrMenuBar::altAloneEntersWhileAScreenReaderListens_data()
{
    QTest::addColumn<QString>("keys");

    QTest::newRow("answered at the end") << "alt+ alt- answer";
    QTest::newRow("answered in between") << "alt+ answer alt- answer";
}

void TestUhrMenuBar::altAloneEntersWhileAScreenReaderListens()
{
    QFETCH(QString, keys);

    uhr->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), uhr.get());
    QSignalSpy ran(uhr.get(), &TUhr::BefehlAusgefuehrt);
    HeldKeys screenReader;

    type(screenReader, keys);
    QVERIFY(bar()->hasFocus());
    QCOMPARE(reached(), QStringLiteral("Uhrzeitholen1"));
    type(screenReader, QStringLiteral("right+ right- answer"));
    QCOMPARE(reached(), QStringLiteral("Beispieleeingeben1"));
    type(screenReader, QStringLiteral("escape+ escape- answer"));
    QCOMPARE(reached(), QString());
    QCOMPARE(QApplication::focusWidget(), uhr.get());
    type(screenReader, keys);
    QVERIFY(bar()->hasFocus());
    QCOMPARE(reached(), QStringLiteral("Uhrzeitholen1"));
    QCOMPARE(ran.count(), 0);
}

QTEST_MAIN(TestUhrMenuBar)
#include "tst_uhrmenubar.moc"
