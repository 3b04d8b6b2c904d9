#include "controlaccessibles.h"
#include "entry.h"
#include "panelbutton.h"

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

class TestPanelButtonAccessible : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void accessibleButton();
    void pressAction_data();
    void pressAction();
    void everyPressClicks_data();
    void everyPressClicks();
};

// As the program installs it, before the first button exists.
void TestPanelButtonAccessible::initTestCase()
{
    installControlAccessibles();
}

// Assistive technology sees a push button with its press action, named by
// its accessible name, or by its caption when it has none.
void TestPanelButtonAccessible::accessibleButton()
{
    fw::PanelButton panel;
    panel.setText(QStringLiteral("+"));
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&panel);
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::Button);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("+"));
    QVERIFY(face->actionInterface());
    QVERIFY(face->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    QVERIFY(!face->state().focusable);
    QVERIFY(!face->actionInterface()->actionNames().contains(QAccessibleActionInterface::setFocusAction()));
    panel.setAccessibleName(QStringLiteral("Stunde eins mehr"));
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Stunde eins mehr"));
}

void TestPanelButtonAccessible::pressAction_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("clicks");

    const QString press = QAccessibleActionInterface::pressAction();
    QTest::newRow("visible and enabled") << true << true << press << 1;
    QTest::newRow("disabled") << false << true << press << 0;
    QTest::newRow("hidden, and so disabled by its window") << false << false << press << 0;
    // It offers no other action: not even setting the focus, which it never takes.
    QTest::newRow("an action it does not offer") << true << true << QAccessibleActionInterface::increaseAction() << 0;
}

// Press clicks the panel as the mouse would, once the event loop delivers it, and
// leaves the keyboard focus where it was.
void TestPanelButtonAccessible::pressAction()
{
    QFETCH(bool, enabled);
    QFETCH(bool, visible);
    QFETCH(QString, action);

    QWidget window;
    window.resize(100, 60);
    fw::Entry entry(&window);
    entry.setGeometry(40, 10, 40, 20);
    fw::PanelButton panel(&window);
    panel.setGeometry(10, 10, 17, 17);
    panel.setEnabled(enabled);
    panel.setVisible(visible);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    entry.setFocus();
    QSignalSpy clicked(&panel, &fw::PanelButton::clicked);

    QAccessible::queryAccessibleInterface(&panel)->actionInterface()->doAction(action);
    QCOMPARE(clicked.count(), 0); // not yet: the caller gets its answer first
    QFETCH(int, clicks);
    if (clicks > 0)
        QVERIFY(clicked.wait(1000));
    else
        QVERIFY(!clicked.wait(300)); // longer than Qt's own press took to click

    QCOMPARE(int(clicked.count()), clicks);
    QCOMPARE(QApplication::focusWidget(), &entry);
}

void TestPanelButtonAccessible::everyPressClicks_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("presses");
    QTest::newRow("a panel, two presses") << "panel" << 2;
    QTest::newRow("a panel, ten presses back to back") << "panel" << 10;
    QTest::newRow("a panel, 2,000 presses") << "panel" << 2000;
    QTest::newRow("a push button, ten presses back to back") << "push button" << 10;
}

// Presses that come faster than a click can be shown each click once: none merges
// into the one before, and none is made before the caller has its answer.
void TestPanelButtonAccessible::everyPressClicks()
{
    QFETCH(QString, button);
    QFETCH(int, presses);

    QWidget window;
    fw::PanelButton panel(&window);
    QPushButton push(QStringLiteral("&Zeit anzeigen"), &window);
    QAbstractButton *pressed = button == u"panel" ? static_cast<QAbstractButton *>(&panel) : &push;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicked(pressed, &QAbstractButton::clicked);
    QAccessibleActionInterface *action = QAccessible::queryAccessibleInterface(pressed)->actionInterface();

    for (int i = 0; i < presses; ++i)
        action->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicked.count(), 0);
    QTRY_COMPARE(int(clicked.count()), presses);
    QTest::qWait(200);
    QCOMPARE(int(clicked.count()), presses);
    QVERIFY(!pressed->isDown());
}

QTEST_MAIN(TestPanelButtonAccessible)
#include "tst_panelbuttonaccessible.moc"
