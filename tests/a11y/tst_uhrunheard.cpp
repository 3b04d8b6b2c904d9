#include "accessibility.h"
#include "clockaccessibility.h"
#include "spokenwords.h"
#include "timer.h"
#include "uhrfixture.h"

#include <QSignalSpy>

// With no screen reader listening (no accessibility bridge offscreen, no handler
// installed before ours), the clock's ticks put nothing into words; what a listener
// that comes later asks for is still the time the face shows.
class TestUhrUnheard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void latecomerHearsTheTimeShown_data();
    void latecomerHearsTheTimeShown();
};

void TestUhrUnheard::initTestCase()
{
    installAccessibility();
    QVERIFY(!screenReaderListens());
}

void TestUhrUnheard::latecomerHearsTheTimeShown_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("timer");

    QTest::newRow("simulation") << "Simulation1" << "TiSim";
    QTest::newRow("live clock") << "Uhrzeitholen1" << "SystemzeitNehmer";
}

void TestUhrUnheard::latecomerHearsTheTimeShown()
{
    QFETCH(QString, command);
    QFETCH(QString, timer);

    const auto uhr = showClockWindow(QTime(13, 17, 8), [](TUhr &window) { attachAccessibility(window); });
    QVERIFY(uhr);
    const ClockAccessibility *accessibility = ClockAccessibility::of(uhr.get());
    QVERIFY(accessibility);
    QSignalSpy ticks(component<fw::Timer>(*uhr, timer), &fw::Timer::timeout);
    chooseCommand(*uhr, command);
    QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 3, 5000);
    QVERIFY(!screenReaderListens());
    // The running mode's name, then the time the face shows now.
    const QString told = accessibility->timeTold();
    QVERIFY2(told.endsWith(QStringLiteral(", ") + timeSaid(uhr->Zustaende())), qPrintable(told));
}

QTEST_MAIN(TestUhrUnheard)
#include "tst_uhrunheard.moc"
