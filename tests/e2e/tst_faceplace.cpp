#include "faceplace.h"
#include "lampplaces.h"

#include <QPainter>
#include <QTest>

// The driver finds the clock's client area in a screenshot of its window before it
// sends a key: found in the wrong place, every click and every pixel read misses.
// An unpainted window is all black, and lamps that are off may be black too.
class TestFacePlace : public QObject
{
    Q_OBJECT

private slots:
    void clientAreaFound_data();
    void clientAreaFound();
};

namespace {

constexpr int menuBar = 21;

// The start picture as the clock paints it: every lamp's box outlined in black on
// the window, the lamp off inside it, the client area below a menu bar.
QImage facePicture(QColor window, QColor unlit, int scale)
{
    QImage picture(windowAtOwnPlace.size() * scale, QImage::Format_RGB32);
    picture.fill(window);
    QPainter painter(&picture);
    for (const QRect &box : lampBoxes()) {
        const QRect device(box.topLeft() * scale + QPoint(0, menuBar), box.size() * scale);
        painter.fillRect(device, Qt::black);
        painter.fillRect(device.adjusted(1, 1, -1, -1), unlit);
    }
    return picture;
}

QImage unpainted(int scale)
{
    QImage picture(windowAtOwnPlace.size() * scale, QImage::Format_RGB32);
    picture.fill(Qt::black);
    return picture;
}

} // namespace

void TestFacePlace::clientAreaFound_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QColor>("unlit");
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("top"); // -1: no painted face to be found

    const QColor silver = faceSilver, highContrastWindow(Qt::white), black(Qt::black);
    QTest::newRow("the clock's own colours") << facePicture(QColor(212, 208, 200), silver, 1) << silver << 1 << menuBar;
    QTest::newRow("high contrast: lamps off black on white") << facePicture(highContrastWindow, black, 1) << black << 1
                                                            << menuBar;
    QTest::newRow("high contrast at twice the size") << facePicture(highContrastWindow, black, 2) << black << 2
                                                     << menuBar;
    QTest::newRow("the lower rows off a small screen")
        << facePicture(highContrastWindow, black, 1).copy(0, 0, windowAtOwnPlace.width(), menuBar + 120) << black << 1
        << menuBar;
    QTest::newRow("unpainted, the lamps silver when off") << unpainted(1) << silver << 1 << -1;
    QTest::newRow("unpainted, the lamps black when off") << unpainted(1) << black << 1 << -1;
    QTest::newRow("unpainted at twice the size, the lamps black when off") << unpainted(2) << black << 2 << -1;
}

// As the driver does: from the last row's bottom, else from the first row's top, and
// the face counted only where it is painted.
void TestFacePlace::clientAreaFound()
{
    QFETCH(QImage, picture);
    QFETCH(QColor, unlit);
    QFETCH(int, scale);
    QFETCH(int, top);

    const int fromBottom = clientTop(picture, scale), fromTop = clientTopFromFace(picture, scale, unlit);
    const bool bottomFound = facePainted(picture, fromBottom, scale, unlit);
    const bool topFound = facePainted(picture, fromTop, scale, unlit);
    if (top < 0) {
        QVERIFY2(!bottomFound, qPrintable(QString::number(fromBottom)));
        QVERIFY2(!topFound, qPrintable(QString::number(fromTop)));
        return;
    }
    QCOMPARE(fromTop, top);
    QVERIFY(topFound);
    if (picture.height() >= (lampBoxes().last().bottom() + 1) * scale + top) {
        QCOMPARE(fromBottom, top);
        QVERIFY(bottomFound);
    }
}

QTEST_GUILESS_MAIN(TestFacePlace)
#include "tst_faceplace.moc"
