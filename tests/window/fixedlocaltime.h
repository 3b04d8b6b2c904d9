#pragma once

#include <QTime>

// The local time of day the window reads in tests.
extern QTime fixedLocalTime;
