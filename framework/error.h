#pragma once

#include <QString>

#include <exception>
#include <string>

namespace fw {

// The one error the layer raises; whatever a handler lets escape is shown in the error box.
class Error : public std::exception
{
public:
    explicit Error(const QString &message);

    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_utf8.c_str(); }

private:
    QString m_message;
    std::string m_utf8;
};

} // namespace fw
