#pragma once

#include <QTime>

// One reading of the computer's local time of day.
QTime readLocalTime();
