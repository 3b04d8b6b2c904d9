#include "uhrfixture.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QSignalSpy>

#include <memory>

// The menu bar by keyboard alone: F10, or Alt pressed and released alone, enters it on
// its first command; Left and Right walk the four commands round; Enter or Space runs
// the one reached, once; Escape (or F10 again) leaves and gives the focus back.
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

private:
    QMenuBar *bar() { return component<QMenuBar>(*uhr, QStringLiteral("MainMenu1")); }
    QString reached() { return bar()->activeAction() ? bar()->activeAction()->objectName() : QString(); }
    void enterBar(const QString &how);
    void walk(const QString &arrows);

    std::unique_ptr<TUhr> uhr;
};

void TestUhrMenuBar::init()
{
    uhr = showClockWindow();
    QVERIFY(uhr);
    QVERIFY(!bar()->hasFocus());
    QCOMPARE(reached(), QString());
}

void TestUhrMenuBar::enterBar(const QString &how)
{
    if (how == QLatin1String("F10"))
        QTest::keyClick(uhr.get(), Qt::Key_F10);
    else
        QTest::keyClick(uhr.get(), Qt::Key_Alt, Qt::AltModifier);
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
    QTest::addColumn<QString>("arrows");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<TUhr::Befehl>("befehl");

    const std::pair<const char *, Qt::Key> keys[] = {{"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter}, {"Space", Qt::Key_Space}};
    for (const auto &[keyName, key] : keys) {
        QTest::addRow("live clock, %s", keyName) << "" << key << TUhr::Befehl::Uhrzeitholen;
        QTest::addRow("examples, %s", keyName) << "R" << key << TUhr::Befehl::Beispieleeingeben;
        QTest::addRow("simulation, %s", keyName) << "RR" << key << TUhr::Befehl::Simulation;
        QTest::addRow("simulation from the left, %s", keyName) << "LL" << key << TUhr::Befehl::Simulation;
    }
}

void TestUhrMenuBar::runsTheCommandReachedOnce()
{
    QFETCH(QString, arrows);
    QFETCH(Qt::Key, key);
    QFETCH(TUhr::Befehl, befehl);

    QSignalSpy ran(uhr.get(), &TUhr::BefehlAusgefuehrt);
    QTest::keyClick(uhr.get(), Qt::Key_F10);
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
    QTest::addColumn<bool>("fromTheRow");
    QTest::addColumn<Qt::Key>("leaveKey");

    QTest::newRow("window, Escape") << false << Qt::Key_Escape;
    QTest::newRow("window, F10") << false << Qt::Key_F10;
    QTest::newRow("minute entry, Escape") << true << Qt::Key_Escape;
    QTest::newRow("minute entry, F10") << true << Qt::Key_F10;
}

void TestUhrMenuBar::leavesAndGivesTheFocusBack()
{
    QFETCH(bool, fromTheRow);
    QFETCH(Qt::Key, leaveKey);

    QWidget *before = uhr.get();
    if (fromTheRow) {
        QTest::keyClick(uhr.get(), Qt::Key_B, Qt::AltModifier);
        before = component<QLineEdit>(*uhr, QStringLiteral("EdM"));
        before->setFocus();
    } else {
        uhr->setFocus();
    }
    QTRY_COMPARE(QApplication::focusWidget(), before);
    QSignalSpy ran(uhr.get(), &TUhr::BefehlAusgefuehrt);

    QTest::keyClick(before, Qt::Key_F10);
    QCOMPARE(QApplication::focusWidget(), bar());
    walk(QStringLiteral("R"));
    if (leaveKey == Qt::Key_F10)
        QTest::keyClick(uhr.get(), leaveKey); // the shortcut is the window's
    else
        QTest::keyClick(bar(), leaveKey);
    QCOMPARE(QApplication::focusWidget(), before);
    QCOMPARE(reached(), QString());
    QCOMPARE(ran.count(), 0);
}

QTEST_MAIN(TestUhrMenuBar)
#include "tst_uhrmenubar.moc"
