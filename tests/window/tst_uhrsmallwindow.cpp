#include "uhrfixture.h"

#include "clockstate.h"

#include "entry.h"
#include <QScrollArea>
#include <QScrollBar>

#include <memory>

// A window made smaller than its face, used by keyboard alone: the control that takes
// the focus is scrolled into view (resizing scrolls nothing), and with the focus on no control (the live clock, the
// simulation) the arrows, Page Up/Down, Home and End scroll to the lamps out of view.
// A window at its own size scrolls nothing.
class TestUhrSmallWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { uhr.reset(); }

    void focusedControlIsScrolledIntoView_data();
    void focusedControlIsScrolledIntoView();
    void controlInViewMovesNothing();
    void resizingScrollsNothing_data();
    void resizingScrollsNothing();
    void keysScrollToTheFarLampsAndBack_data();
    void keysScrollToTheFarLampsAndBack();
    void upAndDownStepInTheEntryAndScrollOnTheWindow();
    void anEntryKeepsItsKeys_data();
    void anEntryKeepsItsKeys();
    void otherKeysScrollNothing_data();
    void otherKeysScrollNothing();
    void windowAtItsSizeScrollsNothing();

private:
    // Typed as the user types: to the window, which hands the key to its focus.
    void type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(uhr->windowHandle(), key, modifiers);
    }
    QWidget *control(const QString &name) { return component<QWidget>(*uhr, name); }
    bool inView(const QWidget *w) const
    {
        return area->viewport()->rect().contains(QRect(w->mapTo(area->viewport(), QPoint()), w->size()));
    }
    QPoint scrolled() const { return {area->horizontalScrollBar()->value(), area->verticalScrollBar()->value()}; }
    void scrollTo(QPoint where)
    {
        area->horizontalScrollBar()->setValue(where.x());
        area->verticalScrollBar()->setValue(where.y());
    }
    // Each key of keys in turn, again and again, until done() holds; false after 40 keys.
    bool typeUntil(const QList<Qt::Key> &keys, const std::function<bool()> &done)
    {
        for (int i = 0; i < 40 && !done(); ++i)
            type(keys[i % keys.size()]);
        return done();
    }

    std::unique_ptr<TUhr> uhr;
    QScrollArea *area = nullptr;
};

void TestUhrSmallWindow::init()
{
    uhr = showClockWindow();
    QVERIFY(uhr);
    area = component<QScrollArea>(*uhr, QStringLiteral("clientArea"));
    uhr->resize(200, 150);
    QTRY_COMPARE(area->verticalScrollBar()->maximum(), 257 - area->viewport()->height()); // the lamps' bottom
    QCOMPARE(scrolled(), QPoint(0, 0));
}

void TestUhrSmallWindow::focusedControlIsScrolledIntoView_data()
{
    QTest::addColumn<int>("tabs");
    QTest::addColumn<QString>("focused");

    QTest::newRow("Alt+B, the hour entry") << 0 << "EdH";
    QTest::newRow("Tab, the minute entry") << 1 << "EdM";
    QTest::newRow("Tab, Tab, the button") << 2 << "BtAufforderung";
    QTest::newRow("round to the hour entry") << 3 << "EdH";
}

// Each Tab starts from the face's top-left corner, where none of the row shows.
void TestUhrSmallWindow::focusedControlIsScrolledIntoView()
{
    QFETCH(int, tabs);
    QFETCH(QString, focused);

    type(Qt::Key_B, Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), control("EdH"));
    for (int i = 0; i < tabs; ++i) {
        scrollTo(QPoint(0, 0));
        QVERIFY(!inView(QApplication::focusWidget()));
        type(Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), control(focused));
    QTRY_VERIFY(inView(control(focused)));
}

// The other side: a control that shows already keeps the view where the user left it.
void TestUhrSmallWindow::controlInViewMovesNothing()
{
    type(Qt::Key_B, Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), control("EdH"));
    const QPoint bottomLeft(0, area->verticalScrollBar()->maximum());
    scrollTo(bottomLeft);
    QVERIFY(inView(control("EdH")));
    QVERIFY(inView(control("EdM")));
    type(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control("EdM"));
    QCOMPARE(scrolled(), bottomLeft);
}

void TestUhrSmallWindow::resizingScrollsNothing_data()
{
    QTest::addColumn<QList<Qt::Key>>("keys"); // after Alt+B, or after Alt+A for none
    QTest::addColumn<QString>("focused");

    QTest::newRow("Alt+B, the hour entry") << QList<Qt::Key>{} << "EdH";
    QTest::newRow("a step in the hour entry") << QList{Qt::Key_Up} << "EdH";
    QTest::newRow("Zeit anzeigen, the button at the row's right end")
        << QList{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space} << "BtAufforderung";
    QTest::newRow("no control: the live clock") << QList<Qt::Key>{} << QString();
}

// The face stays where it is while the window is made small with the focus on a
// control that then lies out of view; the next Tab still scrolls its control in.
void TestUhrSmallWindow::resizingScrollsNothing()
{
    QFETCH(QList<Qt::Key>, keys);
    QFETCH(QString, focused);

    const QSize small = uhr->size();
    uhr->resize(400, 420); // larger than the face and the row
    QTRY_COMPARE(area->verticalScrollBar()->maximum(), 0);
    type(focused.isEmpty() ? Qt::Key_A : Qt::Key_B, Qt::AltModifier);
    QTRY_VERIFY(focused.isEmpty() ? QApplication::focusWidget() != control("EdH") : QApplication::focusWidget() == control("EdH"));
    for (Qt::Key key : keys)
        type(key);
    QCOMPARE(focused.isEmpty() ? nullptr : QApplication::focusWidget(), focused.isEmpty() ? nullptr : control(focused));
    const QWidget *face = control(QStringLiteral("ShH41"));
    const QPoint facePlace = face->mapTo(uhr.get(), QPoint());

    for (const QSize size : {QSize(300, 200), small}) {
        uhr->resize(size);
        QTRY_VERIFY(area->verticalScrollBar()->maximum() > 0);
        QCoreApplication::processEvents(); // what the resize queued has run
        QCOMPARE(scrolled(), QPoint(0, 0));
        QCOMPARE(face->mapTo(uhr.get(), QPoint()), facePlace);
    }
    if (focused.isEmpty())
        return;
    QVERIFY(!inView(control(focused))); // the case holds what it names
    type(Qt::Key_Tab);
    QTRY_VERIFY(inView(QApplication::focusWidget()));
    QVERIFY(scrolled() != QPoint(0, 0));
}

void TestUhrSmallWindow::keysScrollToTheFarLampsAndBack_data()
{
    QTest::addColumn<Qt::Key>("command");
    QTest::addColumn<QList<Qt::Key>>("there");
    QTest::addColumn<QList<Qt::Key>>("back");

    const QList<Qt::Key> arrows{Qt::Key_Right, Qt::Key_Down};
    const QList<Qt::Key> arrowsBack{Qt::Key_Left, Qt::Key_Up};
    const QList<Qt::Key> pages{Qt::Key_PageDown, Qt::Key_Right};
    const QList<Qt::Key> pagesBack{Qt::Key_PageUp, Qt::Key_Left};
    for (const auto &[name, command] : {std::pair{"live clock", Qt::Key_A}, std::pair{"simulation", Qt::Key_S}}) {
        QTest::addRow("%s, arrows", name) << command << arrows << arrowsBack;
        QTest::addRow("%s, pages", name) << command << pages << pagesBack;
        QTest::addRow("%s, End and Home", name) << command << QList{Qt::Key_End} << QList{Qt::Key_Home};
    }
}

void TestUhrSmallWindow::keysScrollToTheFarLampsAndBack()
{
    QFETCH(Qt::Key, command);
    QFETCH(QList<Qt::Key>, there);
    QFETCH(QList<Qt::Key>, back);

    type(command, Qt::AltModifier);
    QTRY_VERIFY(!QApplication::focusWidget() || QApplication::focusWidget() == uhr.get());
    QWidget *lastMinuteLamp = control(QStringLiteral("ShM14"));
    QWidget *firstHourLamp = control(QStringLiteral("ShH41")); // the face's top-left lamp
    QVERIFY(!inView(lastMinuteLamp));

    QVERIFY(typeUntil(there, [&] { return inView(lastMinuteLamp); }));
    QVERIFY(!inView(firstHourLamp));
    QVERIFY(typeUntil(back, [&] { return scrolled() == QPoint(0, 0); }));
    QVERIFY(inView(firstHourLamp));
    QVERIFY(!QApplication::focusWidget() || QApplication::focusWidget() == uhr.get()); // the keys moved no focus
}

// Up and Down step the entry with the focus exactly as in a window at its own size,
// and leave the view alone; on the window, with no control focused, they scroll.
void TestUhrSmallWindow::upAndDownStepInTheEntryAndScrollOnTheWindow()
{
    type(Qt::Key_B, Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), control("EdH"));
    QTRY_VERIFY(inView(control("EdH")));
    const QPoint shown = scrolled();
    type(Qt::Key_Up);
    QCOMPARE(Stunde, 1);
    type(Qt::Key_Down);
    type(Qt::Key_Down);
    QCOMPARE(Stunde, 23);
    QCOMPARE(component<fw::Entry>(*uhr, "EdH")->text(), QStringLiteral("23"));
    QCOMPARE(scrolled(), shown);

    type(Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY(!QApplication::focusWidget() || QApplication::focusWidget() == uhr.get());
    scrollTo(QPoint(0, 0));
    const int stundeShown = Stunde;
    type(Qt::Key_Down);
    QVERIFY(scrolled().y() > 0);
    type(Qt::Key_Up);
    QCOMPARE(scrolled(), QPoint(0, 0));
    QCOMPARE(Stunde, stundeShown);
}

void TestUhrSmallWindow::anEntryKeepsItsKeys_data()
{
    QTest::addColumn<Qt::Key>("key");

    QTest::newRow("Page Up") << Qt::Key_PageUp;
    QTest::newRow("Page Down") << Qt::Key_PageDown;
    QTest::newRow("Home") << Qt::Key_Home;
    QTest::newRow("End") << Qt::Key_End;
}

// The keys that scroll the face from the window are the entry's own while it has the
// focus: the view stays where the focus brought it, where the same key on the window
// would scroll it.
void TestUhrSmallWindow::anEntryKeepsItsKeys()
{
    QFETCH(Qt::Key, key);

    type(Qt::Key_B, Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), control("EdH"));
    QTRY_VERIFY(inView(control("EdH")));
    const QPoint shown = scrolled();

    type(Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY(!QApplication::focusWidget() || QApplication::focusWidget() == uhr.get());
    scrollTo(shown);
    type(key);
    QVERIFY2(scrolled() != shown, "the key scrolls nothing from here on the window either");

    type(Qt::Key_B, Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), control("EdH"));
    scrollTo(shown);
    type(key);
    QCOMPARE(scrolled(), shown);
    QCOMPARE(QApplication::focusWidget(), control("EdH"));
}

void TestUhrSmallWindow::otherKeysScrollNothing_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    // A screen reader reviews the window with the keypad's keys.
    QTest::newRow("keypad End") << Qt::Key_End << Qt::KeyboardModifiers(Qt::KeypadModifier);
    QTest::newRow("keypad Down") << Qt::Key_Down << Qt::KeyboardModifiers(Qt::KeypadModifier);
    QTest::newRow("keypad Page Down") << Qt::Key_PageDown << Qt::KeyboardModifiers(Qt::KeypadModifier);
    QTest::newRow("Ctrl+End") << Qt::Key_End << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("Shift+Down") << Qt::Key_Down << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("Space") << Qt::Key_Space << Qt::KeyboardModifiers();
    QTest::newRow("Tab") << Qt::Key_Tab << Qt::KeyboardModifiers();
}

void TestUhrSmallWindow::otherKeysScrollNothing()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    type(Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY(!QApplication::focusWidget() || QApplication::focusWidget() == uhr.get());
    type(key, modifiers);
    QCOMPARE(scrolled(), QPoint(0, 0));
    type(Qt::Key_End); // the other side: the same window scrolls by End alone
    QVERIFY(scrolled().x() > 0 && scrolled().y() > 0);
}

// At its own size the window shows the whole face and the row: no key and no focus
// moves it.
void TestUhrSmallWindow::windowAtItsSizeScrollsNothing()
{
    uhr.reset();
    uhr = showClockWindow();
    QVERIFY(uhr);
    area = component<QScrollArea>(*uhr, QStringLiteral("clientArea"));
    QWidget *client = component<QWidget>(*uhr, QStringLiteral("client"));
    const QRect placed = client->geometry();

    type(Qt::Key_B, Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), control("EdH"));
    for (int i = 0; i < 3; ++i)
        type(Qt::Key_Tab);
    type(Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY(!QApplication::focusWidget() || QApplication::focusWidget() == uhr.get());
    for (Qt::Key key : {Qt::Key_End, Qt::Key_PageDown, Qt::Key_Down, Qt::Key_Right})
        type(key);
    QCOMPARE(scrolled(), QPoint(0, 0));
    QCOMPARE(client->geometry(), placed);
    QVERIFY(!area->horizontalScrollBar()->isVisible());
    QVERIFY(!area->verticalScrollBar()->isVisible());
}

QTEST_MAIN(TestUhrSmallWindow)
#include "tst_uhrsmallwindow.moc"
