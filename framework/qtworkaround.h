#pragma once

#include <QtGlobal>

// A workaround for a behaviour of the toolkit holds for the Qt versions it was checked
// on. Built against a newer Qt the build stops here, so that whoever moves the program
// to it first checks whether that Qt still behaves so (docs/architecture.md lists each
// workaround, and the version that mends it where one is known), then moves the bound
// or drops the workaround.
#define QT_WORKAROUND_CHECKED_UP_TO(major, minor, what)                                     \
    static_assert(QT_VERSION < QT_VERSION_CHECK(major, (minor + 1), 0),                      \
                  "toolkit workaround (" what ") checked only up to Qt " #major "." #minor \
                  ": see docs/architecture.md")
