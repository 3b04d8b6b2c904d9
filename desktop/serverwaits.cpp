/*
 * Opts out of MIT-SHM through the process environment, keeping even an empty value.
 */
#include "serverwaits.h"

#include <QByteArray>
#include <QtGlobal>

namespace desk {

void paintWithoutServerWaits()
{
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
}

} // namespace desk
