#include "detailsview.h"
#include "readabledetails.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTextBlock>

class TestDetailsView : public QObject
{
    Q_OBJECT

private slots:
    void copiesWhatIsSelectedExactly_data();
    void copiesWhatIsSelectedExactly();
    void keysSelectAcrossACut();
    void readsLineByLineAcrossCuts();
};

namespace {

bool isLineEnd(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == QChar(0xFDD0) || c == QChar(0xFDD1);
}

// Where each position of the view's document is in the text, found by reading the
// document beside the text: a character shown is the text's next one; a block's end
// is the text's line end ("\r\n" whole) or, where the view cut a line, nothing.
QList<qsizetype> textPositions(const fw::DetailsView &view, const QString &text)
{
    QList<qsizetype> positions;
    const QTextDocument *document = view.document();
    qsizetype j = 0;
    for (int p = 0; p < document->characterCount(); ++p) {
        positions.append(j);
        const QChar shown = document->characterAt(p);
        if (shown != QChar::ParagraphSeparator) {
            if (j >= text.size() || text[j] != shown)
                return {};
            ++j;
        } else if (j < text.size() && isLineEnd(text[j])) {
            j += text.mid(j, 2) == u"\r\n" ? 2 : 1;
        }
    }
    return j == text.size() ? positions : QList<qsizetype>{};
}

void press(QWidget *widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(widget, Qt::Key(key), modifiers);
}

} // namespace

void TestDetailsView::copiesWhatIsSelectedExactly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("blockLength");

    QTest::newRow("a line at the block length") << "0123456789" << 10;
    QTest::newRow("a line one over it") << "0123456789a" << 10;
    QTest::newRow("a line cut twice") << "0123456789abcdefghijklmnopq" << 10;
    QTest::newRow("words cut after a word") << "ab cd ef gh ij kl mn" << 8;
    QTest::newRow("each kind of line end") << u"ab\ncd\r\nef\rg\u2029h\uFDD0i\uFDD1j\r\r\n"_qs << 10;
    // A text document's own plain text would give these back as blanks and line ends.
    QTest::newRow("no-break space, line separator, tab") << u"a\u00A0b\u2028c\td\u00A0e\u2028f"_qs << 4;
    QTest::newRow("a pair and a mark at the cuts") << u"abc\U0001F600de\u0301fgh"_qs << 4;
}

// Every selection, from any position to any other, copies the text's own characters
// between them: no cut appears in the copy, every line end is the text's own.
void TestDetailsView::copiesWhatIsSelectedExactly()
{
    QFETCH(QString, text);
    QFETCH(int, blockLength);

    fw::DetailsView view(text, nullptr, blockLength);
    const QList<qsizetype> positions = textPositions(view, text);
    QVERIFY2(!positions.isEmpty(), "the view shows something else than the text");
    for (int from = 0; from < positions.size(); ++from) {
        for (int to = from + 1; to < positions.size(); ++to) {
            QTextCursor selection(view.document());
            selection.setPosition(from);
            selection.setPosition(to, QTextCursor::KeepAnchor);
            view.setTextCursor(selection);
            QApplication::clipboard()->clear();
            view.copy();
            QCOMPARE(QApplication::clipboard()->text(), text.mid(positions[from], positions[to] - positions[from]));
        }
    }

    fw::makeReadableByKeyboard(&view);
    view.show();
    view.setFocus();
    QApplication::clipboard()->clear();
    press(&view, Qt::Key_A, Qt::ControlModifier);
    press(&view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), text);
}

// Shift+Down from within one block selects into the next, which only continues the
// line: the copy holds no line end there.
void TestDetailsView::keysSelectAcrossACut()
{
    fw::DetailsView view(QStringLiteral("0123456789abcdefghij\r\nklmnopqrst"), nullptr, 10);
    fw::makeReadableByKeyboard(&view);
    view.resize(400, 200);
    view.show();
    view.setFocus();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(view.document()->blockCount(), 3);

    press(&view, Qt::Key_Right);
    press(&view, Qt::Key_Right);
    press(&view, Qt::Key_Down, Qt::ShiftModifier);
    press(&view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("23456789ab"));

    press(&view, Qt::Key_Down, Qt::ShiftModifier);
    press(&view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("23456789abcdefghij\r\nkl"));
}

// Down walks the view line by line, across the cuts into the next block as across
// a line it wrapped; the lines a screen reader reads there are the text, each
// character once, in order.
void TestDetailsView::readsLineByLineAcrossCuts()
{
    QString text;
    for (int i = 0; text.size() < 1000; ++i)
        text += QStringLiteral("Wort%1 ").arg(i);
    fw::DetailsView view(text, nullptr, 100);
    fw::makeReadableByKeyboard(&view);
    view.resize(300, 200);
    view.show();
    view.setFocus();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QVERIFY(view.document()->blockCount() >= 10);

    QAccessibleTextInterface *reader = QAccessible::queryAccessibleInterface(&view)->textInterface();
    QVERIFY(reader);
    // A line that ends at a word boundary is read without the blank after it.
    QString heard;
    QSet<int> blocks;
    int lines = 0;
    int previousEnd = 0;
    for (int lastStart = -1; lines < 1000; ++lines) {
        int start = 0;
        int end = 0;
        reader->textAtOffset(view.textCursor().position(), QAccessible::LineBoundary, &start, &end);
        if (start == lastStart)
            break;
        lastStart = start;
        const QString skipped = view.textBetween(previousEnd, start);
        QVERIFY2(skipped.trimmed().isEmpty(), qPrintable(skipped));
        heard += skipped + view.textBetween(start, end);
        previousEnd = end;
        blocks.insert(view.textCursor().blockNumber());
        press(&view, Qt::Key_Down);
    }
    QCOMPARE(heard, text);
    QCOMPARE(blocks.size(), view.document()->blockCount());
    QVERIFY(lines > blocks.size());
}

QTEST_MAIN(TestDetailsView)
#include "tst_detailsview.moc"
