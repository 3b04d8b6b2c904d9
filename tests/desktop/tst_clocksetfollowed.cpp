#include "uhrfixture.h"

#include "clocksetwatch.h"
#include "fixedlocaltime.h"
#include "timer.h"

#include <QSignalSpy>

// The desktop part puts the clock-set watch on the live clock: a set system clock is
// shown at once, not one second later. The watch's signal stands for the kernel's
// word, since no test may set the computer's clock.
class TestClockSetFollowed : public QObject
{
    Q_OBJECT

private slots:
    void setClockShownAtOnce();
};

void TestClockSetFollowed::setClockShownAtOnce()
{
    auto uhr = showClockWindow(QTime(13, 17, 8));
    QVERIFY(uhr);
    auto *watch = uhr->Sekundentakt()->findChild<desk::ClockSetWatch *>();
    QVERIFY(watch);
    QSignalSpy shown(uhr.get(), &TUhr::ZeitGezeigt);
    chooseCommand(*uhr, "Uhrzeitholen1");
    QVERIFY(shown.wait(2000)); // the first tick, one interval after the command
    const QString before = lampPicture(*uhr);

    fixedLocalTime = QTime(20, 45, 9);
    shown.clear();
    emit watch->clockSet();
    QCOMPARE(shown.count(), 1);
    QVERIFY(lampPicture(*uhr) != before);

    // Not while the live clock is stopped.
    chooseCommand(*uhr, "Beispieleeingeben1");
    shown.clear();
    emit watch->clockSet();
    QCOMPARE(shown.count(), 0);
}

QTEST_MAIN(TestClockSetFollowed)
#include "tst_clocksetfollowed.moc"
