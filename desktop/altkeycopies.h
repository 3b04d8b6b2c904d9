#pragma once

#include <QObject>

namespace desk {

// While a screen reader listens, Qt's accessibility bridge (AT-SPI, Qt 6.4) holds back
// each key that no shortcut took, asks the screen reader about it and afterwards posts
// a copy of it to the window. QMenuBar, which enters its keyboard mode on Alt pressed
// and released alone, has already seen the real key by then, and takes the copy for a
// second Alt: the copy of Alt going down, arriving after the letter of a quick
// Alt+letter, makes the real release enter the bar after the command ran; the copies of
// a lone Alt leave the bar that the real Alt entered. Nothing in the window acts on Alt
// or Meta alone, so their copies are dropped. Lives as long as its parent.
class AltKeyCopies : public QObject
{
    Q_OBJECT

public:
    explicit AltKeyCopies(QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace desk
