#include "entrybesideqts.h"
#include "entrylayout.h"
#include "peakmemory.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QTest>

// A text far longer than the entry shows costs about its own size, and shows, scrolls
// and edits as in Qt's own entry, which lays all of it out.
class TestEntryLongText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void scrollsAsQtsEntry_data();
    void scrollsAsQtsEntry();
    void pastedMegabytesCostAboutTheirSize();
    void inputMethodSeesTheTextAroundTheCursor();
};

namespace {

// Digits, words, punctuation, spaces and a combining accent, so that the stretch's edges
// fall anywhere among them.
QString longText(qsizetype length)
{
    const QString pattern = QStringLiteral("12 ab.,cd  e\u0301f 345:67 ");
    QString text;
    text.reserve(length);
    while (text.size() < length)
        text += pattern;
    text.truncate(length);
    if (text.back().isHighSurrogate() || text.back().category() == QChar::Mark_NonSpacing)
        text.back() = u'x';
    return text;
}

// A key pressed in both; both scroll when they paint next.
void pressBoth(EntryBesideQts &pair, Qt::Key key, int times)
{
    for (QWidget *widget : pair.both()) {
        widget->setFocus();
        for (int i = 0; i < times; ++i)
            QTest::keyClick(widget, key);
    }
}

} // namespace

void TestEntryLongText::initTestCase()
{
    QApplication::setCursorFlashTime(0);
}

void TestEntryLongText::scrollsAsQtsEntry_data()
{
    QTest::addColumn<qsizetype>("length");
    QTest::addColumn<bool>("wholePixels");
    for (const bool wholePixels : {true, false}) {
        const char *advances = wholePixels ? "whole pixels" : "fractions";
        QTest::addRow("the longest laid out whole, %s", advances) << fw::EntryLayout::wholeUpTo << wholePixels;
        QTest::addRow("the shortest laid out in part, %s", advances) << fw::EntryLayout::wholeUpTo + 1 << wholePixels;
        QTest::addRow("several stretches long, %s", advances) << qsizetype(20'000) << wholePixels;
    }
}

// From the end back over more than one stretch's edge, to the start and back to the end:
// the same cursor as Qt's entry, drawn in the same place, with the same pixels around it
// (to a pixel where the font's advances are fractions and the text is laid out in part).
void TestEntryLongText::scrollsAsQtsEntry()
{
    QFETCH(qsizetype, length);
    QFETCH(bool, wholePixels);
    const bool exact = wholePixels || length <= fw::EntryLayout::wholeUpTo;
    EntryBesideQts pair(formFont(wholePixels ? QFont::PreferFullHinting : QFont::PreferDefaultHinting));
    QVERIFY(pair.shown());
    const QString text = longText(length);
    pair.entry->setText(text);
    pair.qt->setText(text);

    const auto same = [&](const char *where) {
        pair.entry->setFocus();
        const QImage ours = pair.entry->grab().toImage();
        const QRect ourCursor = pair.entry->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        pair.qt->setFocus();
        const QImage qts = pair.qt->grab().toImage();
        const QRect qtsCursor = pair.qt->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        QCOMPARE(pair.entry->cursorPosition(), pair.qt->cursorPosition());
        if (exact) {
            QVERIFY2(ours == qts, where);
            QCOMPARE(ourCursor, qtsCursor);
        } else {
            QVERIFY2(std::abs(ourCursor.x() - qtsCursor.x()) <= 1, where);
            QCOMPARE(ourCursor.size(), qtsCursor.size());
        }
    };
    same("at the end");
    constexpr int keysEachTime = 97; // no divisor of the stretch's size
    for (int round = 0; round < 25; ++round) {
        pressBoth(pair, Qt::Key_Left, keysEachTime);
        same(qPrintable(QStringLiteral("back at %1").arg(pair.qt->cursorPosition())));
    }
    pressBoth(pair, Qt::Key_Home, 1);
    same("at the start");
    for (int round = 0; round < 25; ++round) {
        pressBoth(pair, Qt::Key_Right, keysEachTime);
        same(qPrintable(QStringLiteral("on at %1").arg(pair.qt->cursorPosition())));
    }
    pressBoth(pair, Qt::Key_End, 1);
    same("at the end again");
}

// Ten million characters pasted: the entry holds them once more than the clipboard does
// and lays out a few thousand; what shows at either end is what Qt's entry shows of a
// text that ends or starts the same; undo takes the paste back in one step, and a copy
// of all of it is exact.
void TestEntryLongText::pastedMegabytesCostAboutTheirSize()
{
    constexpr qsizetype length = 10'000'000;
    const QString text = longText(length);
    QGuiApplication::clipboard()->setText(text);
    EntryBesideQts pair(formFont(QFont::PreferFullHinting));
    QVERIFY(pair.shown());
    pair.entry->setFocus();
    pair.entry->grab();

    PeakMemory memory;
    memory.start();
    QTest::keySequence(pair.entry, QKeySequence::Paste);
    pair.entry->grab();
    const qint64 grown = memory.growth();
    QCOMPARE(pair.entry->text().size(), length);
    QVERIFY(pair.entry->text() == text);
    // The text itself takes two bytes a character.
    qInfo("%lld bytes more at peak for %lld characters", qlonglong(grown), qlonglong(length));
    QVERIFY2(grown <= 3 * length, qPrintable(QStringLiteral("%1 bytes more at peak").arg(grown)));

    constexpr qsizetype shownPart = 1000;
    const auto showsAsQtsEntryOf = [&](const QString &part) {
        pair.qt->setText(part);
        pair.qt->setCursorPosition(pair.entry->cursorPosition() == 0 ? 0 : int(part.size()));
        pair.qt->setFocus();
        const QImage qts = pair.qt->grab().toImage();
        pair.entry->setFocus();
        return pair.entry->grab().toImage() == qts;
    };
    QVERIFY(showsAsQtsEntryOf(text.right(shownPart)));
    QTest::keyClick(pair.entry, Qt::Key_Home);
    QVERIFY(showsAsQtsEntryOf(text.left(shownPart)));

    QTest::keySequence(pair.entry, QKeySequence::SelectAll);
    QTest::keySequence(pair.entry, QKeySequence::Copy);
    QVERIFY(QGuiApplication::clipboard()->text() == text);
    QTest::keySequence(pair.entry, QKeySequence::Undo);
    QCOMPARE(pair.entry->text(), QString());
    QVERIFY(!pair.entry->isUndoAvailable());
    QTest::keySequence(pair.entry, QKeySequence::Redo);
    QVERIFY(pair.entry->text() == text);
}

// An input method is told a stretch around the cursor, with positions counted in it, and
// what it replaces by them lands where the cursor is.
void TestEntryLongText::inputMethodSeesTheTextAroundTheCursor()
{
    fw::Entry entry;
    const QString text = longText(100'000);
    entry.setText(text);
    entry.setCursorPosition(50'000);
    const QString around = entry.inputMethodQuery(Qt::ImSurroundingText).toString();
    const int cursor = entry.inputMethodQuery(Qt::ImCursorPosition).toInt();
    QVERIFY(around.size() < 4096);
    QCOMPARE(around, text.mid(50'000 - cursor, around.size()));
    QCOMPARE(entry.inputMethodQuery(Qt::ImAbsolutePosition).toInt(), 50'000);
    QCOMPARE(entry.inputMethodQuery(Qt::ImTextBeforeCursor).toString(), around.left(cursor));

    QInputMethodEvent replacing;
    replacing.setCommitString(QStringLiteral("#"), -2, 2);
    QApplication::sendEvent(&entry, &replacing);
    QCOMPARE(entry.text(), QString(text).replace(49'998, 2, u'#'));
    QCOMPARE(entry.cursorPosition(), 49'999);
}

QTEST_MAIN(TestEntryLongText)
#include "tst_entrylongtext.moc"
