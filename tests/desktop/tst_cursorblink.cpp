#include "cursorblinktimeout.h"
#include "entry.h"
#include "eventcounter.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

// The entry's cursor blinks while the user works, stops after the quiet time with the
// cursor shown, and blinks again with the next key or click.
class TestCursorBlink : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void blinkStopsAfterQuietTimeAndResumesOnInput_data();
    void blinkStopsAfterQuietTimeAndResumesOnInput();

private:
    int paintsDuring(int milliseconds);

    std::unique_ptr<fw::Entry> entry;
    std::unique_ptr<EventCounter> paints; // a blinking cursor repaints its entry twice a period
};

// A quick blink, so that the test takes no desktop's time: the cursor shows and hides
// every 100 ms, and some blinks come before the quiet time is up.
static constexpr int flashTime = 200;
static constexpr int quietTime = 2 * flashTime;
static constexpr int twoBlinks = flashTime * 13 / 10;

void TestCursorBlink::init()
{
    QApplication::setCursorFlashTime(flashTime);
    entry = std::make_unique<fw::Entry>();
    entry->setText(QStringLiteral("12"));
    entry->show();
    QVERIFY(QTest::qWaitForWindowActive(entry.get()));
    entry->setFocus();
    QTRY_VERIFY(entry->hasFocus());
    paints = std::make_unique<EventCounter>(entry.get(), QEvent::Paint);
}

void TestCursorBlink::cleanup()
{
    paints.reset();
    entry.reset();
}

int TestCursorBlink::paintsDuring(int milliseconds)
{
    const int before = paints->count;
    QTest::qWait(milliseconds);
    return paints->count - before;
}

void TestCursorBlink::blinkStopsAfterQuietTimeAndResumesOnInput_data()
{
    QTest::addColumn<bool>("byKey"); // else by a click

    QTest::newRow("key") << true;
    QTest::newRow("click") << false;
}

void TestCursorBlink::blinkStopsAfterQuietTimeAndResumesOnInput()
{
    QFETCH(bool, byKey);

    desk::CursorBlinkTimeout timeout(quietTime);
    QVERIFY(timeout.blinking());
    QVERIFY(paintsDuring(twoBlinks) >= 2); // before the quiet time is up it blinks
    QTRY_VERIFY_WITH_TIMEOUT(!timeout.blinking(), quietTime);
    QCOMPARE(QApplication::cursorFlashTime(), 0);
    QCOMPARE(paintsDuring(twoBlinks), 0); // and then it does not

    if (byKey)
        QTest::keyClick(entry.get(), Qt::Key_End);
    else
        QTest::mouseClick(entry.get(), Qt::LeftButton);
    QVERIFY(timeout.blinking());
    QCOMPARE(QApplication::cursorFlashTime(), flashTime);
    paintsDuring(flashTime / 10); // the input's own repaint
    QVERIFY(paintsDuring(twoBlinks) >= 2);
    QTRY_VERIFY_WITH_TIMEOUT(!timeout.blinking(), quietTime);
}

QTEST_MAIN(TestCursorBlink)
#include "tst_cursorblink.moc"
