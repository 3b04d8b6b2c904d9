#include "contrastpreference.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QProcess>

#include <csignal>
#include <sys/prctl.h>

namespace desk {
namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearanceGroup = QStringLiteral("org.freedesktop.appearance");
const QString contrastKey = QStringLiteral("contrast");
const QString gnomeGroup = QStringLiteral("org.gnome.desktop.a11y.interface");
const QString gnomeKey = QStringLiteral("high-contrast");

// The portal's Read wraps the value in one variant more than it says.
QVariant unwrapped(QVariant value)
{
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

// The bus's answer when the name has no owner: a portal that runs answers even a
// setting it does not know.
bool noPortal(const QDBusMessage &reply)
{
    return reply.errorName() == QStringLiteral("org.freedesktop.DBus.Error.NameHasNoOwner")
        || reply.errorName() == QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown");
}

bool onGnome()
{
    return qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':').contains(QStringLiteral("GNOME"), Qt::CaseInsensitive);
}

} // namespace

ContrastPreference::ContrastPreference(QObject *parent)
    : QObject(parent)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    bus.connect(portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"), this,
                SLOT(settingChanged(QDBusMessage)));
    // A portal that starts after the program is asked then.
    auto *watcher = new QDBusServiceWatcher(portalService, bus, QDBusServiceWatcher::WatchForRegistration, this);
    connect(watcher, &QDBusServiceWatcher::serviceRegistered, this, &ContrastPreference::readPortal);
    readPortal();
}

void ContrastPreference::readPortal()
{
    readKey(appearanceGroup, contrastKey);
    readKey(gnomeGroup, gnomeKey);
}

// Asked at once, so that a face shown under high contrast is never first shown
// without; and without starting a portal that the desktop does not run, which answers
// at once that there is none: a clock starts no desktop services.
void ContrastPreference::readKey(const QString &group, const QString &key)
{
    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, QStringLiteral("Read"));
    call << group << key;
    call.setAutoStartService(false);
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 500);
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
        m_portalAnswered = true;
        take(group, key, reply.arguments().first());
    } else if (group == gnomeGroup && !m_portalAnswered && noPortal(reply) && onGnome()) {
        followGnomeSetting();
    }
}

// The group, the key and the value, as the portal sends them (ssv).
void ContrastPreference::settingChanged(const QDBusMessage &message)
{
    const QList<QVariant> arguments = message.arguments();
    if (arguments.size() == 3)
        take(arguments[0].toString(), arguments[1].toString(), arguments[2]);
}

void ContrastPreference::take(const QString &group, const QString &key, const QVariant &value)
{
    const bool wasHigh = high();
    const QVariant plain = unwrapped(value);
    if (group == appearanceGroup && key == contrastKey)
        m_appearanceHigh = plain.toUInt() == 1; // 0 is no preference
    else if (group == gnomeGroup && key == gnomeKey)
        m_gnomeHigh = plain.toBool();
    else
        return;
    if (high() != wasHigh)
        emit changed(high());
}

// GNOME's own tool prints the value, and its monitor a line for each change
// ("high-contrast: true"): the program needs no settings library of its own for a
// desktop that runs no portal.
void ContrastPreference::followGnomeSetting()
{
    if (m_gnomeMonitor)
        return;
    const QStringList setting{gnomeGroup, gnomeKey};
    const auto tool = [this](QProcess *process) {
        process->setStandardErrorFile(QProcess::nullDevice());
        connect(process, &QProcess::readyReadStandardOutput, this, [this, process] {
            while (process->canReadLine()) {
                const QString line = QString::fromUtf8(process->readLine()).trimmed();
                take(gnomeGroup, gnomeKey, line.section(u' ', -1) == QStringLiteral("true"));
            }
        });
    };
    // The monitor first, so that no change falls between the reading and the watching.
    m_gnomeMonitor = new QProcess(this);
    tool(m_gnomeMonitor);
    // A program that is killed runs no destructor: the monitor ends with it all the same.
    m_gnomeMonitor->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_gnomeMonitor->start(QStringLiteral("gsettings"), QStringList{QStringLiteral("monitor")} + setting);
    auto *reading = new QProcess(this);
    tool(reading);
    connect(reading, &QProcess::finished, reading, &QObject::deleteLater);
    reading->start(QStringLiteral("gsettings"), QStringList{QStringLiteral("get")} + setting);
}

ContrastPreference::~ContrastPreference()
{
    if (m_gnomeMonitor) {
        m_gnomeMonitor->kill();
        m_gnomeMonitor->waitForFinished();
    }
}

} // namespace desk
