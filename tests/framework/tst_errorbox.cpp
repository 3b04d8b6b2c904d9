#include "error.h"
#include "detailsview.h"
#include "detailswrap.h"
#include "errorbox.h"
#include "guarded.h"
#include "integerconversion.h"
#include "mainwindow.h"
#include "messageboxwatcher.h"
#include "middleelision.h"
#include "peakmemory.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTest>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextLayout>
#include <QPlainTextEdit>
#include <QTimer>

#include <stdexcept>

class TestErrorBox : public QObject
{
    Q_OBJECT

private slots:
    void applicationTitle_data();
    void applicationTitle();
    void fullStop_data();
    void fullStop();
    void showsTheMessageAsPlainText();
    void guardedHandlerKeepsWhatItDidAndTheLoopGoesOn();
    void guardedHandlerShowsStandardExceptions();
    void guardedHandlerWithoutErrorShowsNothing();
    void belongsToTheMainWindowWhenItIsNotActive();
    void elidedInTheMiddle_data();
    void elidedInTheMiddle();
    void elisionTriesNothingLongerThanFits_data();
    void elisionTriesNothingLongerThanFits();
    void longTextStaysOnTheScreen_data();
    void longTextStaysOnTheScreen();
    void wrappedMessageIsShownWhole();
    void sentenceReadsLeftToRight_data();
    void sentenceReadsLeftToRight();
    void detailsAreATabStopOnceShown();
    void detailsAreReadLineByLine();
    void keysThatCloseTheBoxCloseItFromTheDetails_data();
    void keysThatCloseTheBoxCloseItFromTheDetails();
    void detailsBreakOnlyWordsLongerThanALine();
    void wordWrapFor_data();
    void wordWrapFor();
    void detailsAreCopied_data();
    void detailsAreCopied();
    void hugeMessageShowsAndCopiesWhole_data();
    void hugeMessageShowsAndCopiesWhole();
};

namespace {

// The sentence from the closing quote to the full stop. With a quote and the entry put before it,
// it gives the whole text expected in the box, including the stop that the box adds.
const QString notAnInteger = QStringLiteral("' ist kein gültiger Integerwert.");

// A glyph's ink (or a few touching glyphs') in a picture of one line of dark text.
struct Ink {
    int left = -1;
    int right = -1;
    // Top starts at the largest int and bottom at -1, so the first dark pixel sets both through
    // min and max.
    int top = INT_MAX;
    int bottom = -1;
};

// Walks the picture column by column: a column with a dark pixel extends the current glyph, a
// column without one ends it. Ink in columns 3, 4 and 6 gives two entries, 3 to 4 and 6 to 6.
// Glyphs that share a column come out as one, whether or not they touch.
QList<Ink> inkFromLeftToRight(const QImage &image)
{
    QList<Ink> glyphs;
    bool inGlyph = false;
    for (int x = 0; x < image.width(); ++x) {
        bool ink = false;
        for (int y = 0; y < image.height(); ++y) {
            // Only the darker half of the grey scale counts, so the faint edges of smoothed glyphs
            // do not join neighbours. Light text on a dark ground would be read the wrong way
            // round.
            if (qGray(image.pixel(x, y)) >= 128)
                continue;
            // Further dark pixels in the same column find inGlyph already set and extend the glyph
            // instead of starting another.
            if (!inGlyph) {
                glyphs.append(Ink());
                glyphs.last().left = x;
            }
            inGlyph = ink = true;
            Ink &glyph = glyphs.last();
            glyph.right = x;
            glyph.top = std::min(glyph.top, y);
            glyph.bottom = std::max(glyph.bottom, y);
        }
        // This is where a glyph ends: a column without ink clears the flag, and the next dark
        // pixel starts a new entry.
        inGlyph = ink;
    }
    return glyphs;
}

// Runs the trigger and, once its message box is open, the check on it; then closes the box.
void onOpenBox(const std::function<void()> &trigger, const std::function<void(QMessageBox &)> &check)
{
    // Set before the check runs, so that later ticks do not run it again, and read after the
    // trigger to prove that a box came up.
    bool checked = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || checked)
            return;
        checked = true;
        if (QTest::qWaitForWindowActive(box))
            check(*box);
        else
            QTest::qFail("the box did not become active", __FILE__, __LINE__);
        // Reached after a failed check too, since QVERIFY in the check returns from the check
        // alone. Without this click the trigger would go on waiting in the open box.
        box->button(QMessageBox::Ok)->click();
    });
    // The timer must run before the trigger, which comes back only when the box is closed; the
    // ticks arrive through the box's own event loop.
    poll.start();
    trigger();
    // A trigger that opened no box comes back with checked still false and fails the test here.
    QVERIFY(checked);
}

// Keys go where a user's keys go: to the control with the focus.
void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
}

// Finds the details button as the first one that is not OK. A box with OK alone gives null, so
// callers that use the result unchecked need an entry long enough to have details.
QAbstractButton *detailsButton(QMessageBox &box)
{
    for (QAbstractButton *button : box.findChildren<QAbstractButton *>())
        if (button != box.button(QMessageBox::Ok))
            return button;
    return nullptr;
}

// The control the focus visits from the OK button on, by Tab, until it is back there.
QList<QWidget *> tabStops(QMessageBox &box)
{
    // Each control is noted before Tab leaves it, so OK comes first in the list. With OK and one
    // other button the rounds note OK, then the other, and end when Tab is back on OK.
    QList<QWidget *> stops;
    box.button(QMessageBox::Ok)->setFocus();
    do {
        stops.append(QApplication::focusWidget());
        press(Qt::Key_Tab);
    } while (QApplication::focusWidget() != box.button(QMessageBox::Ok) && stops.size() < 10);
    return stops;
}

// Numbers each line by the length reached before it, which keeps the lines distinct: the first is
// "Zeile 0", 23 characters with its newline, so the second is "Zeile 23". Whole lines are added,
// so the result may be a little longer than asked, and it ends in a newline.
QString linesOfText(int characters)
{
    QString lines;
    while (lines.size() < characters)
        lines += QStringLiteral("Zeile %1 mit etwas Text\n").arg(lines.size());
    return lines;
}

// A ready trigger for onOpenBox: the text is no integer, so each call ends in a box, and one long
// enough to have details.
const auto longEntry = [] { fw::guarded([] { fw::strToInt(linesOfText(40000)); })(); };

} // namespace

void TestErrorBox::applicationTitle_data()
{
    QTest::addColumn<QString>("programFile");
    QTest::addColumn<QString>("title");

    // The rows together give the rule: drop the folder, cut the file name at its first dot, keep
    // the first letter's case and lower the rest. The dot is looked for after the folder is gone,
    // or "/home/a.b/Uhr" would lose its name.
    QTest::newRow("program") << "/usr/bin/pKestaluhr" << "pkestaluhr";
    QTest::newRow("first letter kept") << "/opt/Kestaler/KestalUHR" << "Kestaluhr";
    QTest::newRow("cut at the first dot") << "/x/pKestaluhr.bin.old" << "pkestaluhr";
    QTest::newRow("dot in the folder") << "/home/a.b/Uhr" << "Uhr";
    QTest::newRow("umlaut lowered") << "ÄÖÜ" << "Äöü";
    QTest::newRow("no folder") << "pKestaluhr" << "pkestaluhr";
}

void TestErrorBox::applicationTitle()
{
    QFETCH(QString, programFile);
    QTEST(fw::applicationTitle(programFile), "title");
}

void TestErrorBox::fullStop_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");

    // The numbers in the row names are character codes. The stop is left out after each row's last
    // character up to code 46, the full stop itself, and added from the slash at 47 on, so the
    // rows stand on both sides of that border. An empty message stays empty.
    QTest::newRow("ends in a letter") << "Fehler" << "Fehler.";
    QTest::newRow("ends in a digit") << "Fehler 7" << "Fehler 7.";
    QTest::newRow("ends in a quote (39)") << "'abc'" << "'abc'";
    QTest::newRow("ends in a full stop") << "Fehler." << "Fehler.";
    QTest::newRow("ends in an exclamation mark") << "Fehler!" << "Fehler!";
    QTest::newRow("ends in a blank") << "Fehler " << "Fehler ";
    QTest::newRow("ends in a comma (44)") << "a," << "a,";
    QTest::newRow("ends in a hyphen (45)") << "a-" << "a-";
    QTest::newRow("ends in a slash (47)") << "a/" << "a/.";
    QTest::newRow("ends in an umlaut") << "Grün" << "Grün.";
    QTest::newRow("empty") << "" << "";
}

void TestErrorBox::fullStop()
{
    QFETCH(QString, message);
    QTEST(fw::withFullStop(message), "shown");
}

void TestErrorBox::showsTheMessageAsPlainText()
{
    // The message ends in ">", which lies above the border in fullStop's rows, so the box adds a
    // stop after the tags.
    const SeenMessageBox box = runAndDismissMessageBox([] { fw::showErrorBox(QStringLiteral("<b>x</b>")); });
    QVERIFY(box.seen);
    QCOMPARE(box.title, fw::applicationTitle(QCoreApplication::applicationFilePath()));
    // The literal checks the title independently of applicationTitle, which the line before relies
    // on. It is the test program's own file name, so renaming the program changes it.
    QCOMPARE(box.title, QStringLiteral("tst_errorbox"));
    QCOMPARE(box.text, QStringLiteral("<b>x</b>."));
    QCOMPARE(box.shownText, QStringLiteral("<b>x</b>."));
    QCOMPARE(box.textFormat, Qt::PlainText);
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(box.modal);
}

void TestErrorBox::guardedHandlerKeepsWhatItDidAndTheLoopGoesOn()
{
    int done = 0;
    bool after = false;
    const auto handler = fw::guarded([&] {
        // What a handler did before it threw stays done: done is 1 afterwards, and would be 2 had
        // the exception not left the handler.
        done = 1;
        throw fw::Error(QStringLiteral("'abc' ist kein gültiger Integerwert"));
        done = 2;
    });

    const SeenMessageBox box = runAndDismissMessageBox(handler);
    QVERIFY(box.seen);
    QCOMPARE(box.text, QStringLiteral("'abc' ist kein gültiger Integerwert."));
    QCOMPARE(done, 1);

    // A timer of 0 ms fires only from a running event loop, so its flag shows that events are
    // still handled after the error.
    QTimer::singleShot(0, [&] { after = true; });
    QTRY_VERIFY(after);
}

void TestErrorBox::guardedHandlerShowsStandardExceptions()
{
    const SeenMessageBox box = runAndDismissMessageBox(fw::guarded([] { throw std::runtime_error("kaputt"); }));
    QVERIFY(box.seen);
    // The text of what() gets its full stop just as the message of an fw::Error does.
    QCOMPARE(box.text, QStringLiteral("kaputt."));
}

void TestErrorBox::guardedHandlerWithoutErrorShowsNothing()
{
    bool ran = false;
    const SeenMessageBox box = runAndDismissMessageBox(fw::guarded([&] { ran = true; }));
    // Without this check a handler that was never called would pass too, as it shows no box
    // either.
    QVERIFY(ran);
    QVERIFY(!box.seen);
}

void TestErrorBox::belongsToTheMainWindowWhenItIsNotActive()
{
    QWidget clock;
    fw::becomeMainWindow(&clock);
    clock.show();
    QWidget other;
    other.show();
    other.activateWindow();
    // The other window must really be active before the box opens, or the test could not tell a
    // box that belongs to the main window from one that belongs to the active window.
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(!clock.isActiveWindow());

    const SeenMessageBox box = runAndDismissMessageBox([] { fw::showErrorBox(QStringLiteral("x")); });
    QVERIFY(box.seen);
    QCOMPARE(box.parent.data(), &clock);
    QVERIFY(box.modal);
    QVERIFY(box.modality != Qt::NonModal);
}

// Room is counted in UTF-16 units and includes the mark. With room for 9, the mark takes one and 8
// are left: "ab" at the start, a quarter, and "klmnop" at the end, three quarters.
void TestErrorBox::elidedInTheMiddle_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("room"); // characters that fit
    QTest::addColumn<QString>("shown");

    QTest::newRow("fits exactly") << "abcde" << 5 << "abcde";
    QTest::newRow("one too long") << "abcdef" << 5 << "a…def";
    QTest::newRow("the end keeps three quarters") << "abcdefghijklmnop" << 9 << "ab…klmnop";
    QTest::newRow("room for the mark only") << "abcdef" << 1 << "…";
    // A character outside the Basic Multilingual Plane (two UTF-16 units) at either
    // end of the cut goes whole or stays whole.
    QTest::newRow("kept start ends before a pair") << u"a\U0001F600bcdefghijklmnop"_qs << 11 << u"a…hijklmnop"_qs;
    // Here the pair fits whole: three units at the start, the mark and nine at the end make 13. In
    // the row before, the start stops after "a", and 1 + 1 + 9 make 11.
    QTest::newRow("kept start ends after a pair") << u"a\U0001F600bcdefghijklmnop"_qs << 13 << u"a\U0001F600…hijklmnop"_qs;
    // The result has 9 units although 10 would fit: one unit more at the end would be half of the
    // pair, so that place stays empty.
    QTest::newRow("kept end starts after a pair") << u"abcdefghij\U0001F600klmnop"_qs << 10 << u"ab…klmnop"_qs;
    // One more unit of room takes the whole pair in: 2 + 1 + 8 = 11.
    QTest::newRow("kept end starts with a pair") << u"abcdefghij\U0001F600klmnop"_qs << 11 << u"ab…\U0001F600klmnop"_qs;
}

void TestErrorBox::elidedInTheMiddle()
{
    QFETCH(QString, text);
    QFETCH(int, room);
    // The function learns what fits only by asking this predicate; a plain count of units stands
    // in for the measuring of text on a screen and makes the expected results exact.
    const QString shown = fw::elidedInTheMiddle(text, [&](const QString &candidate) { return candidate.size() <= room; });
    // A pair cut in half leaves a lone surrogate, which is not valid UTF-16.
    QVERIFY(shown.isValidUtf16());
    QTEST(shown, "shown");
}

void TestErrorBox::elisionTriesNothingLongerThanFits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("room"); // characters that fit, also the most said to fit
    QTest::addColumn<QString>("shown");

    QTest::newRow("text at the most that fits") << "abcde" << 5 << "abcde";
    QTest::newRow("one over it") << "abcdef" << 5 << "a…def";
    QTest::newRow("far over it") << QString(1000, u'x') << 9 << u"xx…xxxxxx"_qs;
}

// Told that no text of more than room characters fits, the elision shows what it
// would show untold, and never makes a longer candidate to try.
void TestErrorBox::elisionTriesNothingLongerThanFits()
{
    QFETCH(QString, text);
    QFETCH(int, room);
    qsizetype longestTried = 0;
    const auto fits = [&](const QString &candidate) {
        longestTried = std::max(longestTried, candidate.size());
        return candidate.size() <= room;
    };
    const QString shown = fw::elidedInTheMiddle(text, fits, room);
    QCOMPARE(longestTried, std::min(text.size(), qsizetype(room)));
    QTEST(shown, "shown");
    QCOMPARE(shown, fw::elidedInTheMiddle(text, fits));
}

void TestErrorBox::longTextStaysOnTheScreen_data()
{
    QTest::addColumn<QString>("entry");

    QString lines;
    while (lines.size() < 40000)
        lines += QStringLiteral("Zeile %1 mit etwas Text\n").arg(lines.size());
    QTest::newRow("40,000 characters with newlines") << lines;
    // Digits only, but 1,048,576 of them, far beyond any integer type, so the conversion still
    // fails. There is no blank at which the line could wrap.
    QTest::newRow("one line of 1 MB") << QString(1 << 20, u'7');
    // This text is high instead of wide: almost nothing to draw, but 20,000 line breaks.
    QTest::newRow("20,000 empty lines") << QString(20000, u'\n');
    QTest::newRow("one line of words") << QStringLiteral("sieben ").repeated(2000);
    // Characters of two UTF-16 units all through, in both alignments: wherever the
    // box cuts, it cuts next to one (elidedInTheMiddle's rows test each end of the cut).
    QTest::newRow("emojis") << u"\U0001F600"_qs.repeated(20000);
    QTest::newRow("a letter, then emojis") << u"x"_qs + u"\U0001F600"_qs.repeated(20000);
}

// The sentence's start and end stay in view, the box and its OK button on the screen,
// also with the details open; the whole text is in the details.
void TestErrorBox::longTextStaysOnTheScreen()
{
    QFETCH(QString, entry);

    const SeenMessageBox box = runAndDismissMessageBox(fw::guarded([&] { fw::strToInt(entry); }));
    QVERIFY(box.seen);
    QCOMPARE(box.wholeText, u'\'' + entry + notAnInteger);
    QCOMPARE(box.detailedText, box.wholeText);
    QVERIFY(box.shownText.startsWith(u'\''));
    QVERIFY2(box.shownText.endsWith(notAnInteger), qPrintable(box.shownText.right(80)));
    // No entry contains the mark itself, so finding it proves that the text was shortened.
    QVERIFY(box.shownText.contains(u'…'));
    QVERIFY(box.shownText.isValidUtf16());
    QVERIFY(box.labelShowsAll);
    // The details button is not one of the standard buttons, so OK is still the only one listed.
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY2(box.available.contains(box.frame), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(box.frame.x()).arg(box.frame.y()).arg(box.frame.width()).arg(box.frame.height())));
    QVERIFY(box.available.contains(box.okButton));
    QVERIFY2(box.available.contains(box.frameWithDetails), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(box.frameWithDetails.x()).arg(box.frameWithDetails.y()).arg(box.frameWithDetails.width()).arg(box.frameWithDetails.height())));
}

// A message that wraps onto a few lines still fits the screen: shown whole, as the
// box always showed it, with no details.
void TestErrorBox::wrappedMessageIsShownWhole()
{
    const QString entry = QStringLiteral("zwei und zwanzig Uhr und noch ein paar Worte mehr, als in eine Zeile passen");
    const SeenMessageBox box = runAndDismissMessageBox(fw::guarded([&] { fw::strToInt(entry); }));
    QVERIFY(box.seen);
    QCOMPARE(box.shownText, u'\'' + entry + notAnInteger);
    QCOMPARE(box.detailedText, QString());
    QVERIFY(box.labelShowsAll);
    QVERIFY(box.available.contains(box.frame));
    // Guards the test's own premise: in a font so narrow that the sentence fits on one line, the
    // checks above would say nothing about wrapping.
    QVERIFY2(box.label.height() >= 2 * QFontMetrics(QApplication::font()).lineSpacing(), "the message did not wrap");
}

void TestErrorBox::sentenceReadsLeftToRight_data()
{
    QTest::addColumn<QString>("entry");

    QTest::newRow("Latin") << "abc";
    QTest::newRow("Hebrew letter") << u"\u05D0"_qs;
    QTest::newRow("Arabic word") << u"\u0633\u0628\u0639\u0629"_qs;
    // A comma has no direction of its own and takes it from its surroundings, so after Hebrew
    // letters it could pull the closing quote over to the wrong side.
    QTest::newRow("Hebrew, then a comma") << u"\u05D0\u05D1,"_qs;
    // The override has no closing character in the entry, so unless it is contained it also turns
    // round the rest of the sentence.
    QTest::newRow("right-to-left override left open") << u"\u202Eabc"_qs;
}

// Seen in the label as drawn: the quote that opens the sentence stands at its left
// end (ink high up), the full stop that ends it at its right end (ink low down).
void TestErrorBox::sentenceReadsLeftToRight()
{
    QFETCH(QString, entry);

    const SeenMessageBox box = runAndDismissMessageBox(fw::guarded([&] { fw::strToInt(entry); }));
    QVERIFY(box.seen);
    const QList<Ink> glyphs = inkFromLeftToRight(box.label);
    // An empty or barely drawn label would make the comparisons of first and last glyph
    // meaningless.
    QVERIFY(glyphs.size() > 10);
    int top = INT_MAX;
    int bottom = -1;
    for (const Ink &glyph : glyphs) {
        top = std::min(top, glyph.top);
        bottom = std::max(bottom, glyph.bottom);
    }
    // Half the height of all the ink, with y growing downwards. If the ink reaches from 4 to 20,
    // the middle is 12: a quote from 4 to 9 ends above it, a full stop from 18 to 20 begins below
    // it. A sentence set from right to left has the low stop first and fails.
    const int middle = (top + bottom) / 2;
    QVERIFY2(glyphs.first().bottom < middle, "no quote at the left end");
    QVERIFY2(glyphs.last().top > middle, "no full stop at the right end");
}

// Hidden, the details are no stop: Tab alternates the two buttons, as in Qt's own box.
// Shown, they are the stop after the buttons, and Tab goes on from them.
void TestErrorBox::detailsAreATabStopOnceShown()
{
    onOpenBox(longEntry, [](QMessageBox &box) {
        auto *details = box.findChild<QPlainTextEdit *>();
        QVERIFY(details);
        QAbstractButton *showDetails = detailsButton(box);
        QVERIFY(showDetails);
        QCOMPARE(tabStops(box), (QList<QWidget *>{box.button(QMessageBox::Ok), showDetails}));

        showDetails->click();
        QVERIFY(details->isVisible());
        QCOMPARE(tabStops(box), (QList<QWidget *>{box.button(QMessageBox::Ok), showDetails, details}));
    });
}

// The caret starts at the text's start, Down and Up move it by a line, and nothing
// the keys do changes the text.
void TestErrorBox::detailsAreReadLineByLine()
{
    onOpenBox(longEntry, [](QMessageBox &box) {
        detailsButton(box)->click();
        auto *details = box.findChild<QPlainTextEdit *>();
        details->setFocus();
        QVERIFY(details->hasFocus());
        QVERIFY(details->isReadOnly());
        QVERIFY(details->textInteractionFlags() & Qt::TextSelectableByKeyboard);
        QAccessibleInterface *text = QAccessible::queryAccessibleInterface(details);
        QCOMPARE(text->text(QAccessible::Name), QStringLiteral("Details"));
        QVERIFY(text->state().readOnly);
        QVERIFY(text->state().focused);
        const QString whole = details->toPlainText();

        QCOMPARE(details->textCursor().position(), 0);
        press(Qt::Key_Down);
        QCOMPARE(details->textCursor().blockNumber(), 1);
        QCOMPARE(details->textCursor().positionInBlock(), 0);
        press(Qt::Key_Down);
        QCOMPARE(details->textCursor().blockNumber(), 2);
        press(Qt::Key_Up);
        QCOMPARE(details->textCursor().blockNumber(), 1);
        press(Qt::Key_End);
        QCOMPARE(details->textCursor().position(), whole.indexOf(u'\n', whole.indexOf(u'\n') + 1));

        for (const int key : {int(Qt::Key_X), int(Qt::Key_Backspace), int(Qt::Key_Delete), int(Qt::Key_Space)})
            press(key);
        QCOMPARE(details->toPlainText(), whole);
        QVERIFY(box.isVisible());
    });
}

void TestErrorBox::keysThatCloseTheBoxCloseItFromTheDetails_data()
{
    QTest::addColumn<int>("key");

    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

// The details take no key that closes the box anywhere else.
void TestErrorBox::keysThatCloseTheBoxCloseItFromTheDetails()
{
    QFETCH(int, key);
    onOpenBox(longEntry, [&](QMessageBox &box) {
        detailsButton(box)->click();
        box.findChild<QPlainTextEdit *>()->setFocus();
        press(key);
        QVERIFY(!box.isVisible());
    });
}

// An entry of digits too long for a line is broken where the line ends; the words of
// the sentence after it are never broken. Entries of 100 to 159 digits move those
// words along a whole line, so that each of them meets a line's end.
void TestErrorBox::detailsBreakOnlyWordsLongerThanALine()
{
    for (int digits = 100; digits < 160; ++digits) {
        const QString entry(digits, u'7');
        onOpenBox(fw::guarded([&] { fw::strToInt(entry); }), [&](QMessageBox &box) {
            detailsButton(box)->click();
            auto *details = box.findChild<QPlainTextEdit *>();
            QVERIFY(details && details->isVisible());
            const QTextBlock block = details->document()->firstBlock();
            details->document()->documentLayout()->blockBoundingRect(block); // lays the block out
            const QTextLayout *layout = block.layout();
            const QString text = block.text();
            QVERIFY2(layout->lineCount() > 2, "the entry was not broken");
            for (int i = 1; i < layout->lineCount(); ++i) {
                const int start = layout->lineAt(i).textStart();
                const bool insideTheWord = start <= digits + 1; // the entry in its quotes
                QVERIFY2(insideTheWord || text[start - 1] == u' ',
                         qPrintable(QStringLiteral("%1 digits: a line starts with \"%2\"").arg(digits).arg(text.mid(start))));
            }
        });
    }
}

void TestErrorBox::wordWrapFor_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("mode");

    const auto words = [](int length, int count) { return (QString(length, u'7') + u' ').repeated(count); };
    QTest::newRow("a short message") << QStringLiteral("'abc' ist kein gültiger Integerwert.")
                                     << int(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTest::newRow("a megabyte of short words") << words(9, 100000) << int(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Any text may hold one word of 10,100 characters; the squares of longer words
    // must stay within 200 for each character (words of 190 and 215 in 20 MB).
    QTest::newRow("a word of 10,100") << QString(10100, u'7') << int(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTest::newRow("a word of 10,101") << QString(10101, u'7') << int(QTextOption::WrapAnywhere);
    QTest::newRow("words of 190") << words(190, 100000) << int(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTest::newRow("words of 215") << words(215, 100000) << int(QTextOption::WrapAnywhere);
    QTest::newRow("a word of a megabyte") << QString(1000000, u'7') << int(QTextOption::WrapAnywhere);
    // Spaces that bind the words beside them do not end a word.
    QTest::newRow("words of 201 bound by no-break spaces")
        << (QString(201, u'7') + QChar(0x00A0)).repeated(50000) << int(QTextOption::WrapAnywhere);
    QTest::newRow("words of 201 between ideographic spaces")
        << (QString(201, u'7') + QChar(0x3000)).repeated(50000) << int(QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void TestErrorBox::wordWrapFor()
{
    QFETCH(QString, text);
    QFETCH(int, mode);
    QCOMPARE(int(fw::wordWrapFor(text)), mode);
}

void TestErrorBox::detailsAreCopied_data()
{
    QTest::addColumn<QString>("entry");

    QTest::newRow("lines") << linesOfText(40000);
    QTest::newRow("one line of 100,000 characters") << QString(100000, u'7');
    QTest::newRow("one word of a megabyte") << QString(1000000, u'7');
    QTest::newRow("a megabyte of words") << QStringLiteral("Wort ").repeated(200000);
}

// Ctrl+A and Ctrl+C in the details put the whole text on the clipboard, not what
// the box shows of it.
void TestErrorBox::detailsAreCopied()
{
    QFETCH(QString, entry);
    QApplication::clipboard()->clear();

    QString whole;
    onOpenBox(fw::guarded([&] { fw::strToInt(entry); }), [&](QMessageBox &box) {
        detailsButton(box)->setFocus();
        press(Qt::Key_Space);
        whole = box.findChild<fw::DetailsView *>()->text();
        press(Qt::Key_Tab);
        QVERIFY(qobject_cast<QPlainTextEdit *>(QApplication::focusWidget()));
        press(Qt::Key_A, Qt::ControlModifier);
        press(Qt::Key_C, Qt::ControlModifier);
    });
    QCOMPARE(whole, u'\'' + entry + notAnInteger);
    QCOMPARE(QApplication::clipboard()->text(), whole);
}

void TestErrorBox::hugeMessageShowsAndCopiesWhole_data()
{
    QTest::addColumn<QString>("entry");

    constexpr qsizetype tenMillion = 10'000'000;
    QTest::newRow("10 M characters on one line") << QStringLiteral("12a").repeated(tenMillion / 3);
    QTest::newRow("10 M characters, a blank every 50")
        << (QStringLiteral("12a").repeated(16) + QStringLiteral("12 ")).repeated(tenMillion / 51);
}

// A pasted text of megabytes: the box shows, drawn whole, its details open, are read
// by keyboard to their end and copied whole, while the memory the box takes grows by
// a few times the message's own size (two bytes a character) at most: it holds the
// text twice (its own with the full stop, shared with the view, and the view's document).
void TestErrorBox::hugeMessageShowsAndCopiesWhole()
{
    QFETCH(QString, entry);
    QApplication::clipboard()->clear();
    const QString expected = u'\'' + entry + notAnInteger;
    QString message;
    try {
        fw::strToInt(entry);
    } catch (const fw::Error &error) {
        message = error.message();
    }
    QCOMPARE(fw::withFullStop(message), expected);

    PeakMemory memory;
    qint64 growth = 0;
    QString detailedText;
    memory.start();
    onOpenBox([&] { fw::showErrorBox(message); }, [&](QMessageBox &box) {
        box.grab();
        detailsButton(box)->click();
        auto *details = box.findChild<QPlainTextEdit *>();
        QVERIFY(details && details->isVisible());
        box.grab();
        details->setFocus();
        press(Qt::Key_Down);
        press(Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(details->textCursor().atEnd(), true);
        press(Qt::Key_Up);
        press(Qt::Key_A, Qt::ControlModifier);
        press(Qt::Key_C, Qt::ControlModifier);
        growth = memory.growth();
        detailedText = box.findChild<fw::DetailsView *>()->text();
    });
    QVERIFY(QApplication::clipboard()->text() == expected);
    QVERIFY(detailedText == expected);
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer keeps freed memory and shadows it: no bound holds there");
#endif
    const qint64 textSize = 2 * expected.size();
    QVERIFY2(growth <= 5 * textSize,
             qPrintable(QStringLiteral("%1 MB for a text of %2 MB").arg(growth >> 20).arg(textSize >> 20)));
}

QTEST_MAIN(TestErrorBox)
#include "tst_errorbox.moc"
