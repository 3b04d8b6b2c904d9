/*
 * Reads this process's own memory figures from /proc, resetting the peak before taking the
 * baseline that growth() subtracts.
 */
#include "peakmemory.h"

#include <QFile>

namespace {

qint64 statusBytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // The figures are in kB: "VmRSS: 2048 kB" yields 2048 * 1024 = 2097152 bytes.
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').constFirst().toLongLong() * 1024;
    return -1;
}

} // namespace

void PeakMemory::start()
{
    // "5" resets the peak to the resident size now (Documentation/filesystems/proc.rst).
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
    m_resident = statusBytes("VmRSS:");
}

qint64 PeakMemory::growth() const
{
    return statusBytes("VmHWM:") - m_resident;
}
