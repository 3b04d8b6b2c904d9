/*
 * Runs the clipboard owner as a child process and follows it by the lines it prints, one once it
 * holds the clipboard and one for each text passed on.
 */
#include "foreignclipboard.h"

#include <QElapsedTimer>

#include <algorithm>

ForeignClipboard::ForeignClipboard(qint64 bytes, int timeoutMs)
{
    m_process.start(QStringLiteral(KESTALUHR_CLIPBOARD_OWNER), {QString::number(bytes)});
    QElapsedTimer since;
    since.start();
    // Lines already buffered are read first, since waitForReadyRead reports only new data.
    while (m_process.canReadLine()
           || m_process.waitForReadyRead(int(std::max<qint64>(0, timeoutMs - since.elapsed()))))
        if ((m_owned = m_process.readLine().trimmed() == "owned"))
            break;
}

ForeignClipboard::~ForeignClipboard()
{
    m_process.kill();
    m_process.waitForFinished();
}

QString ForeignClipboard::text(qint64 bytes)
{
    QString text(bytes, Qt::Uninitialized);
    for (qint64 i = 0; i < bytes; ++i)
        text[i] = QChar(char16_t(u'a' + i % 26));
    return text;
}

QString ForeignClipboard::handedOver()
{
    if (!m_process.canReadLine())
        m_process.waitForReadyRead(1000);
    // The last line wins and is kept for later calls: "sent 10 bytes at once" leaves "10 bytes at
    // once".
    while (m_process.canReadLine())
        if (const QByteArray line = m_process.readLine().trimmed(); line.startsWith("sent "))
            m_handedOver = QString::fromLatin1(line.mid(5));
    return m_handedOver;
}
