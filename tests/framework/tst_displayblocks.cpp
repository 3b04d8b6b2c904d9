/*
 * Checks how a text is cut into blocks of a given maximum length, at its line ends and, where a
 * line is longer, inside the line. The data rows give a text, a length, the blocks expected and
 * the indexes of blocks that end at a cut; the test collects the same from fw::DisplayBlocks. On
 * the way it rebuilds the text from the blocks and from what textPosition() says lies between
 * them.
 */
#include "displayblocks.h"

#include <QTest>

class TestDisplayBlocks : public QObject
{
    Q_OBJECT

private slots:
    void cutsTheText_data();
    void cutsTheText();
};

void TestDisplayBlocks::cutsTheText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QStringList>("blocks");
    QTest::addColumn<QList<int>>("cutInsideALine"); // the blocks the next one only continues

    // An empty text still gives one empty block, and a line end that closes a text opens an empty
    // block after it, as "abcde\n" shows below.
    QTest::newRow("empty") << "" << 4 << QStringList{""} << QList<int>{};
    QTest::newRow("a line at the block length") << "abcd" << 4 << QStringList{"abcd"} << QList<int>{};
    QTest::newRow("a line one over it") << "abcde" << 4 << QStringList{"abcd", "e"} << QList<int>{0};
    QTest::newRow("two blocks exactly") << "abcdefgh" << 4 << QStringList{"abcd", "efgh"} << QList<int>{0};
    QTest::newRow("one over two blocks") << "abcdefghi" << 4 << QStringList{"abcd", "efgh", "i"} << QList<int>{0, 1};
    QTest::newRow("a line end at the block length") << "abcd\nefgh" << 4 << QStringList{"abcd", "efgh"} << QList<int>{};
    QTest::newRow("a line end one over it") << "abcde\n" << 4 << QStringList{"abcd", "e", ""} << QList<int>{0};
    QTest::newRow("each line end") << u"ab\ncd\r\nef\rgh\u2029ij"_qs << 4 << QStringList{"ab", "cd", "ef", "gh", "ij"}
                                   << QList<int>{};
    QTest::newRow("two returns are two line ends") << "a\r\rb" << 4 << QStringList{"a", "", "b"} << QList<int>{};
    // A text document starts a block at its frame marks too.
    QTest::newRow("frame marks") << u"a\uFDD0b\uFDD1c"_qs << 4 << QStringList{"a", "b", "c"} << QList<int>{};
    QTest::newRow("a line separator inside a line") << u"ab\u2028c"_qs << 4 << QStringList{u"ab\u2028c"_qs} << QList<int>{};
    // After a word that ends in the block's second half (from 4 of 8 on), else at 8.
    QTest::newRow("after the last word in the second half")
        << "abc de fghij" << 8 << QStringList{"abc de ", "fghij"} << QList<int>{0};
    QTest::newRow("a word ends at the block's middle")
        << "abcd efghijk" << 8 << QStringList{"abcd ", "efghijk"} << QList<int>{0};
    // The word ends at 3, before 4, so the cut goes to the full 8 and parts "defg" from "hijk". In
    // the row above, the word ends at 4 and its blank stays with the first block.
    QTest::newRow("a word ends before the block's middle")
        << "abc defghijk" << 8 << QStringList{"abc defg", "hijk"} << QList<int>{0};
    QTest::newRow("a no-break space binds") << u"abcde\u00A0fghij"_qs << 8 << QStringList{u"abcde\u00A0fg"_qs, "hij"}
                                            << QList<int>{0};
    QTest::newRow("an ideographic space breaks") << u"abcde\u3000fghij"_qs << 8
                                                 << QStringList{u"abcde\u3000"_qs, "fghij"} << QList<int>{0};
    // Never inside a character of two UTF-16 units, nor between a letter and its mark.
    QTest::newRow("a pair at the cut") << u"abc\U0001F600d"_qs << 4 << QStringList{"abc", u"\U0001F600d"_qs}
                                       << QList<int>{0};
    QTest::newRow("a pair before the cut") << u"ab\U0001F600cd"_qs << 4 << QStringList{u"ab\U0001F600"_qs, "cd"}
                                           << QList<int>{0};
    // A cut at 4 would fall between the "e" at 3 and its mark at 4, so it moves back to 3.
    QTest::newRow("a combining mark at the cut") << u"abce\u0301f"_qs << 4 << QStringList{"abc", u"e\u0301f"_qs}
                                                 << QList<int>{0};
    // Moving back from 4 finds no place but 0, which would leave an empty block, so here the cut
    // stays at the full length and parts the marks.
    QTest::newRow("marks all through") << u"a\u0301\u0301\u0301\u0301\u0301"_qs << 4
                                       << QStringList{u"a\u0301\u0301\u0301"_qs, u"\u0301\u0301"_qs} << QList<int>{0};
}

// The blocks as listed; between them, the text holds its own line end or, where a line
// was cut, nothing: put together, the blocks give back the text.
void TestDisplayBlocks::cutsTheText()
{
    QFETCH(QString, text);
    QFETCH(int, maxLength);
    QFETCH(QStringList, blocks);
    QFETCH(QList<int>, cutInsideALine);

    const fw::DisplayBlocks shown(text, maxLength);
    QStringList seen;
    QList<int> cuts;
    QString joined;
    for (qsizetype i = 0; i < shown.count(); ++i) {
        seen.append(shown.block(i).toString());
        if (shown.cutInsideALine(i))
            cuts.append(int(i));
        // Blocks and gaps are joined in order, so the size reached so far is where this block must
        // start in the text.
        QCOMPARE(shown.textPosition(i, 0), joined.size());
        joined += shown.block(i);
        const qsizetype end = shown.textPosition(i, shown.block(i).size());
        const qsizetype next = i + 1 < shown.count() ? shown.textPosition(i + 1, 0) : text.size();
        // For "abcde\n" at 4, block 0 ends at 4 where block 1 starts, a cut; block 1 ends at 5 and
        // block 2 starts at 6, with the line end between; block 2 ends at 6, the size of the text.
        QCOMPARE(end == next, shown.cutInsideALine(i) || i + 1 == shown.count());
        joined += text.mid(end, next - end);
    }
    QCOMPARE(seen, blocks);
    QCOMPARE(cuts, cutInsideALine);
    QCOMPARE(joined, text);
}

QTEST_GUILESS_MAIN(TestDisplayBlocks)
#include "tst_displayblocks.moc"
