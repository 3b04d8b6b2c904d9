#pragma once

#include <QObject>

class QDBusMessage;
class QProcess;

namespace desk {

// Whether the desktop's user has asked for high contrast, from the desktop's settings
// portal on the session bus: its own key (org.freedesktop.appearance contrast = 1,
// which KDE's and newer portals answer) or GNOME's (org.gnome.desktop.a11y.interface
// high-contrast, which GNOME's portal passes on), either one asking. The portal tells
// of changes as they happen. On GNOME without a portal, GNOME's own setting is read
// and followed through its gsettings tool, as long as this lives. Without any answer nobody has asked.
class ContrastPreference : public QObject
{
    Q_OBJECT

public:
    explicit ContrastPreference(QObject *parent = nullptr);
    ~ContrastPreference() override;

    bool high() const { return m_appearanceHigh || m_gnomeHigh; }

signals:
    void changed(bool high);

private slots:
    void settingChanged(const QDBusMessage &message);

private:
    void readPortal();
    void readKey(const QString &group, const QString &key);
    void take(const QString &group, const QString &key, const QVariant &value);
    void followGnomeSetting();

    bool m_appearanceHigh = false;
    bool m_gnomeHigh = false;
    bool m_portalAnswered = false;
    QProcess *m_gnomeMonitor = nullptr;
};

} // namespace desk
