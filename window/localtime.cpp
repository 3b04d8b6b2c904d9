#include "localtime.h"

QTime readLocalTime()
{
    return QTime::currentTime();
}
