#include "fixedlocaltime.h"

#include "localtime.h"

QTime fixedLocalTime(0, 0, 0);

namespace {

// Every window of a test program reads this time rather than the computer's.
[[maybe_unused]] const bool readsTheFixedTime = (readLocalTimeFrom([] { return fixedLocalTime; }), true);

} // namespace
