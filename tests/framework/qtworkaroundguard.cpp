// Compiled by the test tst_qtworkaroundguard against the Qt the program is built with:
// a workaround checked up to CHECKED_MINOR of that Qt's major version.
#include "qtworkaround.h"

QT_WORKAROUND_CHECKED_UP_TO(QT_VERSION_MAJOR, CHECKED_MINOR, "the guard's own test");
