#include "graphicaldesktop.h"

#include <QGuiApplication>
#include <QList>
#include <QRegularExpression>
#include <QScreen>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace desk {
namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
QList<HeldMessage> heldMessages;
QString theProgramName;

[[noreturn]] void endWith(const QString &line)
{
    std::fputs(qPrintable(line + u'\n'), stderr);
    std::fflush(stderr);
    std::_Exit(1); // no abort: nothing is wrong with the program, and no core file helps
}

// Qt only warns when it cannot start a thread, and goes on without it: without the one
// that reads the X server's events the program waits for them forever. Where memory
// is that short, nothing else would start either. The X connection runs out of memory
// too, and Qt exits after saying so in English.
bool saysMemoryIsShort(const QString &text)
{
    return text.startsWith(QLatin1String("QThread::start: Thread creation error"))
        || text.startsWith(QLatin1String("The X11 connection broke: Out of memory"));
}

void holdOrEnd(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (saysMemoryIsShort(text))
        endForLackOfMemory();
    if (type == QtFatalMsg)
        endWith(QStringLiteral("%1 braucht eine grafische Oberfläche und findet keine: %2.")
                    .arg(theProgramName, triedDisplay()));
    heldMessages.append({type, QByteArray(context.category ? context.category : ""), text});
}

// Once connected, some of the toolkit's threads are still to start (the accessibility
// bus's among them).
void passOnOrEnd(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (saysMemoryIsShort(text))
        endForLackOfMemory();
    previousHandler(type, context, text);
}

// The platforms the toolkit tried and could not start, in the order it tried them,
// as its own messages name them. Which it tries depends on more than QT_QPA_PLATFORM:
// a Wayland session makes it try Wayland first and X11 after.
QStringList failedPlatforms()
{
    static const QRegularExpression notLoaded(QStringLiteral("Could not load the Qt platform plugin \"([^\"]+)\""));
    QStringList platforms;
    for (const HeldMessage &message : std::as_const(heldMessages))
        if (const QRegularExpressionMatch match = notLoaded.match(message.text); match.hasMatch())
            platforms.append(match.captured(1));
    if (platforms.isEmpty()) { // it said nothing of them: the one asked for, else its default
        const QString asked = qEnvironmentVariable("QT_QPA_PLATFORM").section(u';', 0, 0);
        platforms.append(asked.isEmpty() ? QStringLiteral("xcb") : asked);
    }
    return platforms;
}

QString displayName()
{
    return QStringLiteral("DISPLAY=") + qEnvironmentVariable("DISPLAY");
}

// Why one platform found no display, in words for the user.
QString whyNot(const QString &platform)
{
    const bool wayland = platform.startsWith(QLatin1String("wayland"));
    if (!wayland && platform != QLatin1String("xcb"))
        return QStringLiteral("die Plattform %1 lässt sich nicht starten").arg(platform);
    const QString variable = wayland ? QStringLiteral("WAYLAND_DISPLAY") : QStringLiteral("DISPLAY");
    if (!qEnvironmentVariableIsSet(qPrintable(variable)))
        return QStringLiteral("%1 ist nicht gesetzt").arg(variable);
    if (qEnvironmentVariableIsEmpty(qPrintable(variable)))
        return QStringLiteral("%1 ist leer").arg(variable);
    return QStringLiteral("die Anzeige %1=%2 lässt sich nicht öffnen").arg(variable, qEnvironmentVariable(qPrintable(variable)));
}

} // namespace

void endForLackOfMemory()
{
    endWith(QStringLiteral("%1 kann nicht starten: nicht genügend Arbeitsspeicher.").arg(theProgramName));
}

DesktopRequired::DesktopRequired(const QString &programName)
{
    theProgramName = programName;
    previousHandler = qInstallMessageHandler(holdOrEnd);
}

DesktopRequired::~DesktopRequired()
{
    connected();
}

void DesktopRequired::connected()
{
    if (!m_waiting)
        return;
    m_waiting = false;
    qInstallMessageHandler(passOnOrEnd);
    for (const HeldMessage &message : std::as_const(heldMessages)) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    heldMessages.clear();
}

QString triedDisplay()
{
    QStringList reasons;
    for (const QString &platform : failedPlatforms())
        if (const QString reason = whyNot(platform); !reasons.contains(reason))
            reasons.append(reason);
    return reasons.join(QStringLiteral("; "));
}

void requireColourDisplay(const QString &programName)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (QGuiApplication::platformName() == QLatin1String("xcb") && screen && screen->depth() < 16)
        endWith(QStringLiteral("%1 braucht eine grafische Oberfläche mit mindestens 16 Bit Farbtiefe; "
                               "die Anzeige %2 hat nur %3 Bit.")
                    .arg(programName, displayName())
                    .arg(screen->depth()));
}

} // namespace desk
