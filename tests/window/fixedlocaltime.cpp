#include "fixedlocaltime.h"

#include "localtime.h"

QTime fixedLocalTime(0, 0, 0);

QTime readLocalTime()
{
    return fixedLocalTime;
}
