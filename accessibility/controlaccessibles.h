#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// For QAccessible::installFactory: the program's own interfaces for its panels, push
// buttons and entries, where Qt 6.4's own would lose presses or stall a screen reader
// (see ButtonAccessible and EntryAccessible), and for a message box's message, which
// labels its OK button so that it is heard once (see MessageLabelAccessible).
QAccessibleInterface *controlAccessibleFactory(const QString &className, QObject *object);

// Installs the factory once, before the first control exists; installing again does nothing.
void installControlAccessibles();
