/*
 * Encodes the same texts with desk::encodeTitle and desk::xlibEncodeTitle and requires equal
 * results and equal text properties. Each row names a locale, a list of texts and an encoding
 * style; the locale is set for the whole process before both calls, since Xlib's conversion
 * depends on it. One display connection serves all rows, so an X server must be reachable.
 */
#include <QTest>

// After Qt's headers: Xlib's define names (Bool, None, Status) that Qt's use.
#include "latin1windowtitles.h"

#include <clocale>

// The program's conversion of a window title for WM_NAME gives what Xlib's gives, for
// every text it takes on itself and for every text it leaves to Xlib.
class TestLatin1WindowTitles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void givesWhatXlibGives_data();
    void givesWhatXlibGives();

private:
    Display *m_display = nullptr;
};

void TestLatin1WindowTitles::initTestCase()
{
    // A null name means the display from the environment; the guiless main opens no connection
    // that could be borrowed.
    m_display = XOpenDisplay(nullptr);
    QVERIFY(m_display);
}

void TestLatin1WindowTitles::cleanupTestCase()
{
    if (m_display)
        XCloseDisplay(m_display);
    // The rows leave their last locale set; the empty name goes back to the one the environment
    // asks for.
    std::setlocale(LC_ALL, "");
}

void TestLatin1WindowTitles::givesWhatXlibGives_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QList<QByteArray>>("texts");
    QTest::addColumn<int>("style");

    const QByteArray utf8Locale("C.UTF-8");
    const auto one = [&](const char *name, const QByteArray &text) {
        QTest::newRow(name) << utf8Locale << QList<QByteArray>{text} << int(XStdICCTextStyle);
    };
    one("the window's title", "Kestaler Uhr");
    // The literals are split after an escape because \x takes every hex digit that follows:
    // "\x9Cber" would swallow the b and the e.
    one("umlauts and sharp s", "\xC3\x9C" "ber die Kestaler Uhr: Gr\xC3\xB6\xC3\x9F" "e");
    one("empty", "");
    one("U+0001, the first character", "A\x01" "B");
    one("U+007F, the last single byte", "A\x7F" "B");
    // C2 80 decodes to (2 << 6) | 0 = 0x80 and C3 BF to (3 << 6) | 0x3F = 0xFF, so the lead bytes
    // C2 and C3 cover Latin-1's upper half; C4 80 is already 0x100.
    one("U+0080, the first of two bytes", "A\xC2\x80" "B");
    one("U+00FF, the last in Latin-1", "A\xC3\xBF" "B");
    one("U+0100, the first beyond Latin-1", "A\xC4\x80" "B");
    one("an en dash", "Kestaler Uhr \xE2\x80\x93 Fehler");
    one("a character beyond the BMP", "A\xF0\x9F\x95\x90" "B");
    // Decoded without a range check, C1 81 would give (1 << 6) | 1 = 0x41, a plain A, though UTF-8
    // forbids this longer form.
    one("an overlong encoding", "A\xC1\x81" "B");
    one("a byte that is not UTF-8", "A\xFF" "B");
    one("a sequence cut short", "A\xC3");
    QTest::newRow("two texts") << utf8Locale << QList<QByteArray>{"Kestaler", "Uhr"} << int(XStdICCTextStyle);
    QTest::newRow("UTF-8 asked for") << utf8Locale << QList<QByteArray>{"\xC3\x9C" "ber"} << int(XUTF8StringStyle);
    QTest::newRow("STRING asked for") << utf8Locale << QList<QByteArray>{"\xC3\x9C" "ber"} << int(XStringStyle);
    QTest::newRow("C locale") << QByteArray("C") << QList<QByteArray>{"\xC3\x9C" "ber"} << int(XStdICCTextStyle);
    QTest::newRow("C locale, ASCII") << QByteArray("C") << QList<QByteArray>{"Kestaler Uhr"} << int(XStdICCTextStyle);
}

void TestLatin1WindowTitles::givesWhatXlibGives()
{
    QFETCH(QByteArray, locale);
    QFETCH(QList<QByteArray>, texts);
    QFETCH(int, style);
    // setlocale returns null for a locale the system lacks, so the row fails here instead of
    // comparing under the wrong one.
    QVERIFY(std::setlocale(LC_ALL, locale.constData()));

    QList<char *> list;
    // The list only points into texts, which must stay alive and unchanged until both calls are
    // done.
    for (QByteArray &text : texts)
        list.append(text.data());
    const auto encodingStyle = XICCEncodingStyle(style);
    // Zeroed, so that a call that fills nothing in leaves a null value and no items, which the
    // copies and the XFree checks below can take.
    XTextProperty own{};
    XTextProperty xlibs{};
    const int ownResult = desk::encodeTitle(m_display, list.data(), int(list.size()), encodingStyle, &own);
    const int xlibsResult = desk::xlibEncodeTitle(m_display, list.data(), int(list.size()), encodingStyle, &xlibs);
    // The bytes are copied and Xlib's buffers freed before the first QCOMPARE, because a failing
    // one returns from the function at once.
    const QByteArray ownValue(reinterpret_cast<const char *>(own.value), int(own.nitems));
    const QByteArray xlibsValue(reinterpret_cast<const char *>(xlibs.value), int(xlibs.nitems));
    if (own.value)
        XFree(own.value);
    if (xlibs.value)
        XFree(xlibs.value);

    QCOMPARE(ownResult, xlibsResult);
    QCOMPARE(own.encoding, xlibs.encoding);
    QCOMPARE(own.format, xlibs.format);
    QCOMPARE(own.nitems, xlibs.nitems);
    QCOMPARE(ownValue, xlibsValue);
}

QTEST_GUILESS_MAIN(TestLatin1WindowTitles)
#include "tst_latin1windowtitles.moc"
