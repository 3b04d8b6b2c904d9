#pragma once

#include <QString>
#include <QStringList>

// A program the benchmark measures: the clock or the baseline. Both open their
// window at 192,107 with a menu bar over a face whose first lamps stand where the
// clock's do, so the same pixels tell when either has painted.
struct Subject {
    QString program;
    QString title;           // its window's
    QStringList environment; // extra NAME=value pairs
};

// Waits until the subject's window shows; false after the time-out.
bool waitForWindow(const Subject &subject, int timeoutMs);

// Keys sent to the subject's window once it shows, as a user types them.
void sendKeys(const Subject &subject, const QString &keys);
