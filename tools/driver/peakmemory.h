#pragma once

#include <QtGlobal>

// How much more memory a process has held at its peak since start() than it held
// then, from Linux's peak resident size (VmHWM), which start() resets.
class PeakMemory
{
public:
    void start();
    qint64 growth() const; // bytes

private:
    qint64 m_resident = 0;
};
