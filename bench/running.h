#pragma once

#include "subject.h"

#include <QProcess>

#include <optional>

// A subject started for one measurement, ended when this goes.
class Running
{
public:
    explicit Running(const Subject &subject);
    ~Running();
    Running(const Running &) = delete;
    Running &operator=(const Running &) = delete;

    // Starts the program and returns the milliseconds until its face was painted.
    std::optional<double> start();
    double peakResidentMiB();
    double cpuMilliseconds();
    void keys(const QString &keys) { sendKeys(m_subject, keys); }

private:
    QString readProc(const QString &file);

    Subject m_subject;
    QProcess m_process;
};
