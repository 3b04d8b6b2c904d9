/*
 * Keeps the message also as UTF-8, so that what() can return a pointer that lasts as long as the
 * error.
 */
#include "error.h"

namespace fw {

Error::Error(const QString &message)
    : m_message(message)
    , m_utf8(message.toStdString())
{
}

} // namespace fw
