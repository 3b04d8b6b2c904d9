#pragma once

#include "ui_uhr.h"

#include "lamppalette.h"
#include "lamprule.h"
#include "timer.h"

#include <QMainWindow>
#include <QWidgetList>

#include <array>
#include <cstdint>

// The lamp clock's window. Its components come from its form (uhr.ui) under the
// names the handlers use; the two timers are created here, since a form cannot
// hold them. There is no mode variable: the mode is which timer runs and which
// controls are visible. What the window does it also tells through its signals, for
// whoever wants to follow it without reading pixels.
class TUhr : public QMainWindow, private Ui::TUhr
{
    Q_OBJECT

public:
    // The menu's commands, in the menu's order.
    enum class Befehl { Uhrzeitholen, Beispieleeingeben, Simulation, Programmbeenden };
    Q_ENUM(Befehl)

    explicit TUhr(QWidget *parent = nullptr);

    void ZeitAnzeigen();

    std::array<fw::Shape *, lampCount> Lampen() const; // in reading order, the order ZeitAnzeigen sets them
    // What the lamps show, in the same order: all off until a time is shown.
    const LampStates &Zustaende() const;
    // The colours the lamps show their states in, the clock's own until told others;
    // the lamps take new ones at once.
    const LampPalette &Lampenfarben() const;
    void Lampenfarben(const LampPalette &farben);

    // The input row as it reads on screen, left to right and top to bottom: hour
    // steppers, hour entry, " : ", minute entry, " Uhr ", minute steppers, the button.
    // The example command shows it, the other commands hide it.
    QWidgetList Eingabezeile() const;
    // Below the row: the prompt, or the complaint of the button's last click.
    QLabel *Meldezeile() const;
    // The two entries with the panels that step them, hours first.
    struct Einsteller {
        fw::Entry *Eingabe;
        fw::PanelButton *Plus;
        fw::PanelButton *Minus;
    };
    std::array<Einsteller, 2> Einstellbar() const;
    // The scroll area that holds the face and the input row below the menu bar.
    QScrollArea *Zifferblatt() const;
    // The live clock's timer, which ticks on the local time's seconds.
    fw::Timer *Sekundentakt() const;

signals:
    // A command has run; a command that a modal box blocks does not run.
    void BefehlAusgefuehrt(TUhr::Befehl befehl);
    // The lamps show the clock state now, in these states (in reading order).
    void ZeitGezeigt(const LampStates &zustaende);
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

    void BefehlVerbinden(QAction *befehl, Befehl welcher, void (TUhr::*handler)());
    void EingabeSchalten(bool sichtbar);
    void SchrittZeigen(std::int32_t wert, fw::Entry *eingabe);
    void Melden(const QString &text);
    void LampenMalen();

    fw::Timer *SystemzeitNehmer;
    fw::Timer *TiSim;
    std::array<fw::Shape *, lampCount> LampenInLeseordnung; // the form's lamps, by their names in lamptable.h
    LampStates AngezeigteZustaende;
    LampPalette Farben = clockLampPalette;
};
