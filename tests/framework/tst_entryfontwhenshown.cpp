#include "entryfontwhenshown.h"

#include <QLineEdit>
#include <QTest>

// An entry whose font changed while it was hidden shows its text, its cursor and its
// size exactly as an entry that had that font all along, however the changes, the text
// and the showing came; its font() is the new one at once.
class TestEntryFontWhenShown : public QObject
{
    Q_OBJECT

private slots:
    void showsAsIfItHadTheFontAllAlong_data();
    void showsAsIfItHadTheFontAllAlong();
};

namespace {

QFont fontOf(int pixelSize)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    return font;
}

// A window with the entry under test and, beside it, one that has its final font and
// text from the start; both at the form's size, in the same window, so that they are
// drawn alike.
struct Window {
    QWidget window;
    QLineEdit *entry = new QLineEdit(&window);
    QLineEdit *reference = new QLineEdit(&window);

    Window()
    {
        window.resize(120, 60);
        entry->setGeometry(10, 10, 41, 32);
        reference->setGeometry(60, 10, 41, 32);
        // Neither takes the focus, which would draw the one that has it otherwise.
        entry->setFocusPolicy(Qt::NoFocus);
        reference->setFocusPolicy(Qt::NoFocus);
    }
    [[nodiscard]] bool shown()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
};

enum class Step { HideEntry, ShowEntry, ShowWindow, HideWindow, Font11, Font19, Font24, Text };

} // namespace

void TestEntryFontWhenShown::showsAsIfItHadTheFontAllAlong_data()
{
    QTest::addColumn<QList<Step>>("steps"); // on a window with its entry, neither shown
    QTest::addColumn<int>("pixelSize"); // the font the entry ends with

    using enum Step;
    QTest::newRow("hidden entry, new font, shown") << QList{HideEntry, ShowWindow, Font19, ShowEntry} << 19;
    QTest::newRow("entry of a window not shown yet") << QList{Font19, ShowWindow} << 19;
    QTest::newRow("hidden entry, new font, text, shown") << QList{HideEntry, Font19, Text, ShowWindow, ShowEntry} << 19;
    QTest::newRow("hidden entry, two fonts, shown") << QList{HideEntry, Font24, Font19, ShowWindow, ShowEntry} << 19;
    QTest::newRow("hidden entry, its font back, shown") << QList{HideEntry, Font19, Font11, ShowWindow, ShowEntry} << 11;
    QTest::newRow("shown entry, new font") << QList{ShowWindow, Text, Font19} << 19;
    QTest::newRow("shown, hidden, new font, shown again")
        << QList{ShowWindow, Font24, HideEntry, Font19, ShowEntry} << 19;
    QTest::newRow("window hidden, new font, shown again") << QList{ShowWindow, Text, HideWindow, Font19, ShowWindow} << 19;
}

void TestEntryFontWhenShown::showsAsIfItHadTheFontAllAlong()
{
    QFETCH(QList<Step>, steps);
    QFETCH(int, pixelSize);
    const QString text = QStringLiteral("12");

    Window held;
    held.entry->setFont(fontOf(11));
    new fw::EntryFontWhenShown(held.entry);
    for (const Step step : steps) {
        switch (step) {
        case Step::HideEntry: held.entry->hide(); break;
        case Step::ShowEntry: held.entry->show(); break;
        case Step::ShowWindow: QVERIFY(held.shown()); break;
        case Step::HideWindow: held.window.hide(); break;
        case Step::Font11: held.entry->setFont(fontOf(11)); break;
        case Step::Font19: held.entry->setFont(fontOf(19)); break;
        case Step::Font24: held.entry->setFont(fontOf(24)); break;
        case Step::Text: held.entry->setText(text); break;
        }
    }
    QCOMPARE(held.entry->font().pixelSize(), pixelSize);
    if (held.entry->text().isEmpty())
        held.entry->setText(text);
    held.entry->setCursorPosition(1);
    held.reference->setFont(fontOf(pixelSize));
    held.reference->setText(text);
    held.reference->setCursorPosition(1);

    QVERIFY(held.entry->isVisible());
    QCOMPARE(held.entry->grab().toImage(), held.reference->grab().toImage());
    // Where the cursor stands, as an input method asks; the entry places it as it paints.
    QCOMPARE(held.entry->inputMethodQuery(Qt::ImCursorRectangle).toRect(),
             held.reference->inputMethodQuery(Qt::ImCursorRectangle).toRect());
    QCOMPARE(held.entry->sizeHint(), held.reference->sizeHint());
}

QTEST_MAIN(TestEntryFontWhenShown)
#include "tst_entryfontwhenshown.moc"
