#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// Started where it cannot show its window, the program says so in one German line
// and ends with status 1: no abort, no core file, no advice to reinstall.
class TestE2EStartup : public QObject
{
    Q_OBJECT

private slots:
    void withoutADesktop_data();
    void withoutADesktop();
    void sixteenBitDisplayShowsTheWindow();
    void shortOfMemory_data();
    void shortOfMemory();
};

namespace {

QString program()
{
    return qEnvironmentVariable("KESTALUHR_PROGRAM");
}

// Returns the wrapped command as one list, the executable first, so callers start it with first()
// and mid(1) just like the bare program.
QStringList onOwnXServer(int depth, const QStringList &command)
{
    return QStringList{"xvfb-run", "--auto-servernum",
                       QStringLiteral("--server-args=-screen 0 640x480x%1 -nolisten tcp").arg(depth)}
        + command;
}

} // namespace

void TestE2EStartup::withoutADesktop_data()
{
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<QStringList>("environment"); // set after every display variable is removed
    QTest::addColumn<QString>("said");

    const QString noDesktop = QStringLiteral("Kestaler Uhr braucht eine grafische Oberfläche und findet keine: ");
    const QStringList alone{program()};
    // Unset and empty are separate cases with separate messages.
    QTest::newRow("no DISPLAY") << alone << QStringList{} << noDesktop + "DISPLAY ist nicht gesetzt.";
    QTest::newRow("empty DISPLAY") << alone << QStringList{"DISPLAY="} << noDesktop + "DISPLAY ist leer.";
    QTest::newRow("DISPLAY with no server") << alone << QStringList{"DISPLAY=:4711"}
                                            << noDesktop + "die Anzeige DISPLAY=:4711 lässt sich nicht öffnen.";
    // Wayland, asked for or chosen by the toolkit itself in a Wayland session.
    QTest::newRow("Wayland asked for, no WAYLAND_DISPLAY") << alone << QStringList{"QT_QPA_PLATFORM=wayland"}
                                                           << noDesktop + "WAYLAND_DISPLAY ist nicht gesetzt.";
    QTest::newRow("Wayland asked for, no compositor")
        << alone << QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=kestaluhr-tot"}
        << noDesktop + "die Anzeige WAYLAND_DISPLAY=kestaluhr-tot lässt sich nicht öffnen.";
    // No platform is forced here, so the message must name both failed ways, Wayland first and
    // then X.
    QTest::newRow("Wayland session, no compositor, no X server")
        << alone << QStringList{"XDG_SESSION_TYPE=wayland", "WAYLAND_DISPLAY=kestaluhr-tot"}
        << noDesktop + "die Anzeige WAYLAND_DISPLAY=kestaluhr-tot lässt sich nicht öffnen; DISPLAY ist nicht gesetzt.";
    // xvfb-run sets DISPLAY to the number it picks.
    QTest::newRow("8-bit display") << onOwnXServer(8, {program()}) << QStringList{}
                                   << "Kestaler Uhr braucht eine grafische Oberfläche mit mindestens 16 Bit Farbtiefe; "
                                      "die Anzeige DISPLAY=:* hat nur 8 Bit.";
}

void TestE2EStartup::withoutADesktop()
{
    QFETCH(QStringList, command);
    QFETCH(QStringList, environment);
    QFETCH(QString, said);

    QTemporaryDir workingDirectory; // where a core file would land
    QProcess process;
    process.setWorkingDirectory(workingDirectory.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The test may itself run on a desktop; an inherited variable would lead the program to a
    // working display.
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        env.remove(QString::fromLatin1(variable));
    // Splits at the first equals sign: "DISPLAY=:4711" sets ":4711", and "DISPLAY=" sets an empty
    // value rather than none.
    for (const QString &pair : environment)
        env.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
    process.setProcessEnvironment(env);
    process.start(command.first(), command.mid(1));
    // A program that opened its window and stayed would fail here after 30 seconds.
    QVERIFY(process.waitForFinished(30000));

    // An abort of the program started directly shows as a crash exit. Under xvfb-run, a shell
    // script, it would show as a status above 128, which the next check catches.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    // One newline, at the very end, means exactly one line; empty output fails too.
    QVERIFY2(errors.endsWith(u'\n') && errors.count(u'\n') == 1, qPrintable(errors));
    // escape() turns the asterisk of the 8-bit row into \*, which then becomes "one or more
    // digits", so DISPLAY=:* matches :99. All else must match literally, over the whole line.
    const QRegularExpression expected(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(said).replace(QStringLiteral("\\*"), QStringLiteral("[0-9]+"))));
    QVERIFY2(expected.match(errors.trimmed()).hasMatch(), qPrintable(errors));
    // Without its first letter the word is found in either case, "Reinstall" or "reinstall".
    QVERIFY(!errors.contains(QStringLiteral("einstall")));
    QCOMPARE(QDir(workingDirectory.path()).entryList(QDir::Files), QStringList());
}

// The other side of the colour boundary: 16 bits per pixel are enough.
void TestE2EStartup::sixteenBitDisplayShowsTheWindow()
{
    // sh -c takes the argument after the script as $0, here the program's path. The program runs
    // in the background while xdotool waits up to 20 seconds for a visible window with exactly
    // this title; only then is "shown" printed. The program is then killed and waited for, so it
    // does not outlive the script.
    const QString script = QStringLiteral(
        "\"$0\" & pid=$!; "
        "timeout 20 xdotool search --sync --onlyvisible --name '^Kestaler Uhr$' >/dev/null && echo shown; "
        "kill $pid; wait $pid 2>/dev/null; exit 0");
    QProcess process;
    const QStringList command = onOwnXServer(16, {"sh", "-c", script, program()});
    process.start(command.first(), command.mid(1));
    // Longer than the script's own 20 seconds, so a missing window shows as missing output below,
    // not as a timeout here.
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()).trimmed(), QStringLiteral("shown"));
    QCOMPARE(QString::fromUtf8(process.readAllStandardError()), QString());
}

// Address space limited with ulimit -v, in KiB. At 90 MB the toolkit cannot start the
// thread that reads the X server's events (and would wait for them forever); with
// more than twice that the window shows.
void TestE2EStartup::shortOfMemory_data()
{
    QTest::addColumn<int>("kibibytes");
    QTest::addColumn<QString>("said"); // empty: the window shows

    QTest::newRow("90 MB") << 90000 << QStringLiteral("Kestaler Uhr kann nicht starten: nicht genügend Arbeitsspeicher.");
    QTest::newRow("250 MB") << 250000 << QString();
}

void TestE2EStartup::shortOfMemory()
{
    QFETCH(int, kibibytes);
    QFETCH(QString, said);
    if (qEnvironmentVariableIsSet("KESTALUHR_SANITIZED"))
        QSKIP("AddressSanitizer reserves far more address space than any such limit");

    // Shown: the window appears within 20 s and the program is ended then.
    const QString script = QStringLiteral(
        "ulimit -v %1; \"$0\" & pid=$!; "
        "if timeout 20 xdotool search --sync --onlyvisible --name '^Kestaler Uhr$' >/dev/null; then "
        "echo shown; kill $pid; wait $pid 2>/dev/null; exit 0; fi; wait $pid; echo \"status $?\"").arg(kibibytes);
    QTemporaryDir workingDirectory; // where a core file would land
    QProcess process;
    process.setWorkingDirectory(workingDirectory.path());
    const QStringList command = onOwnXServer(24, {"sh", "-c", script, program()});
    process.start(command.first(), command.mid(1));
    QVERIFY(process.waitForFinished(60000));
    const QString output = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    if (said.isEmpty()) {
        QCOMPARE(output, QStringLiteral("shown"));
        QCOMPARE(errors, QString());
    } else {
        QCOMPARE(output, QStringLiteral("status 1"));
        QCOMPARE(errors, said + u'\n');
    }
    QCOMPARE(QDir(workingDirectory.path()).entryList(QDir::Files), QStringList());
}

QTEST_MAIN(TestE2EStartup)
#include "tst_e2estartup.moc"
