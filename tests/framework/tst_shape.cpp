#include "countingshape.h"
#include "repainttogether.h"
#include "shape.h"

#include <QLinearGradient>
#include <QTest>

#include <optional>

static const QColor silver(192, 192, 192);
// Differs from the fills and the outline, so a green pixel is one the shape left alone.
static const QColor green(0, 128, 0);

// A widget filled in green, with room for a shape of that size 10 pixels in.
static void makeGreenBackground(QWidget &background, QSize size)
{
    background.setAutoFillBackground(true);
    QPalette palette;
    palette.setColor(QPalette::Window, green);
    background.setPalette(palette);
    background.resize(size + QSize(20, 20));
}

// A shape on a green background, rendered as the screen would show it.
static QImage render(fw::Shape::Kind kind, QSize size, const QColor &fill)
{
    QWidget background;
    makeGreenBackground(background, size);
    fw::Shape shape(&background);
    shape.setGeometry(QRect(QPoint(10, 10), size));
    shape.setKind(kind);
    shape.setBrushColor(fill);
    return background.grab().toImage().copy(QRect(QPoint(10, 10), size + QSize(1, 1)));
}

class TestShape : public QObject
{
    Q_OBJECT

private slots:
    void rectangleOutlineAlongTheBoxEdge();
    void circleFillsItsBox();
    void circleFollowsItsColourAndSize();
    void circleOnItsParentsColourIsTheSamePicture_data();
    void circleOnItsParentsColourIsTheSamePicture();
    void repaintsOnlyWhenTheColourChanges();
    void presenterShowsTheColourInsteadOfAPaint_data();
    void presenterShowsTheColourInsteadOfAPaint();
    void presenterForgetsWhenTheKindChanges();
};

namespace {

// A presenter that shows every colour, or none, and counts what it was asked.
class CountingPresenter : public fw::ColourPresenter
{
public:
    explicit CountingPresenter(bool shows) : m_shows(shows) {}
    QList<QColor> asked;
    int forgotten = 0;

    bool present(fw::Shape &shape) override
    {
        asked.append(shape.brushColor());
        return m_shows;
    }
    void forget(fw::Shape &) override { ++forgotten; }

private:
    bool m_shows;
};

} // namespace

void TestShape::rectangleOutlineAlongTheBoxEdge()
{
    const QImage image = render(fw::Shape::Rectangle, QSize(57, 41), silver);
    // The last pixels of a 57 by 41 box are x 56 and y 40. The points one further in already have
    // the fill, so the outline is one pixel wide there.
    for (const QPoint edge : {QPoint(0, 0), QPoint(56, 0), QPoint(0, 40), QPoint(56, 40), QPoint(28, 0), QPoint(0, 20),
                              QPoint(56, 20), QPoint(28, 40)})
        QCOMPARE(image.pixelColor(edge), QColor(Qt::black));
    for (const QPoint inside : {QPoint(1, 1), QPoint(55, 39), QPoint(28, 20)})
        QCOMPARE(image.pixelColor(inside), silver);
    QCOMPARE(image.pixelColor(57, 20), green); // nothing drawn past the box
    QCOMPARE(image.pixelColor(28, 41), green);
}

void TestShape::circleFillsItsBox()
{
    const QImage image = render(fw::Shape::Circle, QSize(57, 57), Qt::yellow);
    for (const QPoint edge : {QPoint(28, 0), QPoint(0, 28), QPoint(56, 28), QPoint(28, 56)})
        QCOMPARE(image.pixelColor(edge), QColor(Qt::black));
    QCOMPARE(image.pixelColor(28, 28), QColor(Qt::yellow));
    QCOMPARE(image.pixelColor(28, 2), QColor(Qt::yellow));
    // The point (6, 6) lies in the box but about 31 pixels from the centre, beyond the radius of
    // 28.5, so a filled square would fail here.
    for (const QPoint corner : {QPoint(0, 0), QPoint(56, 0), QPoint(0, 56), QPoint(56, 56), QPoint(6, 6)})
        QCOMPARE(image.pixelColor(corner), green);
}

// A circle's picture is drawn once and kept: a later colour or size is drawn afresh,
// and going back to a colour shows that colour again.
void TestShape::circleFollowsItsColourAndSize()
{
    QWidget background;
    background.resize(80, 80);
    fw::Shape shape(&background);
    shape.setKind(fw::Shape::Circle);
    shape.setGeometry(10, 10, 57, 57);
    const auto centreAndEdge = [&] {
        const QImage image = shape.grab().toImage();
        const int right = shape.width() - 1;
        return qMakePair(image.pixelColor(shape.rect().center()), image.pixelColor(right, shape.height() / 2));
    };
    const QColor yellow(Qt::yellow), black(Qt::black);

    // Each colour comes twice, so the later rounds return to one shown before.
    for (const QColor &fill : {silver, yellow, silver, yellow}) {
        shape.setBrushColor(fill);
        QCOMPARE(centreAndEdge(), qMakePair(fill, black));
    }
    // The right edge moves from x 56 to x 40, so a picture kept from the old size would not show
    // its outline there.
    shape.resize(41, 41);
    QCOMPARE(centreAndEdge(), qMakePair(yellow, black)); // the outline at the new right edge
}

void TestShape::circleOnItsParentsColourIsTheSamePicture_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("fill");

    QTest::newRow("seconds lamp, silver") << QSize(57, 57) << silver;
    QTest::newRow("seconds lamp, yellow") << QSize(57, 57) << QColor(Qt::yellow);
    QTest::newRow("wide box") << QSize(57, 41) << QColor(Qt::red);
    QTest::newRow("small") << QSize(5, 5) << QColor(Qt::yellow);
}

// On a parent that fills itself with one colour, a circle paints its corners in it
// and Qt paints nothing beneath it; on a parent that does not, Qt paints what lies
// beneath first and the circle leaves its corners to it. The screen shows the same.
void TestShape::circleOnItsParentsColourIsTheSamePicture()
{
    QFETCH(QSize, size);
    QFETCH(QColor, fill);

    QWidget background;
    makeGreenBackground(background, size);
    QWidget transparentBetween(&background);
    transparentBetween.setGeometry(background.rect());
    fw::Shape leftToTheWindow(&transparentBetween);
    fw::Shape onItsParent(&background);
    for (fw::Shape *shape : {&leftToTheWindow, &onItsParent}) {
        shape->setGeometry(QRect(QPoint(10, 10), size));
        shape->setKind(fw::Shape::Circle);
        shape->setBrushColor(fill);
    }
    QVERIFY(onItsParent.testAttribute(Qt::WA_OpaquePaintEvent));
    QVERIFY(!leftToTheWindow.testAttribute(Qt::WA_OpaquePaintEvent));
    const auto shown = [&](fw::Shape &shape) {
        leftToTheWindow.setVisible(&shape == &leftToTheWindow);
        onItsParent.setVisible(&shape == &onItsParent);
        return background.grab().toImage().copy(QRect(QPoint(10, 10), size));
    };
    const QImage opaque = shown(onItsParent);
    QCOMPARE(opaque, shown(leftToTheWindow));
    QCOMPARE(opaque.pixelColor(0, 0), green);
    QCOMPARE(opaque.pixelColor(size.width() / 2, size.height() / 2), fill);

    // A background of more than one colour is left to the parent again.
    QLinearGradient gradient(0, 0, 0, 80);
    gradient.setColorAt(0, green);
    gradient.setColorAt(1, Qt::white);
    QPalette palette = background.palette();
    palette.setBrush(QPalette::Window, gradient);
    background.setPalette(palette);
    QVERIFY(!onItsParent.testAttribute(Qt::WA_OpaquePaintEvent));
    QCOMPARE(shown(onItsParent), shown(leftToTheWindow));
}

void TestShape::repaintsOnlyWhenTheColourChanges()
{
    CountingShape shape;
    shape.resize(57, 41);
    shape.setBrushColor(silver);
    shape.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shape));
    // The first paint must be over before the count is reset, or it would be taken for one caused
    // by the colour.
    QTRY_VERIFY(shape.paints > 0);

    shape.paints = 0;
    shape.setBrushColor(QColor(192, 192, 192));
    // A repaint would arrive through the event loop, so the test lets it run before it expects
    // none.
    QTest::qWait(50);
    QCOMPARE(shape.paints, 0);

    shape.setBrushColor(Qt::red);
    QTRY_COMPARE(shape.paints, 1);
    // grab paints the shape too and raises the count, so it has to come after the check for one
    // paint.
    QCOMPARE(shape.grab().toImage().pixelColor(28, 20), QColor(Qt::red));
}

void TestShape::presenterShowsTheColourInsteadOfAPaint_data()
{
    QTest::addColumn<bool>("shows");
    QTest::addColumn<bool>("together"); // changed with another lamp in one repaint
    QTest::newRow("shown: no paint") << true << false;
    QTest::newRow("not shown: painted") << false << false;
    QTest::newRow("shown, beside a lamp painted with it") << true << true;
    QTest::newRow("not shown, beside a lamp painted with it") << false << true;
}

// The presenter is asked with the new colour set; the shape paints only where it
// says no, and an unchanged colour asks nothing.
void TestShape::presenterShowsTheColourInsteadOfAPaint()
{
    QFETCH(bool, shows);
    QFETCH(bool, together);
    QWidget window;
    window.resize(200, 100);
    CountingShape presented(&window), beside(&window);
    presented.setGeometry(10, 10, 57, 41);
    beside.setGeometry(100, 10, 57, 41);
    CountingPresenter presenter(shows);
    presented.setColourPresenter(&presenter);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(presented.paints > 0 && beside.paints > 0);
    presented.paints = beside.paints = 0;

    {
        std::optional<fw::RepaintTogether> repaint;
        if (together)
            repaint.emplace();
        presented.setBrushColor(Qt::red);
        presented.setBrushColor(Qt::red);
        if (together)
            beside.setBrushColor(Qt::red);
    }
    QTest::qWait(50);
    QCOMPARE(presenter.asked, QList<QColor>{QColor(Qt::red)});
    QCOMPARE(presented.paints, shows ? 0 : 1);
    QCOMPARE(beside.paints, together ? 1 : 0);
    QCOMPARE(presented.brushColor(), QColor(Qt::red));
    presented.setColourPresenter(nullptr);
}

// A circle that becomes a rectangle looks otherwise in every colour: what the presenter
// showed is stale, and the shape paints itself.
void TestShape::presenterForgetsWhenTheKindChanges()
{
    CountingShape shape;
    shape.resize(57, 57);
    CountingPresenter presenter(true);
    shape.setColourPresenter(&presenter);
    shape.setKind(fw::Shape::Circle);
    QCOMPARE(presenter.forgotten, 1);
    shape.setKind(fw::Shape::Circle);
    QCOMPARE(presenter.forgotten, 1);
    shape.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shape));
    shape.paints = 0;
    shape.setKind(fw::Shape::Rectangle);
    QCOMPARE(presenter.forgotten, 2);
    QTRY_COMPARE(shape.paints, 1);
    shape.setColourPresenter(nullptr);
}

QTEST_MAIN(TestShape)
#include "tst_shape.moc"
