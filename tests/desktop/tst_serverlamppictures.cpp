#include "eventcounter.h"
#include "serverlamppictures.h"
#include "shape.h"

#include <QEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

// The seconds lamp shown from the X server's pictures, in an X server: what the
// screen shows is, pixel for pixel, what the toolkit paints for the window, whatever
// happens to the lamp and its window, and once each colour has its picture a change
// costs the toolkit no paint.
class TestServerLampPictures : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void eachColourShowsAsTheToolkitPaintsIt();
    void followsTheLamp_data();
    void followsTheLamp();
    void aNewLookShowsInOnePiece();
    void aChangeIsOnTheScreenBeforeItReturns();
    void showsAgainWhenUncovered();
    void hiddenWindowShowsTheNewColour();
    void endsWithoutAnXError_data();
    void endsWithoutAnXError();

private:
    std::unique_ptr<QScrollArea> m_window;
    QPointer<QWidget> m_face;
    QPointer<fw::Shape> m_lamp;
};

namespace {

const QColor lit(255, 255, 0), unlit(192, 192, 192), beneath(212, 208, 200);

QImage onTheScreen(QWidget *window)
{
    const QPoint at = window->mapToGlobal(QPoint());
    return window->screen()->grabWindow(0, at.x(), at.y(), window->width(), window->height()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The first pixel where the screen differs from what the toolkit paints now.
QString differenceFromTheToolkit(QWidget *window)
{
    const QImage screen = onTheScreen(window);
    const QImage toolkit = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (screen.size() != toolkit.size())
        return QStringLiteral("sizes differ");
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            if (screen.pixel(x, y) != toolkit.pixel(x, y))
                return QStringLiteral("at %1,%2 the screen shows %3, the toolkit paints %4")
                    .arg(x).arg(y).arg(QColor(screen.pixel(x, y)).name(), QColor(toolkit.pixel(x, y)).name());
    return QString();
}

} // namespace

#define SCREEN_AS_THE_TOOLKIT_PAINTS(window) QTRY_COMPARE_WITH_TIMEOUT(differenceFromTheToolkit(window), QString(), 2000)

// A window smaller than its face, as the clock's can be: the face scrolls within it.
void TestServerLampPictures::init()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral("XCB error")));
    m_window = std::make_unique<QScrollArea>();
    m_window->setFrameShape(QFrame::NoFrame);
    auto *face = new QWidget;
    face->setAutoFillBackground(true);
    QPalette palette = face->palette();
    palette.setColor(QPalette::Window, beneath);
    face->setPalette(palette);
    face->resize(400, 300);
    m_lamp = new fw::Shape(face);
    m_lamp->setKind(fw::Shape::Circle);
    m_lamp->setGeometry(136, 8, 57, 57);
    m_lamp->setBrushColor(unlit);
    m_window->setWidget(face);
    m_face = face;
    new desk::ServerLampPictures(m_lamp);
    m_window->move(100, 100);
    m_window->resize(300, 200);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    SCREEN_AS_THE_TOOLKIT_PAINTS(m_window.get());
}

void TestServerLampPictures::cleanup()
{
    m_window.reset();
}

// Each colour is drawn once, as the toolkit draws it; after that a change paints
// nothing in the toolkit, and the screen shows the new colour all the same.
void TestServerLampPictures::eachColourShowsAsTheToolkitPaintsIt()
{
    // The lamp's paints, into its window or into a picture.
    EventCounter counter(m_lamp, QEvent::Paint);
    int paintsForChanges = 0;
    for (int change = 0; change < 10; ++change) {
        // The change and what the event loop does for it, not the toolkit's picture
        // of the window the check below asks for.
        const int before = counter.count;
        m_lamp->setBrushColor(change % 2 ? unlit : lit);
        QTest::qWait(20);
        if (change >= 2) // each colour has its picture now
            paintsForChanges += counter.count - before;
        SCREEN_AS_THE_TOOLKIT_PAINTS(m_window.get());
    }
    QCOMPARE(paintsForChanges, 0);
    // What the screen shows at the lamp's centre is the colour, not an older one.
    const QPoint centre = m_lamp->mapTo(m_window.get(), m_lamp->rect().center());
    QCOMPARE(onTheScreen(m_window.get()).pixelColor(centre), unlit);
}

enum class Change { Scrolled, ScrolledHalfOut, ScrolledBack, WindowNarrower, BackgroundChanged, KindChanged };
Q_DECLARE_METATYPE(Change)

void TestServerLampPictures::followsTheLamp_data()
{
    QTest::addColumn<QList<Change>>("changes");
    QTest::newRow("the face scrolled, the lamp still whole") << QList{Change::Scrolled};
    QTest::newRow("scrolled until half the lamp is out of view") << QList{Change::ScrolledHalfOut};
    QTest::newRow("half out of view, then back") << QList{Change::ScrolledHalfOut, Change::ScrolledBack};
    QTest::newRow("the window narrower than the lamp's place") << QList{Change::WindowNarrower};
    QTest::newRow("what lies beneath the lamp in another colour") << QList{Change::BackgroundChanged};
    QTest::newRow("a circle that becomes a rectangle") << QList{Change::KindChanged};
}

// Wherever the lamp moves, whatever changes beneath it or in its shape, the screen
// shows what the toolkit paints: before the next change of colour, and after it.
void TestServerLampPictures::followsTheLamp()
{
    QFETCH(QList<Change>, changes);
    // Shown from the server's pictures, the lamp is lit; the toolkit last painted it off.
    m_lamp->setBrushColor(lit);
    m_lamp->setBrushColor(unlit);
    m_lamp->setBrushColor(lit);
    SCREEN_AS_THE_TOOLKIT_PAINTS(m_window.get());
    for (const Change change : changes) {
        switch (change) {
        case Change::Scrolled:
            m_window->horizontalScrollBar()->setValue(40);
            break;
        case Change::ScrolledHalfOut:
            m_window->verticalScrollBar()->setValue(40);
            break;
        case Change::ScrolledBack:
            m_window->verticalScrollBar()->setValue(0);
            break;
        case Change::WindowNarrower:
            m_window->resize(160, 200);
            break;
        case Change::BackgroundChanged: {
            QPalette palette = m_face->palette();
            palette.setColor(QPalette::Window, Qt::white);
            m_face->setPalette(palette);
            break;
        }
        case Change::KindChanged:
            m_lamp->setKind(fw::Shape::Rectangle);
            break;
        }
        SCREEN_AS_THE_TOOLKIT_PAINTS(m_window.get());
        for (const QColor &colour : {lit, unlit, lit}) {
            m_lamp->setBrushColor(colour);
            SCREEN_AS_THE_TOOLKIT_PAINTS(m_window.get());
        }
    }
}

// A new palette with new lamp colours, as the desktop's high contrast brings them,
// shows in one piece: the lamp in its new colour never stands on the old background,
// not even before the event loop has run.
void TestServerLampPictures::aNewLookShowsInOnePiece()
{
    m_lamp->setBrushColor(lit);
    m_lamp->setBrushColor(unlit);
    m_lamp->setBrushColor(lit);
    SCREEN_AS_THE_TOOLKIT_PAINTS(m_window.get());
    QPalette palette = m_face->palette();
    palette.setColor(QPalette::Window, Qt::white);
    m_face->setPalette(palette);
    m_lamp->setBrushColor(Qt::black);
    QCOMPARE(differenceFromTheToolkit(m_window.get()), QString());
    SCREEN_AS_THE_TOOLKIT_PAINTS(m_window.get());
}

// Another client reading the screen, as a person looks at it: it sees what the server
// has been sent, not what waits in the program's connection.
QColor pixelSeenByAnotherClient(QPoint global)
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    xcb_get_image_reply_t *image = xcb_get_image_reply(
        connection,
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, std::int16_t(global.x()),
                      std::int16_t(global.y()), 1, 1, ~0u),
        nullptr);
    QColor colour;
    if (image && xcb_get_image_data_length(image) >= 4) {
        const uint8_t *bgrx = xcb_get_image_data(image);
        colour = QColor(bgrx[2], bgrx[1], bgrx[0]);
    }
    std::free(image);
    xcb_disconnect(connection);
    return colour;
}

// A tick's new colour is on the screen when the change returns, as a lamp the toolkit
// paints is: nothing waits for the event loop.
void TestServerLampPictures::aChangeIsOnTheScreenBeforeItReturns()
{
    m_lamp->setBrushColor(lit);
    m_lamp->setBrushColor(unlit);
    const QPoint centre = m_lamp->mapToGlobal(m_lamp->rect().center());
    for (const QColor &colour : {lit, unlit, lit}) {
        m_lamp->setBrushColor(colour);
        QCOMPARE(pixelSeenByAnotherClient(centre), colour);
    }
}

// The server draws the lamp's picture again itself where a window over it goes away.
void TestServerLampPictures::showsAgainWhenUncovered()
{
    m_lamp->setBrushColor(lit);
    m_lamp->setBrushColor(unlit);
    m_lamp->setBrushColor(lit);
    QWidget cover;
    cover.setWindowFlags(Qt::ToolTip); // placed where asked, with no window manager anyway
    cover.setGeometry(QRect(m_lamp->mapToGlobal(QPoint(-10, -10)), QSize(80, 80)));
    cover.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cover));
    QTRY_VERIFY(onTheScreen(m_window.get()) != m_window->grab().toImage().convertToFormat(QImage::Format_RGB32));
    cover.hide();
    SCREEN_AS_THE_TOOLKIT_PAINTS(m_window.get());
}

// A colour set while the window is hidden shows when it shows again.
void TestServerLampPictures::hiddenWindowShowsTheNewColour()
{
    m_lamp->setBrushColor(lit);
    m_lamp->setBrushColor(unlit);
    m_window->hide();
    m_lamp->setBrushColor(lit);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    SCREEN_AS_THE_TOOLKIT_PAINTS(m_window.get());
}

void TestServerLampPictures::endsWithoutAnXError_data()
{
    QTest::addColumn<bool>("lampFirst");
    QTest::newRow("the lamp ends while its window shows") << true;
    QTest::newRow("the window ends with its lamp") << false;
}

// The pictures and the window of the program's own go with the lamp, and the server
// reports no error for any of them (the toolkit would print it, and failOnWarning
// fails the test).
void TestServerLampPictures::endsWithoutAnXError()
{
    QFETCH(bool, lampFirst);
    m_lamp->setBrushColor(lit);
    m_lamp->setBrushColor(unlit);
    if (lampFirst) {
        delete m_lamp;
        SCREEN_AS_THE_TOOLKIT_PAINTS(m_window.get());
    } else {
        m_window.reset();
    }
    // A round trip: any error the server sent for what went is in by its answer.
    QWidget probe;
    probe.show();
    QVERIFY(QTest::qWaitForWindowExposed(&probe));
    QTest::qWait(50);
}

QTEST_MAIN(TestServerLampPictures)
#include "tst_serverlamppictures.moc"
