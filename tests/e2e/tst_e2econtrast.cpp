#include "x11driver.h"

#include "colourvision.h"
#include "face.h"
#include "formplaces.h"
#include "lamppicture.h"
#include "lampplaces.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <csignal>

// The clock on a desktop that asks for high contrast, in the tests' own X server and
// session bus: Debian's settings portal with its GTK backend, reading GNOME's setting
// from a GSettings key file of the test's own; a stand-in for newer portals that know
// the appearance group's contrast key; and GNOME's setting read directly where no
// portal runs. High contrast off, on at start, and switched at run time both ways; the
// contrast of every lit lamp against every unlit one is computed from the screenshot
// for normal vision and the three dichromacies. Under high contrast the window and an
// error box are black on white.
class TestE2EContrast : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void faceAsTheDesktopAsks_data();
    void faceAsTheDesktopAsks();
    void cleanupTestCase();

public:
    enum class Portal { Debian, StandIn, None };
    Q_ENUM(Portal)

private:
    QStringList environment() const; // of the bus, the portal, the settings tool and the program
    bool startBus();
    bool startPortal(Portal which, bool high);
    void ask(Portal which, bool high);
    bool portalAnswers();
    int gnomeMonitorsOfThisCase() const;
    // The face at 15:47:00 in the palette, with every lit lamp against every unlit one
    // measured; its worst contrasts are kept for the table.
    void verifyFace(const Program &program, const QImage &shot, const LampPalette &palette, bool high);

    std::unique_ptr<QTemporaryDir> home;
    QProcess bus;
    std::unique_ptr<QProcess> portalProcess; // a fresh one for each case
    QString busAddress;
    // The worst contrast of lit against unlit seen, by palette, lit state and vision.
    std::map<QString, std::map<Vision, double>> worst;
};

namespace {

const QString gnomeGroup = QStringLiteral("org.gnome.desktop.a11y.interface");

void stop(QProcess &process)
{
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
    }
}

QColor mostCommonColour(const QImage &image)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    const auto most = std::max_element(counts.begin(), counts.end(), [](auto a, auto b) { return a.second < b.second; });
    return most == counts.end() ? QColor() : QColor(most->first);
}

QColor darkest(const QImage &image)
{
    QRgb darkest = qRgb(255, 255, 255);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < qGray(darkest))
                darkest = image.pixel(x, y);
    return QColor(darkest);
}

} // namespace

void TestE2EContrast::init()
{
    home = std::make_unique<QTemporaryDir>();
    QVERIFY(home->isValid());
    QVERIFY(startBus());
}

void TestE2EContrast::cleanup()
{
    if (portalProcess)
        stop(*portalProcess);
    portalProcess.reset();
    stop(bus); // the portal's own helpers end with their bus
    busAddress.clear();
}

QStringList TestE2EContrast::environment() const
{
    return {"XDG_CONFIG_HOME=" + home->path(), "GSETTINGS_BACKEND=keyfile", "DBUS_SESSION_BUS_ADDRESS=" + busAddress};
}

bool TestE2EContrast::startBus()
{
    // Services the bus starts get its environment: the portal's backend reads the key file.
    bus.setProcessEnvironment(environmentWith(environment() + QStringList{"XDG_CURRENT_DESKTOP=GNOME"}));
    bus.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address=1"});
    if (!bus.waitForStarted() || !bus.waitForReadyRead(10000))
        return false;
    busAddress = QString::fromUtf8(bus.readLine()).trimmed();
    return !busAddress.isEmpty();
}

// GNOME's setting as GNOME's own tool writes it.
void TestE2EContrast::ask(Portal which, bool high)
{
    if (which == Portal::StandIn) {
        portalProcess->write(high ? "contrast 1\n" : "contrast 0\n");
        return;
    }
    QProcess gsettings;
    gsettings.setProcessEnvironment(environmentWith(environment()));
    gsettings.start(QStringLiteral("gsettings"), {"set", gnomeGroup, "high-contrast", high ? "true" : "false"});
    QVERIFY(gsettings.waitForFinished());
    QCOMPARE(gsettings.exitCode(), 0);
}

bool TestE2EContrast::portalAnswers()
{
    QDBusConnection connection = QDBusConnection::connectToBus(busAddress, busAddress);
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.portal.Desktop"),
                                                       QStringLiteral("/org/freedesktop/portal/desktop"),
                                                       QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("Read"));
    call << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme");
    call.setAutoStartService(false);
    const QDBusMessage reply = connection.call(call, QDBus::Block, 2000);
    // Either key unknown or known: the portal is there.
    return reply.type() == QDBusMessage::ReplyMessage
        || reply.errorName() == QStringLiteral("org.freedesktop.portal.Error.NotFound");
}

bool TestE2EContrast::startPortal(Portal which, bool high)
{
    if (which == Portal::None)
        return true;
    portalProcess = std::make_unique<QProcess>();
    QProcess &process = *portalProcess;
    process.setProcessEnvironment(environmentWith(environment() + QStringList{"XDG_CURRENT_DESKTOP=GNOME"}));
    if (which == Portal::Debian) {
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        process.start(QStringLiteral("/usr/libexec/xdg-desktop-portal"), {});
    } else {
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral(KESTALUHR_STAND_IN_PORTAL), {high ? "1" : "0"});
        if (!process.waitForReadyRead(10000) || !process.readLine().startsWith("ready"))
            return false;
    }
    for (int i = 0; i < 100 && !portalAnswers(); ++i)
        QTest::qWait(50);
    return portalAnswers();
}

void TestE2EContrast::verifyFace(const Program &program, const QImage &shot, const LampPalette &palette, bool high)
{
    const int top = program.clientTop();
    QCOMPARE(paintedLamps(shot, top, 1, palette), face(15, 47, 0));
    const QString expected = face(15, 47, 0).remove(u' ');
    QList<QColor> lit, quarter, unlit;
    for (int i = 0; i < int(lampCentres().size()); ++i) {
        const QColor colour = shot.pixelColor(lampCentres()[i] + QPoint(0, top));
        (expected[i] == u'.' ? unlit : expected[i] == u'R' ? quarter : lit).append(colour);
    }
    const QString name = high ? QStringLiteral("high contrast") : QStringLiteral("the clock's own");
    for (const Vision vision : visions) {
        for (const auto &[kind, litLamps] : {std::pair{QStringLiteral("lit"), lit}, std::pair{QStringLiteral("lit quarter"), quarter}}) {
            double least = 21;
            for (const QColor &on : litLamps) {
                for (const QColor &off : unlit) {
                    least = std::min(least, contrastRatio(on, off, vision));
                    if (high) {
                        QVERIFY2(contrastRatio(on, off, vision) >= 3.0,
                                 qPrintable(QStringLiteral("%1 %2 against off, %3: %4").arg(kind, on.name(), visionName(vision)).arg(contrastRatio(on, off, vision))));
                        QVERIFY2(relativeLuminance(on, vision) >= relativeLuminance(off, vision), qPrintable(visionName(vision)));
                    }
                }
            }
            worst[name + u'|' + kind][vision] = least;
        }
    }
    // Each lamp's outline stands out from the window beside it (ShH41's left edge).
    const QColor outline = shot.pixelColor(40, 92 + top), beside = shot.pixelColor(39, 92 + top);
    for (const Vision vision : visions)
        QVERIFY2(contrastRatio(outline, beside, vision) >= 3.0, qPrintable(visionName(vision)));
}

void TestE2EContrast::faceAsTheDesktopAsks_data()
{
    QTest::addColumn<Portal>("portal");
    QTest::addColumn<bool>("highAtStart");

    QTest::newRow("Debian's portal, GNOME's setting off at start") << Portal::Debian << false;
    QTest::newRow("Debian's portal, GNOME's setting on at start") << Portal::Debian << true;
    QTest::newRow("a newer portal's contrast key off at start") << Portal::StandIn << false;
    QTest::newRow("a newer portal's contrast key on at start") << Portal::StandIn << true;
    QTest::newRow("GNOME without a portal, its setting on at start") << Portal::None << true;
    QTest::newRow("GNOME without a portal, its setting off at start") << Portal::None << false;
}

// Started as the desktop asks, then switched twice, each change showing within a second.
void TestE2EContrast::faceAsTheDesktopAsks()
{
    QFETCH(Portal, portal);
    QFETCH(bool, highAtStart);

    if (portal != Portal::StandIn)
        ask(portal, highAtStart);
    QVERIFY(startPortal(portal, highAtStart));
    const auto paletteOf = [](bool high) { return high ? highContrastLampPalette : clockLampPalette; };
    QStringList programEnvironment = environment();
    if (portal == Portal::None)
        programEnvironment << QStringLiteral("XDG_CURRENT_DESKTOP=GNOME");
    Program program(Launch{.environment = programEnvironment, .unlit = toQColor(paletteOf(highAtStart).off)});
    QVERIFY(program.start());
    // The controls' colours where nothing is drawn over them: the window, the menu bar
    // right of its commands.
    const QPoint window(10, 350), menuBar(365, -10);
    const QImage atStart = program.shot();
    const auto controls = [&](const QImage &shot) {
        return QList<QColor>{shot.pixelColor(window + QPoint(0, program.clientTop())),
                             shot.pixelColor(menuBar + QPoint(0, program.clientTop()))};
    };
    const QList<QColor> white{Qt::white, Qt::white};
    if (highAtStart)
        QCOMPARE(controls(atStart), white);
    else
        QVERIFY(controls(atStart) != white);

    program.focus();
    program.key(QStringLiteral("alt+b"));
    program.type(QStringLiteral("15"));
    program.key(QStringLiteral("Tab"));
    program.type(QStringLiteral("47"));
    program.key(QStringLiteral("Tab space"));
    QTRY_COMPARE(paintedLamps(program.shot(), program.clientTop(), 1, paletteOf(highAtStart)), face(15, 47, 0));
    const QList<QColor> ownControls = highAtStart ? QList<QColor>{} : controls(program.shot());
    bool high = highAtStart;
    for (int change = 0; change < 3; ++change) {
        verifyFace(program, program.shot(), paletteOf(high), high);
        if (QTest::currentTestFailed())
            return;
        if (change == 2)
            break;
        high = !high;
        ask(portal, high);
        QTRY_COMPARE_WITH_TIMEOUT(paintedLamps(program.shot(), program.clientTop(), 1, paletteOf(high)), face(15, 47, 0), 1000);
        if (high)
            QTRY_COMPARE_WITH_TIMEOUT(controls(program.shot()), white, 1000);
        else if (!ownControls.isEmpty())
            QTRY_COMPARE_WITH_TIMEOUT(controls(program.shot()), ownControls, 1000);
    }
    if (high) { // an error box raised now is black on white too
        program.clickAt(hourEntryPoint);
        program.key(QStringLiteral("ctrl+a"));
        program.type(QStringLiteral("x"));
        program.clickAt(showButtonPoint);
        const QString box = waitForWindow(QStringLiteral("pkestaluhr"));
        QVERIFY(!box.isEmpty());
        QTRY_COMPARE(mostCommonColour(screenshot(box)), QColor(Qt::white));
        QVERIFY(darkest(screenshot(box)) == QColor(Qt::black)); // its text
        QVERIFY(program.closeErrorBox());
        program.focus(); // with no window manager the keyboard went to the screen
    }
    // Without a portal the program follows GNOME's setting through a helper of its own,
    // which ends with it, also when the program is killed and runs no destructor.
    const bool killed = portal == Portal::None && highAtStart;
    QCOMPARE(gnomeMonitorsOfThisCase(), portal == Portal::None ? 1 : 0);
    if (killed) {
        ::kill(pid_t(program.processId()), SIGKILL);
    } else {
        program.key(QStringLiteral("alt+p"));
        QCOMPARE(program.exitCode(), 0);
    }
    QTRY_COMPARE(gnomeMonitorsOfThisCase(), 0);
}

// The monitors of GNOME's setting that run in this case's settings.
int TestE2EContrast::gnomeMonitorsOfThisCase() const
{
    const QByteArray mark = "XDG_CONFIG_HOME=" + home->path().toUtf8();
    int found = 0;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile command(QStringLiteral("/proc/%1/cmdline").arg(entry)), environ(QStringLiteral("/proc/%1/environ").arg(entry));
        if (!command.open(QIODevice::ReadOnly) || !environ.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> arguments = command.readAll().split('\0');
        found += arguments.size() > 1 && arguments[0].endsWith("gsettings") && arguments[1] == "monitor"
              && environ.readAll().split('\0').contains(mark);
    }
    return found;
}

// What the lamps measured, for the documentation.
void TestE2EContrast::cleanupTestCase()
{
    QString table = QStringLiteral("| colours | lit lamp | normal vision | protanopia | deuteranopia | tritanopia |\n|---|---|---|---|---|---|\n");
    for (const auto &[name, byVision] : worst) {
        table += QStringLiteral("| %1 | %2 |").arg(name.section(u'|', 0, 0), name.section(u'|', 1));
        for (const Vision vision : visions)
            table += QStringLiteral(" %1 : 1 |").arg(byVision.at(vision), 0, 'f', 2);
        table += u'\n';
    }
    qInfo().noquote() << "The least contrast of a lit lamp against an unlit one, from the screenshots:\n" + table;
}

QTEST_MAIN(TestE2EContrast)
#include "tst_e2econtrast.moc"
