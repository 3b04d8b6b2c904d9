#include "focusintoview.h"

#include "entry.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <memory>

// A form larger than its scroll area, an entry in each corner: the control that gets
// the focus is scrolled into view, and kept there as the area shrinks; a control
// outside the form, or one in view already, moves nothing.
class TestFocusIntoView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { area.reset(); }

    void focusedControlComesIntoView_data();
    void focusedControlComesIntoView();
    void controlInViewMovesNothing();
    void shrinkingTheAreaScrollsNothing();
    void focusOutsideTheFormMovesNothing();

private:
    QPoint scrolled() const { return {area->horizontalScrollBar()->value(), area->verticalScrollBar()->value()}; }
    bool inView(const QWidget *control) const
    {
        const QRect shown(QPoint(0, 0), area->viewport()->size());
        return shown.contains(QRect(control->mapTo(area->viewport(), QPoint(0, 0)), control->size()));
    }

    std::unique_ptr<QScrollArea> area;
    QList<fw::Entry *> corners; // top left, top right, bottom left, bottom right
    fw::Entry *outside = nullptr;
};

void TestFocusIntoView::init()
{
    area = std::make_unique<QScrollArea>();
    auto *form = new QWidget;
    form->setFixedSize(600, 500);
    corners.clear();
    // Entries of the window's size, well inside the area with Qt's margin around them.
    for (const QPoint at : {QPoint(10, 10), QPoint(550, 10), QPoint(10, 470), QPoint(550, 470)}) {
        auto *entry = new fw::Entry(form);
        entry->setGeometry(QRect(at, QSize(40, 22)));
        corners << entry;
    }
    area->setWidget(form);
    outside = new fw::Entry(area.get()); // the area's own, not the form's
    outside->setGeometry(0, 0, 10, 10);
    new desk::FocusIntoView(area.get());
    area->resize(200, 150);
    area->show();
    QVERIFY(QTest::qWaitForWindowActive(area.get()));
}

void TestFocusIntoView::focusedControlComesIntoView_data()
{
    QTest::addColumn<int>("corner");
    QTest::addColumn<Qt::FocusReason>("reason");

    QTest::newRow("top right, by Tab") << 1 << Qt::TabFocusReason;
    QTest::newRow("bottom left, by a command") << 2 << Qt::OtherFocusReason;
    QTest::newRow("bottom right, by a click") << 3 << Qt::MouseFocusReason;
}

void TestFocusIntoView::focusedControlComesIntoView()
{
    QFETCH(int, corner);
    QFETCH(Qt::FocusReason, reason);

    QVERIFY(!inView(corners[corner]));
    corners[corner]->setFocus(reason);
    QTRY_VERIFY(inView(corners[corner]));
    // And back to the first.
    corners[0]->setFocus(Qt::BacktabFocusReason);
    QTRY_VERIFY(inView(corners[0]));
    QCOMPARE(scrolled(), QPoint(0, 0));
}

void TestFocusIntoView::controlInViewMovesNothing()
{
    corners[3]->setFocus();
    QTRY_VERIFY(inView(corners[3]));
    const QPoint shown = scrolled();
    corners[3]->clearFocus();
    corners[3]->setFocus();
    QTest::qWait(20);
    QCOMPARE(scrolled(), shown);
}

// The form stays fixed to the area's top-left corner while the user drags the frame,
// even with the focus on a control that the smaller area leaves out of view.
void TestFocusIntoView::shrinkingTheAreaScrollsNothing()
{
    area->resize(600 + 40, 500 + 40); // the whole form
    corners[3]->setFocus();
    QTRY_VERIFY(inView(corners[3]));
    QCOMPARE(scrolled(), QPoint(0, 0));
    area->resize(200, 150);
    QTest::qWait(50);
    QCOMPARE(scrolled(), QPoint(0, 0));
    QVERIFY(!inView(corners[3]));
}

void TestFocusIntoView::focusOutsideTheFormMovesNothing()
{
    const QPoint farCorner(area->horizontalScrollBar()->maximum(), area->verticalScrollBar()->maximum());
    area->horizontalScrollBar()->setValue(farCorner.x());
    area->verticalScrollBar()->setValue(farCorner.y());
    outside->setFocus();
    QTest::qWait(20);
    QCOMPARE(scrolled(), farCorner);
}

QTEST_MAIN(TestFocusIntoView)
#include "tst_focusintoview.moc"
