#pragma once

#include "faceplace.h"

#include <QColor>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <optional>

// The title of the clock's main window.
inline const QString clockTitle = QStringLiteral(KESTALUHR_PROGRAM_NAME);

// The system's environment with extra NAME=value pairs.
QProcessEnvironment environmentWith(const QStringList &pairs);

// What to run: by default the clock that KESTALUHR_PROGRAM names.
struct Launch {
    QString file = qEnvironmentVariable("KESTALUHR_PROGRAM");
    QString title = clockTitle; // its main window's
    QStringList environment {}; // extra NAME=value pairs
    QStringList wrapper {};     // a command to run it under (strace, say), the program's path last
    int scale = 1;              // the device pixels per pixel it paints at
    QColor unlit = faceSilver;  // the colour its lamps start in, off
};

// The running program, driven from outside through the X server: xdotool for input,
// screenshots of its window for what it shows. Killed when this goes.
class Program
{
public:
    explicit Program(Launch launch = {});
    Program(const QStringList &wrapper, const QStringList &environment = {}, int scale = 1);
    ~Program();
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    void addArguments(const QStringList &arguments); // given to the program, before start()
    bool start(); // starts it and waits for its window to show its face
    // Starts it at its own place on a screen with no window manager and returns the
    // milliseconds until its face showed there, read from the screen's pixels alone.
    std::optional<double> startTimed();

    const QString &window() const { return m_window; }
    qint64 processId() const { return m_process.processId(); }
    void focus(); // gives the window the keyboard, as a click on it would
    void key(const QString &keys);
    void type(const QString &text);
    void clickAt(QPoint client, int button = 1); // a click (left unless told) at a point of the client area
    int windowsShown(); // its windows on the screen: the main window, and any menu or box it opened
    int clientTop() const { return m_clientTop; }
    QImage shot();
    int exitCode(int timeoutMs = 10000); // waits for the end; -1 on a time-out or a crash
    // Waits for the error box's window to be mapped; empty if it was not in that time.
    QString waitForErrorBox(int timeoutMs = 10000);
    // Waits for the error box, closes it with Enter as a user would, and waits for it
    // to go; false if any of that did not happen.
    bool closeErrorBox();
    QString errors(); // what it wrote to stderr

    double residentMiB();     // its resident memory now
    double peakResidentMiB(); // the most it has held
    double cpuMilliseconds(); // the CPU time it has used

private:
    bool findFace(int timeoutMs);
    QString readProc(const QString &file);
    double statusMiB(const QString &field); // a field of /proc's status, -1 if not there

    Launch m_launch;
    QProcess m_process;
    QString m_window;
    int m_clientTop = -1;
};
