#include "x11driver.h"

#include "face.h"
#include "formplaces.h"

#include <QTest>
#include <QThread>
#include <QTime>

#include <algorithm>

// Long runs of the real program: the simulation and the live clock ticking, and a
// stream of bad entries each answered with the error box. Resident memory must stay
// flat and nothing may be written to stderr. make test runs a short version;
// make soak sets KESTALUHR_SOAK_SECONDS=600 and KESTALUHR_SOAK_ERRORS=500.
class TestE2ESoak : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void modesRunFlat_data();
    void modesRunFlat();
    void repeatedConversionErrors();

private:
    int seconds = 10;
    int errors = 40;
};

// Memory may settle during the first seconds; after that it must not grow. Under
// AddressSanitizer freed memory waits in quarantine, so there only behaviour counts.
static constexpr double allowedGrowthMiB = 1.0;
static const bool sanitized = qEnvironmentVariableIsSet("KESTALUHR_SANITIZED");

void TestE2ESoak::initTestCase()
{
    if (qEnvironmentVariableIsSet("KESTALUHR_SOAK_SECONDS"))
        seconds = qEnvironmentVariableIntValue("KESTALUHR_SOAK_SECONDS");
    if (qEnvironmentVariableIsSet("KESTALUHR_SOAK_ERRORS"))
        errors = qEnvironmentVariableIntValue("KESTALUHR_SOAK_ERRORS");
}

void TestE2ESoak::modesRunFlat_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("simulation") << "alt+s";
    QTest::newRow("live clock") << "alt+a";
}

void TestE2ESoak::modesRunFlat()
{
    QFETCH(QString, command);

    Program program;
    QVERIFY(program.start());
    program.focus();
    program.key(command);
    QThread::sleep(std::min(seconds / 5, 30));
    const double settled = program.residentMiB();
    double highest = settled;
    // Every second the simulation shows another minute; the live clock shows the local time.
    const bool simulation = command == u"alt+s";
    QString lampsBefore = paintedLamps(program.shot(), program.clientTop());
    int samples = 0, good = 0;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < seconds * 1000) {
        QThread::msleep(1000);
        highest = std::max(highest, program.residentMiB());
        const QTime before = QTime::currentTime();
        const QString lamps = paintedLamps(program.shot(), program.clientTop());
        const QTime after = QTime::currentTime();
        const auto showsTime = [&](QTime t) { return lamps.mid(2) == face(t.hour(), t.minute(), 0).mid(2); };
        ++samples;
        // A tick shows the second in which it read the clock, up to a second ago.
        good += simulation ? lamps != lampsBefore : showsTime(before.addMSecs(-1100)) || showsTime(after);
        lampsBefore = lamps;
    }
    qInfo("%s: resident %.2f MiB after settling, at most %.2f MiB over %d s", qPrintable(command), settled, highest, seconds);
    QVERIFY2(sanitized || highest - settled < allowedGrowthMiB, qPrintable(QString::number(highest - settled)));
    QVERIFY2(good >= samples - 1, qPrintable(QStringLiteral("%1 of %2 samples as expected").arg(good).arg(samples)));

    program.key(QStringLiteral("alt+p"));
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(program.errors(), QString());
}

void TestE2ESoak::repeatedConversionErrors()
{
    Program program;
    QVERIFY(program.start());
    program.focus();
    program.key(QStringLiteral("alt+b"));
    program.clickAt(hourEntryPoint);
    program.type(QStringLiteral("abc"));

    double settled = 0, highest = 0;
    for (int i = 0; i < errors; ++i) {
        program.clickAt(showButtonPoint);
        QVERIFY2(program.closeErrorBox(), qPrintable(QStringLiteral("box %1").arg(i)));
        if (i == errors / 10)
            settled = highest = program.residentMiB();
        else if (i > errors / 10)
            highest = std::max(highest, program.residentMiB());
    }
    qInfo("%d error boxes: resident %.2f MiB after settling, at most %.2f MiB", errors, settled, highest);
    QVERIFY2(sanitized || highest - settled < allowedGrowthMiB, qPrintable(QString::number(highest - settled)));

    // The window works on: a good example after all those errors.
    program.clickAt(hourEntryPoint);
    program.key(QStringLiteral("ctrl+a BackSpace"));
    program.type(QStringLiteral("13"));
    program.clickAt(minuteEntryPoint);
    program.type(QStringLiteral("17"));
    program.clickAt(showButtonPoint);
    QTRY_COMPARE(paintedLamps(program.shot(), program.clientTop()), QStringLiteral("Y YY.. YYY. YYR........ YY.."));

    program.focus();
    program.key(QStringLiteral("alt+p"));
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(program.errors(), QString());
}

QTEST_MAIN(TestE2ESoak)
#include "tst_e2esoak.moc"
