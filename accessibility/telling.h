#pragma once

#include <QAccessible>

#include <functional>

// Every event the accessibility part sends goes through here. Nothing is built or sent
// while no screen reader listens.
bool screenReaderListens();
void tellScreenReader(QAccessibleInterface *object, QAccessible::Event change);

// A test hears what a screen reader would, in its place (none: back to the real one).
// Qt sends its own events only to a real one.
using ScreenReaderStandIn = std::function<void(QAccessibleInterface *object, QAccessible::Event change)>;
void listenInPlaceOfScreenReader(ScreenReaderStandIn standIn);
