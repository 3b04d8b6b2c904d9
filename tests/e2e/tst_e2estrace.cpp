#include "x11driver.h"

#include "formplaces.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

// The program writes no file and opens no network socket: a whole session under
// strace, every file and network call it makes checked afterwards.
class TestE2EStrace : public QObject
{
    Q_OBJECT

private slots:
    void writesNoFileAndOpensNoNetworkSocket();
    void readsNoXlibLocaleFile();
};

// One line per call, as strace wrote them (none if it wrote no log).
static QStringList tracedCalls(const QString &log)
{
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(file.readAll()).split(u'\n');
}

void TestE2EStrace::writesNoFileAndOpensNoNetworkSocket()
{
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("strace.log"));
    // No session bus here: pointing D-Bus at nothing keeps libdbus from trying to
    // start one for the toolkit's accessibility bridge, which would not be our doing.
    // LeakSanitizer cannot run under ptrace; the other end-to-end tests check for leaks.
    Program program({"strace", "-f", "-qq", "-e", "trace=%file,%network", "-o", log},
                    {"DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent", "ASAN_OPTIONS=detect_leaks=0"});
    QVERIFY(program.start());
    program.focus();
    program.key(QStringLiteral("alt+b"));
    program.clickAt(hourEntryPoint);
    program.type(QStringLiteral("13"));
    program.clickAt(minuteEntryPoint);
    program.type(QStringLiteral("x"));
    program.clickAt(showButtonPoint);
    QVERIFY(program.closeErrorBox());
    program.focus();
    program.key(QStringLiteral("alt+s"));
    QThread::msleep(600);
    program.key(QStringLiteral("alt+a"));
    QThread::msleep(1300);
    program.key(QStringLiteral("alt+p"));
    QCOMPARE(program.exitCode(), 0);

    const QStringList calls = tracedCalls(log);
    QVERIFY(calls.size() > 100);

    const QRegularExpression failed(QStringLiteral("= -1 E[A-Z]+"));
    const QRegularExpression writingOpen(QStringLiteral("open(at)?\\(.*\"([^\"]*)\".*O_(WRONLY|RDWR|CREAT|TRUNC)"));
    const QRegularExpression changesFiles(QStringLiteral("\\b(creat|mkdir|mkdirat|rename|renameat2?|unlink|unlinkat|link|linkat|symlink|symlinkat|truncate|chmod|fchmodat|mknod|mknodat)\\("));
    const QRegularExpression anySocket(QStringLiteral("\\bsocket\\((AF_[A-Z0-9]+)"));
    const QRegularExpression connection(QStringLiteral("\\bconnect\\(.*sun_path=@?\"([^\"]*)\""));
    int displayConnections = 0;
    for (const QString &call : calls) {
        if (call.contains(failed))
            continue; // a call that changed nothing
        if (const auto m = writingOpen.match(call); m.hasMatch())
            QVERIFY2(m.captured(2) == u"/dev/null", qPrintable(call));
        QVERIFY2(!call.contains(changesFiles), qPrintable(call));
        if (const auto m = anySocket.match(call); m.hasMatch())
            QVERIFY2(m.captured(1) == u"AF_UNIX", qPrintable(call));
        if (call.contains(QStringLiteral("connect("))) {
            const auto m = connection.match(call);
            QVERIFY2(m.hasMatch() && m.captured(1).startsWith(QStringLiteral("/tmp/.X11-unix/X")), qPrintable(call));
            ++displayConnections;
        }
    }
    QCOMPARE(displayConnections, 1);
}

// The window's titles are Latin-1, which the program converts for WM_NAME itself
// (desktop/latin1windowtitles.cpp): Xlib's locale database, which Xlib reads for its
// first conversion, stays unread in a UTF-8 locale.
void TestE2EStrace::readsNoXlibLocaleFile()
{
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("strace.log"));
    Program program({"strace", "-f", "-qq", "-e", "trace=open,openat", "-o", log},
                    {"DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent", "ASAN_OPTIONS=detect_leaks=0", "LANG=C.UTF-8",
                     "LC_ALL="});
    QVERIFY(program.start());
    program.focus();
    program.key(QStringLiteral("alt+p"));
    QCOMPARE(program.exitCode(), 0);

    const QStringList calls = tracedCalls(log);
    QVERIFY(calls.size() > 100);
    for (const QString &call : calls)
        QVERIFY2(!call.contains(QStringLiteral("/X11/locale/")), qPrintable(call));
}

QTEST_MAIN(TestE2EStrace)
#include "tst_e2estrace.moc"
