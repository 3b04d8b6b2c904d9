/*
 * Checks the clock window's fixed properties and its behaviour: font, icon, component names,
 * positions, menu bar, timers, painted pixels, focus, scrolling and closing. Nearly all tests open
 * a window of their own through showClockWindow, look components up by object name and compare
 * them with literal figures or with the tests' shared lamp tables. Some then drive the window by
 * key presses, resizing or showClockState and compare again. Stunde, Minute and Sekunde lie
 * outside the window object, so showClockState is given all three values at once.
 */
#include "uhrfixture.h"

#include "desktop.h"

#include "clockstate.h"
#include "entry.h"
#include "lampplaces.h"
#include "panelbutton.h"
#include "shape.h"
#include "timer.h"

#include <QAction>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>

// Qt Test runs each private slot as a test, with two exceptions: initTestCase runs once before
// them, and a slot ending in _data supplies the rows for its namesake. A helper must therefore not
// be declared among these slots. The one value kept between tests is desktopFont.
class TestUhrForm : public QObject
{
    Q_OBJECT

private slots:
    // Taken before the first window exists; read any later, it could already hold a font that a
    // window had set for the whole application, and the comparison in window() would prove
    // nothing.
    void initTestCase() { desktopFont = QGuiApplication::font(); }
    void window();
    void iconIsDrawnForEachSize_data();
    void iconIsDrawnForEachSize();
    void holdsAllComponents();
    void lamps_data();
    void lamps();
    void controls_data();
    void controls();
    void menuBar();
    void timersStartDisabled();
    void lampsArePaintedInTheirBoxes();
    void zeitAnzeigenSetsEveryLampAndNothingElse();
    void nothingTakesTheFocusAtStart();
    void tabOrderAndEnter();
    void scrollBarsReachTheRest();
    void scrollRangeFollowsTheInputRow();
    void programmBeendenClosesTheWindow();

private:
    QFont desktopFont;
};

void TestUhrForm::window()
{
    // The returned pointer owns the window, which goes when the test returns. QVERIFY leaves the
    // test at once on null, so the lines after it may dereference the pointer.
    const auto uhr = showClockWindow();
    QVERIFY(uhr);
    QCOMPARE(uhr->objectName(), QStringLiteral("Uhr"));
    QCOMPARE(uhr->windowTitle(), QStringLiteral("Kestaler Uhr"));
    QCOMPARE(uhr->frameGeometry(), QRect(192, 107, 369, 398)); // the outer rectangle, frame included
    QCOMPARE(uhr->font().pixelSize(), 11);
    // The form's "MS Sans Serif", named by its installed stand-in so that fontconfig is
    // not searched for it in vain.
    QCOMPARE(uhr->font().family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(QFontInfo(uhr->font()).family(), QStringLiteral("Liberation Sans"));
    // The form's 11 px font must be set on the window, not on the application.
    QCOMPARE(QGuiApplication::font(), desktopFont); // the error box and context menus keep it
    QVERIFY(uhr->windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(uhr->windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(uhr->windowState(), Qt::WindowNoState);

    // The icon: 32x32 in no more than 16 colours.
    const QImage icon = uhr->windowIcon().pixmap(32, 32).toImage();
    QCOMPARE(icon.size(), QSize(32, 32));
    QSet<QRgb> colours;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            colours.insert(icon.pixel(x, y));
    // More than two values rules out a blank or one-coloured picture. The values include alpha, so
    // full transparency counts as one of the 16.
    QVERIFY2(colours.size() > 2 && colours.size() <= 16, qPrintable(QString::number(colours.size())));
}

void TestUhrForm::iconIsDrawnForEachSize_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<qreal>("scale");

    // 32 at scale 2 and 64 at scale 1 both come to 64 pixels, but the first goes through the
    // device pixel ratio, as a title bar's request does.
    QTest::newRow("title bar at scale 2") << 32 << 2.0;
    QTest::newRow("64 at scale 1") << 64 << 1.0;
    QTest::newRow("256, the largest a desktop asks for") << 256 << 1.0;
}

// Any size but the bitmap's own is drawn at that size from the drawing: the 32 x 32
// bitmap enlarged would be blocky (or soft) in a title bar at scale 2.
void TestUhrForm::iconIsDrawnForEachSize()
{
    QFETCH(int, size);
    QFETCH(qreal, scale);

    TUhr uhr;
    attachDesktop(uhr);
    const QIcon icon = uhr.windowIcon();
    const QImage bitmap = icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage drawn = icon.pixmap(QSize(size, size), scale).toImage().convertToFormat(QImage::Format_ARGB32);
    const int pixels = qRound(size * scale);
    QCOMPARE(drawn.size(), QSize(pixels, pixels));

    // Counts a pixel once if any channel, alpha included, is more than 48 away, so slight
    // differences in smoothing don't count. The other image must be as large as the drawn one,
    // which the scaling below ensures by ignoring the aspect ratio.
    const auto differingPixels = [&drawn](const QImage &other) {
        int count = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const QColor a = drawn.pixelColor(x, y), b = other.pixelColor(x, y);
                if (qAbs(a.red() - b.red()) > 48 || qAbs(a.green() - b.green()) > 48
                    || qAbs(a.blue() - b.blue()) > 48 || qAbs(a.alpha() - b.alpha()) > 48)
                    ++count;
            }
        }
        return count;
    };
    // Fast scaling gives the blocky enlargement and smooth scaling the soft one; the icon has to
    // differ from both.
    for (const Qt::TransformationMode mode : {Qt::FastTransformation, Qt::SmoothTransformation}) {
        const QImage enlarged = bitmap.scaled(pixels, pixels, Qt::IgnoreAspectRatio, mode);
        const int differing = differingPixels(enlarged);
        // More than a tenth of the pixels must differ: at 64 x 64 that is 4096 / 10 = 409, so at
        // least 410.
        QVERIFY2(differing > pixels * pixels / 10, qPrintable(QString::number(differing)));
    }
}

void TestUhrForm::holdsAllComponents()
{
    const auto uhr = showClockWindow();
    QVERIFY(uhr);
    const QStringList others = {"MainMenu1", "Uhrzeitholen1", "Beispieleeingeben1", "Programmbeenden1", "Simulation1",
                                "EdH", "SystemzeitNehmer", "EdM", "LbUhr", "LbD", "BtAufforderung", "LbAufforderung",
                                "PnMplus", "PnHplus", "PnMminus", "PnHminus", "TiSim"};
    // 24 lamps and the 17 names above. The sum catches a name dropped from either list, which the
    // loop below would pass over in silence.
    QCOMPARE(lampNames.size() + others.size(), 41);
    // Looked up as plain QObject, because the list mixes widgets with menu actions and timers;
    // findChild searches all levels below the window.
    for (const QString &name : lampNames + others)
        QVERIFY2(uhr->findChild<QObject *>(name), qPrintable(name));
}

// lampNames and lampBoxes() run in parallel: index i must mean the same lamp in both. ShSek is the
// one circle.
void TestUhrForm::lamps_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("circle");

    // The face's layout, from the tests' one table of it, not from the form.
    for (qsizetype i = 0; i < lampNames.size(); ++i)
        QTest::newRow(qPrintable(lampNames[i])) << lampNames[i] << lampBoxes()[i] << (lampNames[i] == u"ShSek");
}

// No time has been shown yet, so each lamp must still have its unlit silver. The geometry is
// relative to the lamp's parent, so the menu bar's height doesn't enter into it.
void TestUhrForm::lamps()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(bool, circle);

    const auto uhr = showClockWindow();
    QVERIFY(uhr);
    const auto *lamp = component<fw::Shape>(*uhr, name);
    QCOMPARE(lamp->geometry(), geometry);
    QCOMPARE(lamp->kind(), circle ? fw::Shape::Circle : fw::Shape::Rectangle);
    QCOMPARE(lamp->brushColor(), QColor(192, 192, 192));
    QVERIFY(!lamp->isHidden());
}

// Positions and looks of the input row and message line before any command is chosen. The message
// line is empty and so 0 wide; its bottom, 312 + 20, is the figure scrollRangeFollowsTheInputRow
// expects.
void TestUhrForm::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("EdH") << "EdH" << QRect(40, 272, 41, 32) << "" << 19 << false << true;
    QTest::newRow("LbD") << "LbD" << QRect(80, 272, 22, 29) << " : " << 24 << true << true;
    QTest::newRow("EdM") << "EdM" << QRect(104, 272, 41, 32) << "" << 19 << false << true;
    QTest::newRow("LbUhr") << "LbUhr" << QRect(152, 272, 40, 24) << " Uhr " << 19 << false << true;
    QTest::newRow("BtAufforderung") << "BtAufforderung" << QRect(208, 272, 89, 25) << "Zeit anzeigen" << 11 << false << true;
    QTest::newRow("PnHplus") << "PnHplus" << QRect(16, 272, 17, 17) << "+" << 19 << false << false;
    QTest::newRow("PnHminus") << "PnHminus" << QRect(16, 288, 17, 17) << "-" << 19 << false << false;
    QTest::newRow("PnMplus") << "PnMplus" << QRect(152, 296, 17, 17) << "+" << 19 << false << false;
    QTest::newRow("PnMminus") << "PnMminus" << QRect(176, 296, 17, 17) << "-" << 19 << false << false;
    QTest::newRow("LbAufforderung") << "LbAufforderung" << QRect(24, 312, 0, 20) << "" << 16 << false << true;
}

void TestUhrForm::controls()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);

    const auto uhr = showClockWindow();
    QVERIFY(uhr);
    auto *control = component<QWidget>(*uhr, name);
    QCOMPARE(control->geometry(), geometry);
    // isHidden rather than !isVisible: it asks about the control itself, where isVisible would
    // also be false merely because a parent isn't showing.
    QVERIFY(control->isHidden());
    QTEST(control->isEnabled(), "enabled");
    QTEST(control->font().pixelSize(), "pixelSize");
    QTEST(control->font().bold(), "bold");
    QCOMPARE(QFontInfo(control->font()).family(), QStringLiteral("Liberation Sans"));
    // QWidget has no text of its own, so the cast finds the type that offers it. QTEST compares
    // with the named column of the current row.
    if (auto *edit = qobject_cast<fw::Entry *>(control))
        QTEST(edit->text(), "text");
    else if (auto *label = qobject_cast<QLabel *>(control))
        QTEST(label->text(), "text");
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
        QTEST(button->text(), "text");

    // Plain text keeps QLabel from guessing at markup in what it is given.
    if (auto *label = qobject_cast<QLabel *>(control))
        QCOMPARE(label->textFormat(), Qt::PlainText);
    // A click on a panel must leave the focus in the entry being edited.
    if (qobject_cast<fw::PanelButton *>(control))
        QCOMPARE(control->focusPolicy(), Qt::NoFocus);
    if (auto *button = qobject_cast<QPushButton *>(control)) {
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
    }
}

// The four commands sit directly on the bar, without submenus or shortcuts, so the keyboard
// reaches them by access key: "&Beispiele eingeben" answers to Alt+B, which other tests press.
void TestUhrForm::menuBar()
{
    const auto uhr = showClockWindow();
    QVERIFY(uhr);
    auto *bar = component<QMenuBar>(*uhr, QStringLiteral("MainMenu1"));
    QCOMPARE(uhr->menuBar(), bar);

    const QStringList names = {"Uhrzeitholen1", "Beispieleeingeben1", "Simulation1", "Programmbeenden1"};
    const QStringList captions = {"aktuelle Zeit", "Beispiele eingeben", "Simulation", "Programm beenden"};
    QCOMPARE(bar->actions().size(), 4);
    int right = 0;
    for (int i = 0; i < 4; ++i) {
        QAction *action = bar->actions().at(i);
        QCOMPARE(action->objectName(), names[i]);
        QCOMPARE(action->text(), u'&' + captions[i]); // the first letter is the access key
        QVERIFY(!action->menu());
        QVERIFY(action->shortcut().isEmpty());
        const QRect place = bar->actionGeometry(action);
        // QRect::right() is the last pixel inside the rectangle, so a neighbour that touches
        // starts at right + 1 and passes, while an overlap of two pixels or more fails.
        QVERIFY2(place.left() >= right, "commands in order");
        right = place.right();
    }
    // The last command must stand on the bar itself, not behind an overflow button.
    QVERIFY2(right < bar->width(), qPrintable(QString::number(right)));
    QCOMPARE(bar->font().pixelSize(), 11);
}

// Both timers must wait for a command; one running from the start could change the clock state or
// the lamps while other tests read them.
void TestUhrForm::timersStartDisabled()
{
    const auto uhr = showClockWindow();
    QVERIFY(uhr);
    for (const QString &name : {QStringLiteral("SystemzeitNehmer"), QStringLiteral("TiSim")}) {
        const auto *timer = component<fw::Timer>(*uhr, name);
        QVERIFY(!timer->enabled());
        QCOMPARE(timer->interval(), 1000);
    }
}

// Every lamp's fill, outline and shape at its exact pixels in the client area.
void TestUhrForm::lampsArePaintedInTheirBoxes()
{
    const auto uhr = showClockWindow();
    QVERIFY(uhr);
    const QImage image = uhr->grab().toImage();
    // Lamp boxes are relative to the client widget but the grabbed image covers the whole window,
    // so this offset, the menu bar's height, is added to each point read. Using widget coordinates
    // as image pixels also needs a device pixel ratio of 1.
    const QPoint client = component<QWidget>(*uhr, QStringLiteral("client"))->mapTo(uhr.get(), QPoint(0, 0));
    QCOMPARE(client.x(), 0);
    QCOMPARE(client.y(), uhr->menuBar()->height());
    const QColor black(Qt::black), silver(192, 192, 192), background = uhr->palette().color(QPalette::Window);

    const auto at = [&](int x, int y) { return image.pixelColor(client + QPoint(x, y)); };
    for (const QString &name : lampNames) {
        // QRect's right and bottom lie inside the box: a lamp at (240, 216) of 57 x 41 has its
        // outline at x 296 and y 256 and its centre at (268, 236).
        const QRect box = component<fw::Shape>(*uhr, name)->geometry();
        QCOMPARE(at(box.center().x(), box.center().y()), silver);
        QCOMPARE(at(box.center().x(), box.top()), black);
        QCOMPARE(at(box.center().x(), box.bottom()), black);
        QCOMPARE(at(box.left(), box.center().y()), black);
        QCOMPARE(at(box.right(), box.center().y()), black);
        // One pixel beyond the outline must be background again, so the outline neither spills
        // over nor touches a neighbour there.
        QCOMPARE(at(box.center().x(), box.top() - 1), background);
        QCOMPARE(at(box.right() + 1, box.center().y()), background);
        if (name == u"ShSek") {
            QCOMPARE(at(box.left(), box.top()), background); // a circle leaves its corners
            QCOMPARE(at(box.right(), box.bottom()), background);
        } else {
            QCOMPARE(at(box.left(), box.top()), black);
            QCOMPARE(at(box.right(), box.bottom()), black);
            // Silver one step in from the corner shows that the outline is a single pixel wide.
            QCOMPARE(at(box.left() + 1, box.top() + 1), silver);
        }
    }
}

void TestUhrForm::zeitAnzeigenSetsEveryLampAndNothingElse()
{
    const auto uhr = showClockWindow();
    QVERIFY(uhr);
    // One character per lamp, row by row: 1, 4, 4, 11 and 4 lamps, with a dot for unlit, Y for
    // yellow and R for red.
    QCOMPARE(lampPicture(*uhr), QStringLiteral(". .... .... ........... ...."));

    showClockState(*uhr, 13, 17, 8);
    // 13:17:08 reads as an even second, 13 = 2 x 5 + 3 hours and 17 = 3 x 5 + 2 minutes. Each
    // third five-minute lamp is red, so the third one lit here is R.
    QCOMPARE(lampPicture(*uhr), QStringLiteral("Y YY.. YYY. YYR........ YY.."));
    QCOMPARE(paintedLampPicture(*uhr), lampPicture(*uhr));
    // Drawing may read the clock state but must not change it, nor bring up the input row.
    QCOMPARE(Stunde, 13);
    QCOMPARE(Minute, 17);
    QCOMPARE(Sekunde, 8);
    QVERIFY(component<QWidget>(*uhr, QStringLiteral("EdH"))->isHidden());
    QVERIFY(component<QWidget>(*uhr, QStringLiteral("LbAufforderung"))->isHidden());

    // Drawn over the earlier time, not on a fresh face: the seconds lamp has to go out again at
    // the odd second. 59 = 11 x 5 + 4 fills both minute rows.
    showClockState(*uhr, 23, 59, 59);
    QCOMPARE(paintedLampPicture(*uhr), QStringLiteral(". YYYY YYY. YYRYYRYYRYY YYYY"));
}

// The input controls are hidden at the start, and the scroll area around the lamps takes no focus
// either, so Tab finds nowhere to go.
void TestUhrForm::nothingTakesTheFocusAtStart()
{
    const auto uhr = showClockWindow();
    QVERIFY(uhr);
    QCOMPARE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(uhr.get(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), nullptr);
}

void TestUhrForm::tabOrderAndEnter()
{
    const auto uhr = showClockWindow();
    QVERIFY(uhr);
    // Shown directly instead of through the menu command, so that the test covers the form's own
    // tab order without the focus change that Alt+B brings.
    for (const char *name : {"EdH", "EdM", "LbD", "LbUhr", "BtAufforderung", "PnHplus", "PnHminus", "PnMplus", "PnMminus"})
        component<QWidget>(*uhr, name)->show();
    auto *edH = component<fw::Entry>(*uhr, QStringLiteral("EdH"));
    auto *button = component<QPushButton>(*uhr, QStringLiteral("BtAufforderung"));
    QSignalSpy clicked(button, &QPushButton::clicked);

    edH->setFocus();
    QTest::keyClick(edH, Qt::Key_Return);
    QTest::keyClick(edH, Qt::Key_Enter);
    // Enter typed in an entry must not press the button; that takes the focus on the button
    // itself.
    QCOMPARE(clicked.count(), 0);

    // Starting from EdH, Tab passes over the labels and panels, goes from the button back to EdH,
    // and the repeated EdM shows that the round begins again.
    const QStringList order = {"EdM", "BtAufforderung", "EdH", "EdM"};
    for (const QString &next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), next);
    }
}

void TestUhrForm::scrollBarsReachTheRest()
{
    const auto uhr = showClockWindow();
    QVERIFY(uhr);
    auto *area = component<QScrollArea>(*uhr, QStringLiteral("clientArea"));
    QCOMPARE(area->focusPolicy(), Qt::NoFocus);
    // QTRY_VERIFY keeps the event loop running until the condition holds, as the bars appear and
    // vanish only after pending layout events.
    QTRY_VERIFY(!area->horizontalScrollBar()->isVisible() && !area->verticalScrollBar()->isVisible());

    uhr->resize(200, 150);
    QTRY_VERIFY(area->horizontalScrollBar()->isVisible() && area->verticalScrollBar()->isVisible());
    auto *lamp = component<QWidget>(*uhr, QStringLiteral("ShM14"));
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    // Scrolling moves the client widget inside the viewport, so a lamp's place within its parent
    // must not change.
    QCOMPARE(lamp->geometry(), QRect(240, 216, 57, 41));
    // Scrolled to the end, the last lamp row's far corner is in view.
    const QPoint corner = lamp->mapTo(area->viewport(), QPoint(56, 40));
    QVERIFY2(area->viewport()->rect().contains(corner), qPrintable(QStringLiteral("%1,%2").arg(corner.x()).arg(corner.y())));

    // Enlarging from the fully scrolled position must also bring the offset back to zero, or the
    // lamp would stay shifted in the window.
    uhr->resize(800, 600);
    QTRY_VERIFY(!area->horizontalScrollBar()->isVisible() && !area->verticalScrollBar()->isVisible());
    QCOMPARE(lamp->geometry(), QRect(240, 216, 57, 41));
    QCOMPARE(lamp->mapTo(uhr.get(), QPoint(0, 0)), QPoint(240, 216 + uhr->menuBar()->height()));

    // The hidden input row counts only once it is shown.
    uhr->resize(369, 310);
    // 310 px has room for the menu bar and the lamps, which end at 257, but not for the menu bar
    // and EdH, which ends at 272 + 32 = 304.
    QTRY_VERIFY(!area->verticalScrollBar()->isVisible());
    component<QWidget>(*uhr, QStringLiteral("EdH"))->show();
    QTRY_VERIFY(area->verticalScrollBar()->isVisible());
}

// In a window smaller than the face the scroll bars reach what shows and no
// further: the message line too while the input row shows, the lamps alone again
// once it has gone.
void TestUhrForm::scrollRangeFollowsTheInputRow()
{
    const auto uhr = showClockWindow();
    QVERIFY(uhr);
    auto *area = component<QScrollArea>(*uhr, QStringLiteral("clientArea"));
    // The scroll maximum is the content's size less the viewport's, so adding the viewport gives
    // the content's extent: 100 px visible with a maximum of 157 means 257. This holds only while
    // the window is smaller than the content; otherwise the maximum is 0 and the sum is just the
    // viewport, hence the resize to 200 x 150.
    const auto reach = [area] {
        return QSize(area->horizontalScrollBar()->maximum() + area->viewport()->width(),
                     area->verticalScrollBar()->maximum() + area->viewport()->height());
    };
    // The far edges of ShM14, the lamp at (240, 216) of 57 x 41: 240 + 57 and 216 + 41.
    const QSize lampsAlone(297, 257); // where the lamp rows end
    uhr->resize(200, 150);
    QTRY_COMPARE(reach(), lampsAlone);

    QTest::keyClick(uhr.get(), Qt::Key_B, Qt::AltModifier);
    // Only the height is compared, as the message line's width depends on its text.
    QTRY_COMPARE(reach().height(), 312 + 20); // the message line's bottom

    // Alt+A chooses "aktuelle Zeit", which takes the input row away; the range must shrink again
    // rather than keep its largest extent.
    QTest::keyClick(uhr.get(), Qt::Key_A, Qt::AltModifier);
    QTRY_COMPARE(reach(), lampsAlone);
}

// Closing may only hide the window, not delete it: the test still asks it afterwards, and its
// pointer destroys it at the end.
void TestUhrForm::programmBeendenClosesTheWindow()
{
    const auto uhr = showClockWindow();
    QVERIFY(uhr);
    chooseCommand(*uhr, QStringLiteral("Programmbeenden1"));
    QTRY_VERIFY(!uhr->isVisible());
}

// Supplies main() with the application object the widgets need. The .moc file has to follow the
// class, because a Q_OBJECT class declared in a .cpp file gets its meta-object code that way.
QTEST_MAIN(TestUhrForm)
#include "tst_uhrform.moc"
