#include "x11driver.h"

#include "face.h"
#include "formplaces.h"

#include <QTest>
#include <QThread>
#include <QTime>

// One user's session with the real program: real keys and clicks through the X server.
class TestE2ESession : public QObject
{
    Q_OBJECT

private slots:
    void aUsersSession();

private:
    void typeInto(QPoint entry, const QString &text);
    QString lamps() { return paintedLamps(program.shot(), program.clientTop()); }

    Program program;
};

void TestE2ESession::typeInto(QPoint entry, const QString &text)
{
    program.clickAt(entry);
    program.key(QStringLiteral("ctrl+a BackSpace"));
    program.type(text);
}

void TestE2ESession::aUsersSession()
{
    QVERIFY(program.start());
    program.focus();
    const QString silver = QStringLiteral(". .... .... ........... ....");
    QCOMPARE(lamps(), silver);

    // An example, typed and shown with the button.
    program.key(QStringLiteral("alt+b"));
    typeInto(hourEntryPoint, QStringLiteral("13"));
    program.key(QStringLiteral("Tab"));
    program.type(QStringLiteral("17"));
    program.clickAt(showButtonPoint);
    QTRY_COMPARE(lamps(), face(13, 17, 0));
    if (qEnvironmentVariableIsSet("KESTALUHR_SCREENSHOT")) // make screenshot: the picture in the README
        QVERIFY(program.shot().save(qEnvironmentVariable("KESTALUHR_SCREENSHOT")));

    // Enter in an entry presses nothing; Tab goes on from the minutes to the button.
    typeInto(hourEntryPoint, QStringLiteral("7"));
    program.key(QStringLiteral("Tab ctrl+a BackSpace 5 Return"));
    QTest::qWait(300);
    QCOMPARE(lamps(), face(13, 17, 0));
    program.key(QStringLiteral("Tab space"));
    QTRY_COMPARE(lamps(), face(7, 5, 0));

    // A bad entry brings up the error box under the application's title; Enter closes it.
    typeInto(hourEntryPoint, QStringLiteral("abc"));
    program.clickAt(showButtonPoint);
    QVERIFY(program.closeErrorBox());
    QCOMPARE(lamps(), face(7, 5, 0));
    program.focus(); // without a window manager the focus went to the root window

    // The simulation counts from the example on, and hides the input row.
    program.key(QStringLiteral("alt+s"));
    QTRY_VERIFY_WITH_TIMEOUT(lamps() != face(7, 5, 0), 2000);
    const QImage counting = program.shot();
    QCOMPARE(counting.pixelColor(hourEntryPoint + QPoint(0, program.clientTop())), counting.pixelColor(10, 300 + program.clientTop()));
    const QString first = lamps();
    QTest::qWait(450);
    QVERIFY(lamps() != first);

    // The live clock shows the local time (hours and minutes; the seconds lamp blinks).
    // Its last tick may lag the clock by up to one interval, and under load the first
    // tick may come late, so the picture is awaited and either minute accepted.
    program.key(QStringLiteral("alt+a"));
    const auto minutesOf = [](QTime time) { return face(time.hour(), time.minute(), 0).mid(2); };
    QString live;
    const auto showsLocalTime = [&] {
        const QTime before = QTime::currentTime().addMSecs(-1500);
        live = lamps().mid(2);
        return live == minutesOf(before) || live == minutesOf(QTime::currentTime());
    };
    QTRY_VERIFY2_WITH_TIMEOUT(showsLocalTime(), qPrintable(live), 5000);

    program.key(QStringLiteral("alt+p"));
    QCOMPARE(program.exitCode(), 0);
}

QTEST_MAIN(TestE2ESession)
#include "tst_e2esession.moc"
