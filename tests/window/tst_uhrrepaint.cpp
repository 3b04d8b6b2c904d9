#include "uhrfixture.h"

#include "fixedlocaltime.h"
#include "timer.h"

// A tick repaints only the lamps whose colour it changed: with the clock on a
// desktop all day, a second that only blinks the seconds lamp paints that lamp alone.
class TestUhrRepaint : public QObject
{
    Q_OBJECT

private slots:
    void tickRepaintsOnlyChangedLamps_data();
    void tickRepaintsOnlyChangedLamps();
};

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

    resetClockState();
    TUhr uhr;
    uhr.show();
    QVERIFY(QTest::qWaitForWindowExposed(&uhr));
    auto *tick = component<fw::Timer>(uhr, "SystemzeitNehmer");
    fixedLocalTime = from;
    emit tick->timeout();
    QTest::qWait(50);

    PaintCounter counter;
    for (const QString &name : lampNames)
        component<QWidget>(uhr, name)->installEventFilter(&counter);
    fixedLocalTime = to;
    emit tick->timeout();
    QTest::qWait(100);

    std::sort(counter.painted.begin(), counter.painted.end());
    std::sort(repainted.begin(), repainted.end());
    QCOMPARE(counter.painted, repainted);
    qInfo("lamps repainted per live tick (%s): %lld", QTest::currentDataTag(), qlonglong(counter.painted.size()));
}

QTEST_MAIN(TestUhrRepaint)
#include "tst_uhrrepaint.moc"
