#pragma once

#include <QString>

#include <exception>
#include <string>

namespace fw {

// The one error the layer raises; whatever a handler lets escape is shown in the error box.
// The box shows message(), all of it. what() is for whoever reads a standard exception
// (a log, a debugger): it holds the message up to whatDiagnosticLength characters and
// says where it was cut, since a message may hold a pasted text of megabytes.
class Error : public std::exception
{
public:
    static constexpr qsizetype whatDiagnosticLength = 1000;

    explicit Error(QString message);

    const QString &message() const noexcept { return m_message; }
    // The message itself for the one who shows it, so that it need not be copied.
    QString takeMessage() noexcept { return std::move(m_message); }
    const char *what() const noexcept override { return m_utf8.c_str(); }

private:
    QString m_message;
    std::string m_utf8;
};

} // namespace fw
