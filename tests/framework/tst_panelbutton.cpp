#include "panelbutton.h"


#include <QLabel>
#include <QStyle>
#include <QStyleFactory>
#include <QSignalSpy>
#include <QTest>

#include <memory>

class TestPanelButton : public QObject
{
    Q_OBJECT

private slots:
    void clickFires_data();
    void clickFires();
    void neverTakesFocus();
    void captionCentred_data();
    void captionCentred();
    void disabledLooksDisabled();
    void clickFromElsewhere_data();
    void clickFromElsewhere();
};

void TestPanelButton::clickFires_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<int>("clicks");

    QTest::newRow("left click") << true << true << Qt::LeftButton << QPoint(8, 8) << 1;
    // Measured from the panel's corner at (10, 10), this is (50, 18) in the window: past the
    // panel, which ends at x 26, but still inside the window.
    QTest::newRow("released outside") << true << true << Qt::LeftButton << QPoint(40, 8) << 0;
    QTest::newRow("right click") << true << true << Qt::RightButton << QPoint(8, 8) << 0;
    QTest::newRow("disabled") << false << true << Qt::LeftButton << QPoint(8, 8) << 0;
    QTest::newRow("hidden") << true << false << Qt::LeftButton << QPoint(8, 8) << 0;
}

// Clicks go to the window at the panel's place, as the user's mouse would.
void TestPanelButton::clickFires()
{
    QFETCH(bool, enabled);
    QFETCH(bool, visible);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, releaseAt);

    QWidget window;
    window.resize(100, 60);
    fw::PanelButton panel(&window);
    panel.setGeometry(10, 10, 17, 17);
    panel.setText(QStringLiteral("+"));
    panel.setEnabled(enabled);
    // An explicit false keeps the panel hidden when the window is shown; otherwise a child appears
    // with its parent.
    panel.setVisible(visible);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicked(&panel, &fw::PanelButton::clicked);

    // childAt passes over hidden widgets but finds disabled ones, so only the hidden row gets null
    // here and sends its click to the window.
    QWidget *target = window.childAt(QPoint(18, 18));
    QVERIFY(target == (visible ? &panel : nullptr));
    if (!target)
        target = &window;
    // The panel's corner in the target's own coordinates: (0, 0) for the panel, (10, 10) for the
    // window. The press thus lands on window point (18, 18) either way.
    const QPoint origin = target->mapFrom(&window, QPoint(10, 10));
    QTest::mousePress(target, button, {}, origin + QPoint(8, 8));
    // The release goes to the widget that got the press, even outside it, as Qt does while a
    // button is held.
    QTest::mouseRelease(target, button, {}, origin + releaseAt);

    QTEST(int(clicked.count()), "clicks");
}

void TestPanelButton::neverTakesFocus()
{
    fw::PanelButton panel;
    QCOMPARE(panel.focusPolicy(), Qt::NoFocus);
}

void TestPanelButton::captionCentred_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("style"); // empty: the application's

    QTest::newRow("+") << "+" << true << QString();
    QTest::newRow("-") << "-" << true << QString();
    QTest::newRow("+ disabled") << "+" << false << QString();
    // A style that etches disabled text draws it apart from the colours alone.
    QTest::newRow("+ disabled, etched") << "+" << false << "Windows";
    QTest::newRow("+ enabled, etched") << "+" << true << "Windows";
}

// The panel is drawn pixel for pixel as a label with a raised panel frame and its
// caption centred, as the window has always shown its steppers.
void TestPanelButton::captionCentred()
{
    QFETCH(QString, caption);
    QFETCH(bool, enabled);
    QFETCH(QString, style);

    QWidget window;
    std::unique_ptr<QStyle> ownStyle(style.isEmpty() ? nullptr : QStyleFactory::create(style));
    QVERIFY(style.isEmpty() || ownStyle);
    fw::PanelButton panel(&window);
    QLabel label(&window);
    label.setFrameStyle(QFrame::Panel | QFrame::Raised);
    label.setLineWidth(1);
    label.setAlignment(Qt::AlignCenter);
    label.setTextFormat(Qt::PlainText);
    for (QWidget *widget : {static_cast<QWidget *>(&panel), static_cast<QWidget *>(&label)}) {
        widget->resize(17, 17);
        widget->setEnabled(enabled);
        if (ownStyle)
            widget->setStyle(ownStyle.get()); // a parent's style is not its children's
        QFont font = widget->font();
        font.setPixelSize(19);
        widget->setFont(font);
    }
    panel.setText(caption);
    label.setText(caption);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(panel.grab().toImage(), label.grab().toImage());
}

// A disabled panel shows it: its caption in the palette's disabled text colour, unlike
// an enabled one's.
void TestPanelButton::disabledLooksDisabled()
{
    QWidget window;
    fw::PanelButton enabled(&window);
    fw::PanelButton disabled(&window);
    disabled.setEnabled(false);
    for (fw::PanelButton *panel : {&enabled, &disabled}) {
        panel->setText(QStringLiteral("+"));
        panel->resize(17, 17);
        QFont font = panel->font(); // unsmoothed: the caption's pixels are all its colour
        font.setPixelSize(19);
        font.setStyleStrategy(QFont::NoAntialias);
        panel->setFont(font);
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QColor enabledText = window.palette().color(QPalette::Active, QPalette::WindowText);
    const QColor disabledText = window.palette().color(QPalette::Disabled, QPalette::WindowText);
    QVERIFY(enabledText != disabledText);

    const auto captionHas = [](fw::PanelButton &panel, const QColor &colour) {
        const QImage image = panel.grab().toImage();
        // Inside the frame only: the caption's pixels and the panel's face.
        for (int y = 2; y < image.height() - 2; ++y)
            for (int x = 2; x < image.width() - 2; ++x)
                if (image.pixelColor(x, y) == colour)
                    return true;
        return false;
    };
    QVERIFY(captionHas(enabled, enabledText));
    QVERIFY(!captionHas(enabled, disabledText));
    QVERIFY(captionHas(disabled, disabledText));
    QVERIFY(!captionHas(disabled, enabledText));
}

void TestPanelButton::clickFromElsewhere_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<int>("clicks");

    QTest::newRow("visible and enabled") << true << true << 1;
    QTest::newRow("disabled") << false << true << 0;
    // Qt's buttons take a click from elsewhere while enabled, shown or not: the window
    // disables every button it hides.
    QTest::newRow("hidden and so disabled") << false << false << 0;
}

// A click from the keyboard or assistive technology fires only where a mouse click could.
void TestPanelButton::clickFromElsewhere()
{
    QFETCH(bool, enabled);
    QFETCH(bool, visible);

    QWidget window;
    fw::PanelButton panel(&window);
    panel.setEnabled(enabled);
    panel.setVisible(visible);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicked(&panel, &fw::PanelButton::clicked);

    // No mouse event and no position are involved, so the panel's own state must stop the click.
    panel.click();

    QTEST(int(clicked.count()), "clicks");
}

QTEST_MAIN(TestPanelButton)
#include "tst_panelbutton.moc"
