#pragma once

#include "ui_uhr.h"

#include "lamprule.h"
#include "timer.h"

#include <QMainWindow>

#include <array>
#include <cstdint>

// The lamp clock's window. Its components come from its form (uhr.ui) under the
// names the handlers use; the two timers are created here, since a form cannot
// hold them. There is no mode variable: the mode is which timer runs and which
// controls are visible. What the window shows it also tells through two signals, for
// whoever wants to follow it without reading pixels.
class TUhr : public QMainWindow, private Ui::TUhr
{
    Q_OBJECT

public:
    explicit TUhr(QWidget *parent = nullptr);

    void ZeitAnzeigen();

    std::array<fw::Shape *, lampCount> Lampen() const; // in reading order, the order ZeitAnzeigen sets them

signals:
    void ZeitGezeigt(); // the lamps show the clock state now
    // The button or a stepper has shown its result: the lamps show the new time, and
    // meldung is the message line's complaint that this very click raised (else empty).
    void ErgebnisGezeigt(const QString &meldung);

private:
    void Uhrzeitholen1Click();
    void Beispieleeingeben1Click();
    void Simulation1Click();
    void Programmbeenden1Click();
    void SystemzeitNehmerTimer();
    void TiSimTimer();
    void BtAufforderungClick();
    void PnHplusClick();
    void PnHminusClick();
    void PnMplusClick();
    void PnMminusClick();

    void EingabeSchalten(bool sichtbar);
    void SchrittZeigen(std::int32_t wert, QLineEdit *eingabe);
    void Melden(const QString &text);

    fw::Timer *SystemzeitNehmer;
    fw::Timer *TiSim;
    std::array<fw::Shape *, lampCount> LampenInLeseordnung; // the form's lamps, by their names in lamptable.h
};
