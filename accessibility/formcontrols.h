#pragma once

#include <QStringList>

class QWidget;

// The window's controls that assistive technology presents one by one, by the names
// the window's form gives them.
namespace formcontrols {

// The input row as it reads on screen, left to right and top to bottom: hour steppers,
// hour entry, " : ", minute entry, " Uhr ", minute steppers, the button, the message line.
inline const QStringList inputRow = {"PnHplus", "PnHminus", "EdH", "LbD", "EdM", "LbUhr",
                                     "PnMplus", "PnMminus", "BtAufforderung", "LbAufforderung"};

// Where the keyboard lands in the row; each tells the time shown in its description.
inline const QStringList focusStops = {"EdH", "EdM", "BtAufforderung"};

inline const QString messageLine = QStringLiteral("LbAufforderung");

// The menu commands whose effect on the face a listener is told of.
inline const QString liveClock = QStringLiteral("Uhrzeitholen1");
inline const QString examples = QStringLiteral("Beispieleeingeben1");
inline const QString simulation = QStringLiteral("Simulation1");

// The names above that the window does not hold (with the class they must have): a
// control renamed in the form shows up here rather than silently leaving the tree.
QStringList missingFrom(const QWidget &window);

} // namespace formcontrols
