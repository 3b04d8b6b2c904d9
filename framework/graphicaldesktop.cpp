/*
 * Replaces Qt's message handler while the application connects to its display. Fatal messages end
 * the process with a line about the display tried; others wait in a list until connected()
 * restores the earlier handler and replays them. Handler and list are shared by the whole file, so
 * only one DesktopRequired may live at a time.
 */
#include "graphicaldesktop.h"

#include <QGuiApplication>
#include <QList>
#include <QScreen>

#include <cstdio>
#include <cstdlib>

namespace fw {
namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
QList<HeldMessage> heldMessages;

[[noreturn]] void endWith(const QString &line)
{
    std::fputs(qPrintable(line + u'\n'), stderr);
    std::fflush(stderr);
    std::_Exit(1); // no abort: nothing is wrong with the program, and no core file helps
}

void holdOrEnd(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // endWith() does not return, so Qt never reaches its own abort after a fatal message.
    if (type == QtFatalMsg)
        endWith(QStringLiteral("Kestaler Uhr braucht eine grafische Oberfläche und findet keine: %1.")
                    .arg(triedDisplay()));
    // The context's pointers need not outlive this call, so the category is copied; file, line and
    // function are dropped.
    heldMessages.append({type, QByteArray(context.category ? context.category : ""), text});
}

QLatin1String displayVariable()
{
    // "wayland-egl" selects WAYLAND_DISPLAY; "xcb" or an unset variable selects DISPLAY.
    return QLatin1String(qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("wayland")) ? "WAYLAND_DISPLAY"
                                                                                                        : "DISPLAY");
}

QString displayName()
{
    return displayVariable() + u'=' + qEnvironmentVariable(displayVariable().data());
}

} // namespace

DesktopRequired::DesktopRequired()
{
    previousHandler = qInstallMessageHandler(holdOrEnd);
}

DesktopRequired::~DesktopRequired()
{
    connected();
}

void DesktopRequired::connected()
{
    // The destructor calls this too; after an explicit call it must not restore the handler again.
    if (!m_waiting)
        return;
    m_waiting = false;
    // Restored before the replay: otherwise holdOrEnd() would append to the list while the loop
    // walks it.
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage &message : std::as_const(heldMessages)) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    heldMessages.clear();
}

QString triedDisplay()
{
    const char *variable = displayVariable().data();
    if (!qEnvironmentVariableIsSet(variable))
        return QStringLiteral("%1 ist nicht gesetzt").arg(displayVariable());
    if (qEnvironmentVariableIsEmpty(variable))
        return QStringLiteral("%1 ist leer").arg(displayVariable());
    return QStringLiteral("die Anzeige %1 lässt sich nicht öffnen").arg(displayName());
}

void requireColourDisplay()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // A depth of 15 ends the process, 16 passes; platforms other than xcb are not checked.
    if (QGuiApplication::platformName() == QLatin1String("xcb") && screen && screen->depth() < 16)
        endWith(QStringLiteral("Kestaler Uhr braucht eine grafische Oberfläche mit mindestens 16 Bit Farbtiefe; "
                               "die Anzeige %1 hat nur %2 Bit.")
                    .arg(displayName())
                    .arg(screen->depth()));
}

} // namespace fw
