#include "panelbutton.h"
#include "panelbuttonaccessible.h"

#include <QAccessible>
#include <QLineEdit>

#include <QSignalSpy>
#include <QTest>

class TestPanelButton : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void clickFires_data();
    void clickFires();
    void neverTakesFocus();
    void captionCentred();
    void accessibleButton();
    void pressAction_data();
    void pressAction();
};

void TestPanelButton::initTestCase()
{
    QAccessible::installFactory(fw::panelButtonAccessibleFactory);
}

void TestPanelButton::clickFires_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<int>("clicks");

    QTest::newRow("left click") << true << true << Qt::LeftButton << QPoint(8, 8) << 1;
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
    panel.setVisible(visible);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicked(&panel, &fw::PanelButton::clicked);

    QWidget *target = window.childAt(QPoint(18, 18));
    QVERIFY(target == (visible ? &panel : nullptr));
    if (!target)
        target = &window;
    const QPoint origin = target->mapFrom(&window, QPoint(10, 10));
    QTest::mousePress(target, button, {}, origin + QPoint(8, 8));
    QTest::mouseRelease(target, button, {}, origin + releaseAt);

    QTEST(int(clicked.count()), "clicks");
}

void TestPanelButton::neverTakesFocus()
{
    fw::PanelButton panel;
    QCOMPARE(panel.focusPolicy(), Qt::NoFocus);
}

void TestPanelButton::captionCentred()
{
    fw::PanelButton panel;
    QCOMPARE(panel.alignment(), Qt::AlignCenter);
    QCOMPARE(panel.frameShape(), QFrame::Panel);
    QCOMPARE(panel.frameShadow(), QFrame::Raised);
}

// Assistive technology sees a push button with one action, named by its accessible
// name, or by its caption when it has none.
void TestPanelButton::accessibleButton()
{
    fw::PanelButton panel;
    panel.setText(QStringLiteral("+"));
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&panel);
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::Button);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("+"));
    QVERIFY(face->actionInterface());
    QCOMPARE(face->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    QVERIFY(!face->state().focusable);
    panel.setAccessibleName(QStringLiteral("Stunde eins mehr"));
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Stunde eins mehr"));
}

void TestPanelButton::pressAction_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("clicks");

    const QString press = QAccessibleActionInterface::pressAction();
    QTest::newRow("visible and enabled") << true << true << press << 1;
    QTest::newRow("disabled") << false << true << press << 0;
    QTest::newRow("hidden") << true << false << press << 0;
    QTest::newRow("another action") << true << true << QAccessibleActionInterface::setFocusAction() << 0;
}

// Press clicks the panel as the mouse would, once the event loop delivers it, and
// leaves the keyboard focus where it was.
void TestPanelButton::pressAction()
{
    QFETCH(bool, enabled);
    QFETCH(bool, visible);
    QFETCH(QString, action);

    QWidget window;
    window.resize(100, 60);
    QLineEdit entry(&window);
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
    QTest::qWait(0);
    QCoreApplication::processEvents();

    QTEST(int(clicked.count()), "clicks");
    QCOMPARE(QApplication::focusWidget(), &entry);
}

QTEST_MAIN(TestPanelButton)
#include "tst_panelbutton.moc"
