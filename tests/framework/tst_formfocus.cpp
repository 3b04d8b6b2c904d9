#include "formclient.h"
#include "inputgate.h"

#include "entry.h"
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// Where the keyboard focus goes as a form's controls hide and show, and when a modal
// box keeps input from a window.
class TestFormFocus : public QObject
{
    Q_OBJECT

private slots:
    void hidingTheFocusedControlFocusesTheWindow();
    void hidingAnotherControlLeavesTheFocus();
    void showingControlsFocusesTheFirstTabStop();
    void showingControlsKeepsAControlsFocus();
    void nothingFocusableShowsNothingFocused();
    void modalBoxBlocksOtherWindows();
};

namespace {

// A form with an entry, a second entry and a button in its client area, all hidden.
struct Form {
    QWidget window;
    fw::FormClient *client = new fw::FormClient(&window);
    fw::Entry *first = new fw::Entry(client);
    fw::Entry *second = new fw::Entry(client);
    QPushButton *button = new QPushButton(client);

    Form()
    {
        window.resize(200, 100);
        showRow(false);
    }
    void showRow(bool visible)
    {
        for (QWidget *control : {static_cast<QWidget *>(first), static_cast<QWidget *>(second),
                                 static_cast<QWidget *>(button)})
            control->setVisible(visible);
    }
    // The window shown and active.
    [[nodiscard]] bool shown()
    {
        window.show();
        return QTest::qWaitForWindowActive(&window);
    }
};

} // namespace

// The focus goes straight to the window, not from control to control as each hides.
void TestFormFocus::hidingTheFocusedControlFocusesTheWindow()
{
    Form form;
    form.showRow(true);
    QVERIFY(form.shown());
    form.first->setFocus();
    QList<QWidget *> focused;
    const auto watching =
        connect(qApp, &QApplication::focusChanged, this, [&](QWidget *, QWidget *now) { focused << now; });

    form.showRow(false);
    disconnect(watching);

    QCOMPARE(QApplication::focusWidget(), &form.window);
    QCOMPARE(focused, QList<QWidget *>({&form.window}));
}

void TestFormFocus::hidingAnotherControlLeavesTheFocus()
{
    Form form;
    form.showRow(true);
    QVERIFY(form.shown());
    form.second->setFocus();
    form.first->hide();
    form.button->hide();
    QCOMPARE(QApplication::focusWidget(), form.second);
}

// Once the event that showed them is handled, the first tab stop takes the focus.
void TestFormFocus::showingControlsFocusesTheFirstTabStop()
{
    Form form;
    QVERIFY(form.shown());
    QCOMPARE(QApplication::focusWidget(), nullptr);
    form.showRow(true);
    QCOMPARE(QApplication::focusWidget(), nullptr);
    QTRY_COMPARE(QApplication::focusWidget(), form.first);

    // From the window, which took the focus when the row hid, as well.
    form.showRow(false);
    QCOMPARE(QApplication::focusWidget(), &form.window);
    form.showRow(true);
    QTRY_COMPARE(QApplication::focusWidget(), form.first);
}

void TestFormFocus::showingControlsKeepsAControlsFocus()
{
    Form form;
    form.second->show();
    QVERIFY(form.shown());
    form.second->setFocus();
    form.showRow(true);
    QTest::qWait(50);
    QCOMPARE(QApplication::focusWidget(), form.second);
}

void TestFormFocus::nothingFocusableShowsNothingFocused()
{
    Form form;
    QVERIFY(form.shown());
    form.first->setEnabled(false);
    form.first->show();
    auto *label = new QWidget(form.client);
    label->show();
    QTest::qWait(50);
    QCOMPARE(QApplication::focusWidget(), nullptr);
}

void TestFormFocus::modalBoxBlocksOtherWindows()
{
    QWidget window;
    QWidget other;
    window.show();
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    QVERIFY(!fw::blockedByModalBox(&window));

    QMessageBox box(QMessageBox::Critical, QString(), QStringLiteral("x"), QMessageBox::Ok, &window);
    bool blockedWindow = false, blockedOther = false, blockedBox = true;
    QTimer::singleShot(0, &box, [&] {
        blockedWindow = fw::blockedByModalBox(&window);
        blockedOther = fw::blockedByModalBox(&other);
        blockedBox = fw::blockedByModalBox(box.button(QMessageBox::Ok));
        box.accept();
    });
    box.exec();

    QVERIFY(blockedWindow);
    QVERIFY(blockedOther); // the box is modal to the application
    QVERIFY(!blockedBox);
    QVERIFY(!fw::blockedByModalBox(&window));
}

QTEST_MAIN(TestFormFocus)
#include "tst_formfocus.moc"
