#include "x11driver.h"

#include "lamppicture.h"
#include "lampplaces.h"

#include <QTest>

// With a device scale of 2 the whole layout doubles, and the lamps' edges stay
// crisp: outlines exactly two device pixels wide, fills without blended pixels.
class TestE2EScale : public QObject
{
    Q_OBJECT

private slots:
    void lampsScaleInProportion();
};

void TestE2EScale::lampsScaleInProportion()
{
    Program program({}, {"QT_SCALE_FACTOR=2"}, 2);
    QVERIFY(program.start());
    const QString info = runTool(QStringLiteral("xwininfo"), {"-id", program.window()});
    QVERIFY2(info.contains(QStringLiteral("Width: 738")) && info.contains(QStringLiteral("Height: 796")), qPrintable(info));

    const QImage image = program.shot();
    const int top = program.clientTop();
    QVERIFY2(top > 20 && top < 80, qPrintable(QString::number(top))); // a menu bar of doubled height
    QCOMPARE(paintedLamps(image, top, 2), QStringLiteral(". .... .... ........... ...."));

    const QColor black(Qt::black), silver(192, 192, 192);
    const QColor background = image.pixelColor(10, top + 600);
    const auto at = [&](int x, int y) { return image.pixelColor(x, top + y); };
    // Rectangle lamps at twice their place and size: the first 5-hour lamp, the last
    // 5-minute lamp and the last 1-minute lamp (the last of their rows, reading order).
    const auto doubled = [](qsizetype lamp) {
        const QRect box = lampBoxes()[lamp];
        return QRect(box.topLeft() * 2, box.size() * 2);
    };
    for (const QRect box : {doubled(1), doubled(19), doubled(23)}) {
        for (int d : {0, 1}) {
            QCOMPARE(at(box.left() + d, box.center().y()), black);
            QCOMPARE(at(box.right() - d, box.center().y()), black);
            QCOMPARE(at(box.center().x(), box.top() + d), black);
            QCOMPARE(at(box.center().x(), box.bottom() - d), black);
        }
        QCOMPARE(at(box.left() + 2, box.top() + 2), silver);
        QCOMPARE(at(box.right() - 2, box.bottom() - 2), silver);
        QCOMPARE(at(box.left() - 1, box.center().y()), background);
        QCOMPARE(at(box.right() + 1, box.center().y()), background);
    }
    // The seconds lamp: its circle touches the middle of each side of its doubled box.
    QCOMPARE(at(328, 72), silver);
    QCOMPARE(at(272, 16), background); // the box's corner stays the window's
    QCOMPARE(at(328, 16), black);      // the circle's top on the box's first row
    QCOMPARE(at(328, 20), silver);

    program.focus();
    program.key(QStringLiteral("alt+p"));
    QCOMPARE(program.exitCode(), 0);
}

QTEST_MAIN(TestE2EScale)
#include "tst_e2escale.moc"
