#include "countingshape.h"
#include "eventcounter.h"
#include "repainttogether.h"
#include "shape.h"

#include <QPointer>
#include <QTest>

#include <memory>
#include <vector>

// A lamp's new colour is on the screen before the change returns: alone at once, and
// several changed together in one paint of their window, as the event loop would
// paint them, but within the change, with nothing left for the event loop to do.
class TestRepaintTogether : public QObject
{
    Q_OBJECT

private slots:
    void aloneIsPaintedBeforeTheChangeReturns();
    void togetherArePaintedInOnePass_data();
    void togetherArePaintedInOnePass();
    void hiddenArePaintedWhenTheyShow();
    void oneDeletedMeanwhileIsLeftOut();
};

namespace {

// A window with a row of shapes, shown and painted, its counts at zero.
struct Row
{
    explicit Row(int count, bool show = true)
    {
        window.resize(40 * count + 10, 60);
        for (int i = 0; i < count; ++i) {
            shapes.push_back(new CountingShape(&window));
            shapes.back()->setGeometry(10 + 40 * i, 10, 30, 30);
        }
        if (!show)
            return;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(shapes.back()->paints > 0);
        QCoreApplication::processEvents();
        for (CountingShape *shape : shapes)
            shape->paints = 0;
        counter.count = 0;
    }

    QWidget window;
    std::vector<CountingShape *> shapes;
    // The window's paint passes: Qt paints a window's waiting widgets on an update request.
    EventCounter counter{&window, QEvent::UpdateRequest};
};

} // namespace

void TestRepaintTogether::aloneIsPaintedBeforeTheChangeReturns()
{
    Row row(2);
    row.shapes[0]->setBrushColor(Qt::red);
    QCOMPARE(row.shapes[0]->paints, 1);
    QCOMPARE(row.shapes[1]->paints, 0);
    QCOMPARE(row.counter.count, 1);
    QCOMPARE(row.window.grab().toImage().pixelColor(25, 25), QColor(Qt::red));
}

void TestRepaintTogether::togetherArePaintedInOnePass_data()
{
    QTest::addColumn<int>("changed");
    QTest::newRow("one") << 1;
    QTest::newRow("two") << 2;
    QTest::newRow("five") << 5;
}

void TestRepaintTogether::togetherArePaintedInOnePass()
{
    QFETCH(int, changed);
    Row row(6);
    {
        const fw::RepaintTogether together;
        for (int i = 0; i < changed; ++i)
            row.shapes[i]->setBrushColor(Qt::red);
        for (CountingShape *shape : row.shapes)
            QCOMPARE(shape->paints, 0);
    }
    for (int i = 0; i < 6; ++i)
        QCOMPARE(row.shapes[i]->paints, i < changed ? 1 : 0);
    QCOMPARE(row.counter.count, 1);

    // Nothing is left waiting for the event loop.
    QCoreApplication::processEvents();
    QCOMPARE(row.counter.count, 1);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(row.shapes[i]->paints, i < changed ? 1 : 0);
}

void TestRepaintTogether::hiddenArePaintedWhenTheyShow()
{
    Row row(3, false);
    {
        const fw::RepaintTogether together;
        row.shapes[0]->setBrushColor(Qt::red);
        row.shapes[1]->setBrushColor(Qt::blue);
    }
    row.shapes[2]->setBrushColor(Qt::green);
    for (CountingShape *shape : row.shapes)
        QCOMPARE(shape->paints, 0);
    row.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row.window));
    QTRY_VERIFY(row.shapes[2]->paints > 0);
    const QImage shown = row.window.grab().toImage();
    QCOMPARE(shown.pixelColor(25, 25), QColor(Qt::red));
    QCOMPARE(shown.pixelColor(65, 25), QColor(Qt::blue));
    QCOMPARE(shown.pixelColor(105, 25), QColor(Qt::green));
}

void TestRepaintTogether::oneDeletedMeanwhileIsLeftOut()
{
    Row row(3);
    {
        const fw::RepaintTogether together;
        row.shapes[0]->setBrushColor(Qt::red);
        row.shapes[1]->setBrushColor(Qt::red);
        delete row.shapes[0];
    }
    QCOMPARE(row.shapes[1]->paints, 1);
    QCOMPARE(row.shapes[2]->paints, 0);
}

QTEST_MAIN(TestRepaintTogether)
#include "tst_repainttogether.moc"
