#include "menubarkeys.h"

#include "entry.h"

#include <QApplication>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

// The menu bar's keys on a bar of four commands, as the window has: F10 enters it on
// its first command, Left and Right walk, Enter or Space runs the one reached, Escape
// or F10 again leaves, and the focus goes back where it was, to the window if it was
// on no control.
class TestMenuBarKeys : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { window.reset(); }

    void keysWalkAndRun_data();
    void keysWalkAndRun();
    void leavingGivesTheFocusBack_data();
    void leavingGivesTheFocusBack();
    void aHiddenFirstCommandIsPassedOver();

private:
    void typeF10() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10); }

    std::unique_ptr<QWidget> window;
    QMenuBar *bar = nullptr;
    fw::Entry *entry = nullptr;
    QList<QAction *> commands;
};

void TestMenuBarKeys::init()
{
    window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(window.get());
    bar = new QMenuBar(window.get());
    layout->setMenuBar(bar);
    entry = new fw::Entry(window.get());
    layout->addWidget(entry);
    commands.clear();
    for (const char *name : {"eins", "zwei", "drei", "vier"})
        commands << bar->addAction(QString::fromLatin1(name));
    new desk::MenuBarKeys(bar);
    window->setFocusPolicy(Qt::StrongFocus);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    entry->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), entry);
}

void TestMenuBarKeys::keysWalkAndRun_data()
{
    QTest::addColumn<QList<Qt::Key>>("walk"); // after F10
    QTest::addColumn<Qt::Key>("run");
    QTest::addColumn<int>("ran"); // the command's index

    QTest::newRow("Enter on the first") << QList<Qt::Key>{} << Qt::Key_Return << 0;
    QTest::newRow("Space on the first") << QList<Qt::Key>{} << Qt::Key_Space << 0;
    QTest::newRow("Right, Enter") << QList<Qt::Key>{Qt::Key_Right} << Qt::Key_Return << 1;
    QTest::newRow("Right three times, Enter: the last") << QList<Qt::Key>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}
                                                        << Qt::Key_Return << 3;
    QTest::newRow("Left wraps to the last") << QList<Qt::Key>{Qt::Key_Left} << Qt::Key_Space << 3;
}

void TestMenuBarKeys::keysWalkAndRun()
{
    QFETCH(QList<Qt::Key>, walk);
    QFETCH(Qt::Key, run);
    QFETCH(int, ran);

    QSignalSpy triggered(bar, &QMenuBar::triggered);
    typeF10();
    QCOMPARE(QApplication::focusWidget(), bar);
    QCOMPARE(bar->activeAction(), commands[0]);
    for (Qt::Key key : walk)
        QTest::keyClick(bar, key);
    QTest::keyClick(bar, run);
    QTRY_COMPARE(triggered.count(), 1);
    QCOMPARE(triggered.first().first().value<QAction *>(), commands[ran]);
    // The command runs with the focus given back already.
    QCOMPARE(QApplication::focusWidget(), entry);
}

void TestMenuBarKeys::leavingGivesTheFocusBack_data()
{
    QTest::addColumn<bool>("fromAControl");
    QTest::addColumn<Qt::Key>("leave");

    QTest::newRow("entry, Escape") << true << Qt::Key_Escape;
    QTest::newRow("entry, F10") << true << Qt::Key_F10;
    QTest::newRow("no control, Escape") << false << Qt::Key_Escape;
    QTest::newRow("no control, F10") << false << Qt::Key_F10;
}

void TestMenuBarKeys::leavingGivesTheFocusBack()
{
    QFETCH(bool, fromAControl);
    QFETCH(Qt::Key, leave);

    if (!fromAControl) {
        window->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), window.get());
    }
    QSignalSpy triggered(bar, &QMenuBar::triggered);
    typeF10();
    QCOMPARE(QApplication::focusWidget(), bar);
    QTest::keyClick(bar, Qt::Key_Right);
    QTest::keyClick(bar, leave);
    QCOMPARE(QApplication::focusWidget(), fromAControl ? static_cast<QWidget *>(entry) : window.get());
    QCOMPARE(bar->activeAction(), nullptr);
    QCOMPARE(triggered.count(), 0);
    // And in again on the first command, not where the walk stopped.
    typeF10();
    QCOMPARE(bar->activeAction(), commands[0]);
}

void TestMenuBarKeys::aHiddenFirstCommandIsPassedOver()
{
    commands[0]->setVisible(false);
    typeF10();
    QCOMPARE(bar->activeAction(), commands[1]);
}

QTEST_MAIN(TestMenuBarKeys)
#include "tst_menubarkeys.moc"
