#include "controlaccessibles.h"

#include "entry.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QTest>

// An entry as assistive technology reads and edits it.
class TestEntryAccessible : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void oneAttributeRun_data();
    void oneAttributeRun();
    void textAndSelection();
    void charactersWhereTheyAreDrawn();
    void edits_data();
    void edits();

private:
    QAccessibleTextInterface *text() const { return QAccessible::queryAccessibleInterface(entry)->textInterface(); }
    QAccessibleEditableTextInterface *editable() const
    {
        return QAccessible::queryAccessibleInterface(entry)->editableTextInterface();
    }

    QWidget *window = nullptr;
    fw::Entry *entry = nullptr;
};

void TestEntryAccessible::initTestCase()
{
    installControlAccessibles();
}

void TestEntryAccessible::init()
{
    window = new QWidget;
    window->resize(200, 40);
    entry = new fw::Entry(window);
    entry->setGeometry(10, 10, 150, 20);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void TestEntryAccessible::cleanup()
{
    delete window;
}

void TestEntryAccessible::oneAttributeRun_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");

    QTest::newRow("short, first") << 2 << 0 << 0 << 2;
    QTest::newRow("short, at the end") << 2 << 2 << 0 << 2;
    QTest::newRow("short, just past the end") << 2 << 3 << -1 << -1;
    QTest::newRow("short, before the start") << 2 << -1 << -1 << -1;
    QTest::newRow("empty") << 0 << 0 << 0 << 0;
    QTest::newRow("long, first") << 100'000 << 0 << 0 << 100'000;
    QTest::newRow("long, last character") << 100'000 << 99'999 << 0 << 100'000;
    QTest::newRow("long, at the end") << 100'000 << 100'000 << 0 << 100'000;
}

// The whole text is one run without attributes of its own, wherever it is asked: a
// screen reader asks once, not once a character.
void TestEntryAccessible::oneAttributeRun()
{
    QFETCH(int, length);
    QFETCH(int, offset);
    entry->setText(QString(length, u'7'));
    int start = -2;
    int end = -2;
    QCOMPARE(text()->attributes(offset, &start, &end), QString());
    QTEST(start, "start");
    QTEST(end, "end");
}

void TestEntryAccessible::textAndSelection()
{
    entry->setText(QStringLiteral("23"));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(entry);
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("23"));
    QVERIFY(accessible->state().editable);
    QVERIFY(accessible->state().selectableText);
    QCOMPARE(text()->characterCount(), 2);
    QCOMPARE(text()->text(0, 2), QStringLiteral("23"));
    QCOMPARE(text()->text(1, 2), QStringLiteral("3"));
    QCOMPARE(text()->selectionCount(), 0);

    entry->selectAll();
    int start = -1;
    int end = -1;
    QCOMPARE(text()->selectionCount(), 1);
    text()->selection(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(0, 2));
    text()->setSelection(0, 1, 2);
    QCOMPARE(entry->selectedText(), QStringLiteral("3"));
    text()->removeSelection(0);
    QCOMPARE(text()->selectionCount(), 0);
    text()->setCursorPosition(1);
    QCOMPARE(entry->cursorPosition(), 1);
    QCOMPARE(text()->cursorPosition(), 1);
    QCOMPARE(text()->textAtOffset(0, QAccessible::LineBoundary, &start, &end), QStringLiteral("23"));

    entry->setReadOnly(true);
    QVERIFY(accessible->state().readOnly);
    QVERIFY(!accessible->state().editable);
}

// Each character lies right of the one before it, and the point at its middle finds it.
void TestEntryAccessible::charactersWhereTheyAreDrawn()
{
    entry->setText(QStringLiteral("12345"));
    entry->setCursorPosition(2);
    QRect before;
    for (int i = 0; i < 5; ++i) {
        const QRect rect = text()->characterRect(i);
        QVERIFY(!rect.isEmpty());
        if (i > 0)
            QVERIFY2(rect.left() >= before.right(), qPrintable(QString::number(i)));
        QCOMPARE(text()->offsetAtPoint(rect.center()), i);
        before = rect;
    }
    QCOMPARE(text()->characterRect(5), QRect());
    QCOMPARE(text()->offsetAtPoint(entry->mapToGlobal(QPoint(-5, 5))), -1);
}

void TestEntryAccessible::edits_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("blocked"); // "", "read-only", "box"
    QTest::addColumn<QString>("after");

    QTest::newRow("insert") << "insert" << "" << "1x23";
    QTest::newRow("delete") << "delete" << "" << "13";
    QTest::newRow("replace all") << "replace" << "" << "abc";
    QTest::newRow("value") << "value" << "" << "abc";
    QTest::newRow("insert, read-only") << "insert" << "read-only" << "123";
    QTest::newRow("replace, read-only") << "replace" << "read-only" << "123";
    QTest::newRow("insert behind a modal box") << "insert" << "box" << "123";
    QTest::newRow("delete behind a modal box") << "delete" << "box" << "123";
    QTest::newRow("replace behind a modal box") << "replace" << "box" << "123";
    QTest::newRow("value behind a modal box") << "value" << "box" << "123";
}

// Assistive technology edits the text as the keys would, and only where they could.
void TestEntryAccessible::edits()
{
    QFETCH(QString, edit);
    QFETCH(QString, blocked);
    entry->setText(QStringLiteral("123"));
    entry->setReadOnly(blocked == u"read-only");
    QDialog box(window);
    if (blocked == u"box") {
        box.setModal(true);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTRY_COMPARE(QApplication::activeModalWidget(), &box);
    }
    if (edit == u"insert")
        editable()->insertText(1, QStringLiteral("x"));
    else if (edit == u"delete")
        editable()->deleteText(1, 2);
    else if (edit == u"replace")
        editable()->replaceText(0, 3, QStringLiteral("abc"));
    else
        QAccessible::queryAccessibleInterface(entry)->setText(QAccessible::Value, QStringLiteral("abc"));
    QTEST(entry->text(), "after");
}

QTEST_MAIN(TestEntryAccessible)
#include "tst_entryaccessible.moc"
