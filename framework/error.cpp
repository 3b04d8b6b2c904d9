/*
 * Keeps an error's full message beside a UTF-8 copy of bounded length for what().
 */
#include "error.h"

namespace fw {

namespace {

std::string diagnostic(const QString &message)
{
    if (message.size() <= Error::whatDiagnosticLength)
        return message.toStdString();
    qsizetype cut = Error::whatDiagnosticLength;
    // A cut between the two halves of a surrogate pair would leave an invalid character, so 999
    // units are kept then.
    if (message.at(cut - 1).isHighSurrogate())
        --cut;
    return (message.left(cut) + QStringLiteral("… (%1 characters in all)").arg(message.size())).toStdString();
}

} // namespace

Error::Error(QString message)
    : m_message(std::move(message))
    , m_utf8(diagnostic(m_message))
{
}

} // namespace fw
