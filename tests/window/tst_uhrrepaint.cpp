#include "uhrfixture.h"

#include "fixedlocaltime.h"
#include "timer.h"

#include <QMenuBar>
#include <QSignalSpy>

// A tick repaints only the lamps whose colour it changed: with the clock on a
// desktop all day, a second that only blinks the seconds lamp paints that lamp alone.
class TestUhrRepaint : public QObject
{
    Q_OBJECT

private slots:
    void tickRepaintsOnlyChangedLamps_data();
    void tickRepaintsOnlyChangedLamps();
};

namespace {

class PaintCounter : public QObject
{
public:
    QStringList painted;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted.append(watched->objectName());
        return false;
    }
};

// Waits until the window has painted what is waiting to be painted. The menu bar,
// asked to repaint now, is painted in the same pass as every other widget waiting:
// once it has been, so have they.
bool waitForRepaint(TUhr &uhr)
{
    auto *bar = uhr.menuBar();
    PaintCounter barPainted;
    bar->installEventFilter(&barPainted);
    bar->update();
    return QTest::qWaitFor([&] { return !barPainted.painted.isEmpty(); });
}

} // namespace

void TestUhrRepaint::tickRepaintsOnlyChangedLamps_data()
{
    QTest::addColumn<QTime>("from");
    QTest::addColumn<QTime>("to");
    QTest::addColumn<QStringList>("repainted");

    QTest::newRow("next second") << QTime(13, 17, 8) << QTime(13, 17, 9) << QStringList{"ShSek"};
    QTest::newRow("same second read twice") << QTime(13, 17, 8) << QTime(13, 17, 8) << QStringList{};
    QTest::newRow("next minute") << QTime(13, 17, 59) << QTime(13, 18, 0) << QStringList{"ShSek", "ShM13"};
    QTest::newRow("next quarter") << QTime(13, 44, 59) << QTime(13, 45, 0)
                                  << QStringList{"ShSek", "ShM509", "ShM11", "ShM12", "ShM13", "ShM14"};
}

void TestUhrRepaint::tickRepaintsOnlyChangedLamps()
{
    QFETCH(QTime, from);
    QFETCH(QTime, to);
    QFETCH(QStringList, repainted);

    // Read late in their second, the times tick on within a millisecond, and the first
    // tick comes at once: each tick is the live clock's own, reading and all.
    const auto lateIn = [](QTime time) { return time.addMSecs(999); };
    const auto uhr = showClockWindow(lateIn(from));
    QVERIFY(uhr);
    auto *tick = component<fw::Timer>(*uhr, "SystemzeitNehmer");
    tick->setInterval(1);
    QSignalSpy ticks(tick, &fw::Timer::timeout);
    chooseCommand(*uhr, "Uhrzeitholen1");
    QVERIFY(ticks.wait(2000));
    QVERIFY(waitForRepaint(*uhr));

    // The lamps' parent too: a lamp that changes colour is painted alone, with nothing
    // painted beneath it.
    PaintCounter counter;
    for (const QString &name : lampNames)
        component<QWidget>(*uhr, name)->installEventFilter(&counter);
    component<QWidget>(*uhr, "client")->installEventFilter(&counter);
    fixedLocalTime = lateIn(to);
    ticks.clear();
    QVERIFY(ticks.wait(2000));
    QVERIFY(waitForRepaint(*uhr));

    std::sort(counter.painted.begin(), counter.painted.end());
    std::sort(repainted.begin(), repainted.end());
    QCOMPARE(counter.painted, repainted);
    qInfo("lamps repainted per live tick (%s): %lld", QTest::currentDataTag(), qlonglong(counter.painted.size()));
}

QTEST_MAIN(TestUhrRepaint)
#include "tst_uhrrepaint.moc"
