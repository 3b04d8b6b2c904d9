/*
 * Checks the conversion between text and 32-bit integers in both directions, without a window.
 * Tables of hand-picked texts fix what is accepted and rejected, and further tests fix the wording
 * of the error, its shortened form in what() and its treatment of right-to-left text. A randomised
 * test then runs a second, regex-based parser beside the real one and demands the same answer for
 * every generated text. Both answers are brought to an optional first, so that a rejection can be
 * compared like a value.
 */
#include "error.h"
#include "integerconversion.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>

#include <optional>
#include <random>

// The accepted syntax restated as plainly as possible, to check the real parser against.
static std::optional<qint32> referenceParse(const QString &text)
{
    // Both patterns must match the text from end to end, so a trailing blank or newline rejects
    // it. Only spaces may lead, and a sign has no place before a hex prefix.
    static const QRegularExpression hex(QRegularExpression::anchoredPattern(QStringLiteral(" *(?:\\$|x|X|0x|0X)([0-9A-Fa-f]+)")));
    static const QRegularExpression dec(QRegularExpression::anchoredPattern(QStringLiteral(" *([+-]?)([0-9]+)")));
    // Keeps the last digit, so "000" becomes "0" and not an empty string. With the zeros gone, the
    // number of digits limits the value, and the length checks below can rely on it.
    const auto withoutLeadingZeros = [](QString digits) {
        while (digits.size() > 1 && digits.front() == u'0')
            digits.remove(0, 1);
        return digits;
    };
    if (const auto m = hex.match(text); m.hasMatch()) {
        const QString digits = withoutLeadingZeros(m.captured(1));
        // Eight hex digits are exactly 32 bits, so toUInt cannot overflow after this check.
        if (digits.size() > 8)
            return std::nullopt;
        // The digits give the bit pattern, not a magnitude: FFFFFFFF is read as 4294967295 and
        // becomes -1, and 80000000 becomes -2147483648.
        return qint32(digits.toUInt(nullptr, 16));
    }
    if (const auto m = dec.match(text); m.hasMatch()) {
        const QString digits = withoutLeadingZeros(m.captured(2));
        // Ten digits always fit a qint64. Without this check toLongLong would fail on a longer
        // number and return 0, which would then pass the range check as a valid result.
        if (digits.size() > 10)
            return std::nullopt;
        // The sign is applied in 64 bits, before the range check, because 2147483648 is out of
        // range by itself but valid with a minus.
        const qint64 value = (m.captured(1) == u"-" ? -1 : 1) * digits.toLongLong();
        if (value < -2147483648LL || value > 2147483647LL)
            return std::nullopt;
        return qint32(value);
    }
    return std::nullopt;
}

// Turns a rejection into an empty optional, but only if the message is exactly the expected one;
// an error with another message is thrown on and fails the test. The text must be one that the
// message names unchanged, so right-to-left letters, which get isolates around them, don't belong
// here.
static std::optional<qint32> parseOrNothing(const QString &text)
{
    try {
        return fw::strToInt(text);
    } catch (const fw::Error &error) {
        if (error.message() != QStringLiteral("'%1' ist kein gültiger Integerwert").arg(text))
            throw;
        return std::nullopt;
    }
}

// Qt Test calls each slot ending in _data first and then runs the test of the same name once per
// row. QFETCH finds a column by its name and type, so the two must agree.
class TestIntegerConversion : public QObject
{
    Q_OBJECT

private slots:
    void accepted_data();
    void accepted();
    void rejected_data();
    void rejected();
    void errorNamesTheWholeText();
    void errorOfALongTextTellsItsStartToStandardReaders_data();
    void errorOfALongTextTellsItsStartToStandardReaders();
    void errorSetsARightToLeftTextApart_data();
    void errorSetsARightToLeftTextApart();
    void matchesTheReference();
    void formatsDecimal_data();
    void formatsDecimal();
};

void TestIntegerConversion::accepted_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");

    QTest::newRow("digits") << "17" << 17;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("a leading blank") << " 7" << 7;
    QTest::newRow("leading blanks") << "   7" << 7;
    QTest::newRow("plus sign") << "+12" << 12;
    QTest::newRow("minus sign") << "-3" << -3;
    QTest::newRow("minus zero") << "-0" << 0;
    QTest::newRow("leading zeros") << "007" << 7;
    QTest::newRow("long run of zeros") << QString(200, u'0') + "42" << 42;
    QTest::newRow("blanks then sign") << "  -5" << -5;
    QTest::newRow("largest") << "2147483647" << 2147483647;
    // The literal needs 64 bits before its minus is applied; the cast brings it back to int, the
    // type of the column.
    QTest::newRow("smallest") << "-2147483648" << int(-2147483648LL);
    QTest::newRow("largest with zeros") << "0002147483647" << 2147483647;
    QTest::newRow("dollar hex") << "$17" << 23;
    QTest::newRow("x hex") << "x17" << 23;
    QTest::newRow("X hex") << "X17" << 23;
    QTest::newRow("0x hex") << "0x17" << 23;
    QTest::newRow("0X hex") << "0X17" << 23;
    QTest::newRow("hex letters either case") << "$aBcDeF" << 0xABCDEF;
    QTest::newRow("hex after blanks") << "  $1f" << 31;
    QTest::newRow("hex all ones is -1") << "$FFFFFFFF" << -1;
    QTest::newRow("hex sign bit is smallest") << "$80000000" << int(-2147483648LL);
    QTest::newRow("hex largest positive") << "0x7FFFFFFF" << 2147483647;
    QTest::newRow("hex long zeros") << "$" + QString(100, u'0') + "FFFFFFFF" << -1;
}

void TestIntegerConversion::accepted()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(fw::strToInt(text), value);
}

void TestIntegerConversion::rejected_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << "";
    QTest::newRow("blanks only") << "   ";
    QTest::newRow("trailing blank") << "7 ";
    QTest::newRow("tab before") << "\t7";
    QTest::newRow("blank after sign") << "- 7";
    QTest::newRow("blank inside") << "1 2";
    QTest::newRow("sign alone") << "-";
    QTest::newRow("two signs") << "+-1";
    QTest::newRow("prefix alone") << "$";
    QTest::newRow("0x alone") << "0x";
    QTest::newRow("sign before prefix") << "-$17";
    QTest::newRow("plus before 0x") << "+0x1";
    QTest::newRow("blank after prefix") << "$ 1";
    QTest::newRow("double prefix") << "0x$1";
    // Only a single zero belongs to the prefix, though any number of zeros may lead the digits.
    QTest::newRow("zeros before x") << "00x1";
    QTest::newRow("non-hex letter after prefix") << "$1G";
    QTest::newRow("hex letters without prefix") << "1F";
    QTest::newRow("h suffix") << "17h";
    QTest::newRow("decimal point") << "1.5";
    QTest::newRow("comma") << "1,5";
    QTest::newRow("one past largest") << "2147483648";
    QTest::newRow("one past smallest") << "-2147483649";
    QTest::newRow("far too large") << "99999999999999999999999";
    QTest::newRow("hex one past FFFFFFFF") << "$100000000";
    QTest::newRow("letters") << "abc";
    QTest::newRow("markup") << "<b>x</b>";
    QTest::newRow("newline after digits") << "7\n";
    // This row and the next hold characters that Unicode counts as decimal digits, so a parser
    // that asked QChar::isDigit would let them through.
    QTest::newRow("arabic-indic digit") << QString::fromUtf8("\u0663");
    QTest::newRow("fullwidth digit") << QString::fromUtf8("\uFF17");
    QTest::newRow("superscript two") << QString::fromUtf8("\u00B2");
    // The escape takes exactly four hex digits, so this is a no-break space followed by a 7.
    QTest::newRow("no-break space before") << QString::fromUtf8("\u00A07");
    QTest::newRow("fullwidth hex letter") << QString::fromUtf8("$\uFF21");
    QTest::newRow("umlaut") << QString::fromUtf8("7\u00FC");
}

void TestIntegerConversion::rejected()
{
    QFETCH(QString, text);
    QVERIFY_THROWS_EXCEPTION(fw::Error, fw::strToInt(text));
}

void TestIntegerConversion::errorNamesTheWholeText()
{
    // The %1 within the text must come out as it stands: filling the message in a second time
    // would replace it. The leading blanks must survive too.
    const QString text = QStringLiteral("  12 %1 \u00FC");
    try {
        fw::strToInt(text);
        QFAIL("no error");
    } catch (const fw::Error &error) {
        QCOMPARE(error.message(), QStringLiteral("'  12 %1 \u00FC' ist kein gültiger Integerwert"));
        QCOMPARE(QString::fromUtf8(error.what()), error.message());
    }
}

// A standard exception's text names a long message only in part, and says so; the
// message itself is whole.
void TestIntegerConversion::errorOfALongTextTellsItsStartToStandardReaders_data()
{
    QTest::addColumn<qsizetype>("length"); // of the message
    QTest::addColumn<bool>("cut");
    // The limit itself is still told whole; one character more is the shortest message that is
    // cut.
    QTest::newRow("as long as told whole") << fw::Error::whatDiagnosticLength << false;
    QTest::newRow("one longer") << fw::Error::whatDiagnosticLength + 1 << true;
    QTest::newRow("ten million") << qsizetype(10'000'000) << true;
}

void TestIntegerConversion::errorOfALongTextTellsItsStartToStandardReaders()
{
    QFETCH(qsizetype, length);
    QFETCH(bool, cut);
    const QString message(length, u'7');
    const fw::Error error(message);
    QVERIFY(error.message() == message);
    const QString what = QString::fromUtf8(error.what());
    if (!cut) {
        QCOMPARE(what, message);
        return;
    }
    // The number told is the length of the whole message, not of the part left out.
    QCOMPARE(what, message.left(fw::Error::whatDiagnosticLength) + QStringLiteral("… (%1 characters in all)").arg(length));
}

void TestIntegerConversion::errorSetsARightToLeftTextApart_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("named"); // as the message names it

    // U+2068 opens an isolate of the text's own direction, U+2069 closes it.
    QTest::newRow("Latin") << "abc" << "abc";
    // A digit of Arabic script alone gets no isolate; the letters in the next rows do.
    QTest::newRow("Arabic-Indic digit") << u"\u0663"_qs << u"\u0663"_qs;
    QTest::newRow("Hebrew letter") << u"\u05D0"_qs << u"\u2068\u05D0\u2069"_qs;
    QTest::newRow("Arabic, then Latin") << u"\u0628 ab"_qs << u"\u2068\u0628 ab\u2069"_qs;
    // An isolate ends with its line, so each line needs its own pair. The empty line gets none,
    // while the b gets one although it is Latin.
    QTest::newRow("each line apart") << u"\u05D0\n\nb"_qs << u"\u2068\u05D0\u2069\n\n\u2068b\u2069"_qs;
    // Closing the isolate also ends the override inside it, so the rest of the message keeps its
    // order.
    QTest::newRow("override left open") << u"\u202Eabc"_qs << u"\u2068\u202Eabc\u2069"_qs;
    QTest::newRow("isolate left open") << u"a\u2067b"_qs << u"\u2068a\u2067b\u2069"_qs;
}

void TestIntegerConversion::errorSetsARightToLeftTextApart()
{
    QFETCH(QString, text);
    QFETCH(QString, named);
    try {
        fw::strToInt(text);
        QFAIL("no error");
    } catch (const fw::Error &error) {
        QCOMPARE(error.message(), QStringLiteral("'%1' ist kein gültiger Integerwert").arg(named));
    }
}

// Texts built from the grammar's own pieces, so that most are near-misses of valid entries.
void TestIntegerConversion::matchesTheReference()
{
    // The blank and the zero are listed twice to be drawn twice as often.
    const QStringList pieces = {
        " ", " ", "+", "-", "$", "x", "X", "0x", "0X", "0", "0", "000", "1", "2", "7", "9",
        "a", "F", "f", "g", "2147483647", "2147483648", "FFFFFFFF", "80000000", "\t", ".", ",",
        QString::fromUtf8("\u0663"), QString::fromUtf8("\u00FC"),
    };
    // The fixed seed repeats the same texts on every run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 random(4711);
    std::uniform_int_distribution<qsizetype> pickPiece(0, pieces.size() - 1);
    // A length of 0 is allowed, so the empty text is tried as well.
    std::uniform_int_distribution<int> length(0, 6);

    // make soak raises the count to a hundred million.
    const qint64 inputs = qEnvironmentVariableIsSet("KESTALUHR_CONVERSION_INPUTS")
        ? qEnvironmentVariable("KESTALUHR_CONVERSION_INPUTS").toLongLong()
        : 1'000'000;
    QElapsedTimer clock;
    clock.start();
    qint64 accepted = 0;
    for (qint64 i = 0; i < inputs; ++i) {
        QString text;
        // The length is drawn once per text, in the loop's initialiser.
        for (int n = length(random); n > 0; --n)
            text += pieces[pickPiece(random)];
        const auto expected = referenceParse(text);
        const auto actual = parseOrNothing(text);
        // Two empty optionals are equal and an empty one differs from any value, so a text wrongly
        // rejected is caught even where the reference gives 0.
        if (actual != expected)
            QFAIL(qPrintable(QStringLiteral("'%1': got %2, expected %3")
                                 .arg(text, actual ? QString::number(*actual) : "error",
                                      expected ? QString::number(*expected) : "error")));
        accepted += actual.has_value();
    }
    qInfo("%lld texts in %lld ms, %lld accepted", inputs, clock.elapsed(), accepted);
    // With a million inputs more than 50,000 must be accepted. A count of 0, which is also what an
    // unreadable setting gives, fails here because 0 is not greater than 0.
    QVERIFY(accepted > inputs / 20); // the generator must reach the accepting paths too
}

void TestIntegerConversion::formatsDecimal_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero") << 0 << "0";
    QTest::newRow("positive") << 23 << "23";
    QTest::newRow("negative") << -4 << "-4";
    QTest::newRow("largest") << 2147483647 << "2147483647";
    QTest::newRow("smallest") << int(-2147483648LL) << "-2147483648";
}

void TestIntegerConversion::formatsDecimal()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    QCOMPARE(fw::intToStr(value), text);
    // Reading the formatted text back must give the same value, at both ends of the range too.
    QCOMPARE(fw::strToInt(fw::intToStr(value)), value);
}

// Runs on a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestIntegerConversion)
#include "tst_integerconversion.moc"
