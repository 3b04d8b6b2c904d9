#pragma once

#include <QProcess>
#include <QString>

// A text of some bytes on the X clipboard, held by another process as by the program a
// user copied it from (kestaluhr-clipboardowner: lower-case letters a to z over and
// over, handed over in parts beyond 256 KiB), until this goes.
class ForeignClipboard
{
public:
    explicit ForeignClipboard(qint64 bytes, int timeoutMs = 60000);
    ~ForeignClipboard();
    ForeignClipboard(const ForeignClipboard &) = delete;
    ForeignClipboard &operator=(const ForeignClipboard &) = delete;

    // The text the owner holds, as it hands it over.
    static QString text(qint64 bytes);

    bool owned() const { return m_owned; }
    // How the last text was handed over in full ("... bytes in ... parts"), waiting for
    // it a moment; empty if it was not.
    QString handedOver();

private:
    QProcess m_process;
    bool m_owned = false;
    QString m_handedOver;
};
