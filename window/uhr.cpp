#include "uhr.h"

#include "clockarithmetic.h"
#include "clockstate.h"
#include "errorbox.h"
#include "formfocus.h"
#include "formfonts.h"
#include "inputgate.h"
#include "integerconversion.h"
#include "lamprule.h"
#include "lamptable.h"
#include "localtime.h"
#include "mainwindow.h"
#include "outerframe.h"
#include "repainttogether.h"

#include <array>

namespace {

// The simulation's pace: one simulated minute per period, at this exact rate.
constexpr int SimulationsTakt = 200; // ms

QColor toQColor(LampColour colour)
{
    return QColor(colour.red, colour.green, colour.blue);
}

// Labels size themselves to their text, keeping their left edge and height.
void setCaption(QLabel *label, const QString &text)
{
    label->setText(text);
    label->resize(label->sizeHint().width(), label->height());
}

} // namespace

TUhr::TUhr(QWidget *parent)
    : QMainWindow(parent)
    , SystemzeitNehmer(new fw::Timer(this))
    , TiSim(new fw::Timer(this))
{
    fw::becomeMainWindow(this); // the first window, and the one error boxes belong to
    fw::setUpWithFormFonts(this, [this] { setupUi(this); });
    setWindowTitle(QStringLiteral(KESTALUHR_PROGRAM_NAME));
    AngezeigteZustaende.fill(LampState::Off); // as the form draws its lamps
    SystemzeitNehmer->setObjectName(QStringLiteral("SystemzeitNehmer"));
    TiSim->setObjectName(QStringLiteral("TiSim"));
    // The live clock shows each second as it begins; its first tick still comes one
    // interval after the command.
    SystemzeitNehmer->alignToSecondsOf(&readLocalTime);
    for (std::size_t i = 0; i < lampCount; ++i) {
        const std::string_view name = lamps[i].name;
        LampenInLeseordnung[i] = findChild<fw::Shape *>(QString::fromLatin1(name.data(), qsizetype(name.size())));
    }
    // The form gives its outer geometry, frame and title bar included, as a property of
    // its own: Qt's geometry would be the client area's, and setupUi leaves its position out.
    new fw::OuterFramePlacement(this, property("outerGeometry").toRect());
    // Taskbars that name a window's button by its icon name show the application's title.
    setWindowIconText(fw::applicationTitle());

    BefehlVerbinden(Uhrzeitholen1, Befehl::Uhrzeitholen, &TUhr::Uhrzeitholen1Click);
    BefehlVerbinden(Beispieleeingeben1, Befehl::Beispieleeingeben, &TUhr::Beispieleeingeben1Click);
    BefehlVerbinden(Simulation1, Befehl::Simulation, &TUhr::Simulation1Click);
    BefehlVerbinden(Programmbeenden1, Befehl::Programmbeenden, &TUhr::Programmbeenden1Click);
    // The user's input goes nowhere while an error box is open; the timers tick on.
    const auto eingabe = [this](auto handler) { return fw::guardedInput(this, handler); };
    connect(SystemzeitNehmer, &fw::Timer::timeout, this, fw::guarded([this] { SystemzeitNehmerTimer(); }));
    connect(TiSim, &fw::Timer::timeout, this, fw::guarded([this] { TiSimTimer(); }));
    connect(BtAufforderung, &QPushButton::clicked, this, eingabe([this] { BtAufforderungClick(); }));
    connect(PnHplus, &fw::PanelButton::clicked, this, eingabe([this] { PnHplusClick(); }));
    connect(PnHminus, &fw::PanelButton::clicked, this, eingabe([this] { PnHminusClick(); }));
    connect(PnMplus, &fw::PanelButton::clicked, this, eingabe([this] { PnMplusClick(); }));
    connect(PnMminus, &fw::PanelButton::clicked, this, eingabe([this] { PnMminusClick(); }));
}

// A command runs only where the user's input may go (not behind an error box). After
// it, the keyboard focus is on a control that shows, or on the window.
void TUhr::BefehlVerbinden(QAction *befehl, Befehl welcher, void (TUhr::*handler)())
{
    connect(befehl, &QAction::triggered, this, fw::guardedInput(this, [this, welcher, handler] {
                (this->*handler)();
                fw::focusAfterCommand(this);
                emit BefehlAusgefuehrt(welcher);
            }));
}

std::array<fw::Shape *, lampCount> TUhr::Lampen() const
{
    return LampenInLeseordnung;
}

const LampStates &TUhr::Zustaende() const
{
    return AngezeigteZustaende;
}

const LampPalette &TUhr::Lampenfarben() const
{
    return Farben;
}

void TUhr::Lampenfarben(const LampPalette &farben)
{
    Farben = farben;
    LampenMalen();
}

QWidgetList TUhr::Eingabezeile() const
{
    return {PnHplus, PnHminus, EdH, LbD, EdM, LbUhr, PnMplus, PnMminus, BtAufforderung};
}

QLabel *TUhr::Meldezeile() const
{
    return LbAufforderung;
}

std::array<TUhr::Einsteller, 2> TUhr::Einstellbar() const
{
    return {{{EdH, PnHplus, PnHminus}, {EdM, PnMplus, PnMminus}}};
}

QScrollArea *TUhr::Zifferblatt() const
{
    return clientArea;
}

fw::Timer *TUhr::Sekundentakt() const
{
    return SystemzeitNehmer;
}

void TUhr::ZeitAnzeigen()
{
    AngezeigteZustaende = lampStates(Stunde, Minute, Sekunde);
    LampenMalen();
    emit ZeitGezeigt(AngezeigteZustaende);
}

// Every lamp takes its state's colour; a lamp whose colour stays repaints nothing, and
// those that change are painted together before this returns.
void TUhr::LampenMalen()
{
    const fw::RepaintTogether together;
    const auto lampen = Lampen();
    for (std::size_t i = 0; i < lampCount; ++i)
        lampen[i]->setBrushColor(toQColor(Farben.colourOf(AngezeigteZustaende[i])));
}

void TUhr::Uhrzeitholen1Click()
{
    TiSim->setEnabled(false);
    EingabeSchalten(false);
    SystemzeitNehmer->setEnabled(true);
}

void TUhr::Beispieleeingeben1Click()
{
    SystemzeitNehmer->setEnabled(false);
    TiSim->setEnabled(false);
    EingabeSchalten(true);
    // The examples begin at the hour, wherever the focus was: once the command is done,
    // so that the menu bar has handed the focus back first.
    QMetaObject::invokeMethod(EdH, [this] { EdH->setFocus(Qt::OtherFocusReason); }, Qt::QueuedConnection);
}

void TUhr::Simulation1Click()
{
    SystemzeitNehmer->setEnabled(false);
    TiSim->setEnabled(true);
    // Enabled at its old interval first, the new one then starts a fresh period:
    // the first simulated minute comes one period after the command.
    TiSim->setInterval(SimulationsTakt);
}

void TUhr::Programmbeenden1Click()
{
    close();
}

void TUhr::SystemzeitNehmerTimer()
{
    // Hour, minute and second from the one reading the timer scheduled this tick by.
    const QTime jetzt = SystemzeitNehmer->reading();
    Stunde = jetzt.hour();
    Minute = jetzt.minute();
    Sekunde = jetzt.second();
    ZeitAnzeigen();
}

void TUhr::TiSimTimer()
{
    EingabeSchalten(false);
    advanceOneMinute(Stunde, Minute);
    ZeitAnzeigen();
}

// The message line ends with the minutes' complaint if there is one, else the hours',
// else empty. A converted value is stored before its range check and shown as it is;
// a text that is no number at all ends the click with an error, before the redraw.
void TUhr::BtAufforderungClick()
{
    const QString fehlt = QStringLiteral("Bitte Stunde bzw. Minute eingeben");
    bool stundeGemeldet = false;

    if (EdH->text().isEmpty()) {
        Melden(fehlt);
        stundeGemeldet = true;
    } else {
        Stunde = fw::strToInt(EdH->text());
        stundeGemeldet = Stunde < 0 || Stunde > 23;
        if (stundeGemeldet)
            Melden(QStringLiteral("Die Stundenzahl ist falsch"));
        else
            setCaption(LbAufforderung, QString());
    }

    if (EdM->text().isEmpty()) {
        Melden(fehlt);
    } else {
        Minute = fw::strToInt(EdM->text());
        if (Minute < 0 || Minute > 59)
            Melden(QStringLiteral("Die Minutenzahl ist falsch"));
        else if (!stundeGemeldet)
            setCaption(LbAufforderung, QString());
    }

    ZeitAnzeigen();
    emit ErgebnisGezeigt(LbAufforderung->text()); // every click that gets here set or cleared it
}

void TUhr::PnHplusClick()
{
    Stunde = stepUp(Stunde, 23);
    SchrittZeigen(Stunde, EdH);
}

void TUhr::PnHminusClick()
{
    Stunde = stepDown(Stunde, 23);
    SchrittZeigen(Stunde, EdH);
}

void TUhr::PnMplusClick()
{
    Minute = stepUp(Minute, 59);
    SchrittZeigen(Minute, EdM);
}

void TUhr::PnMminusClick()
{
    Minute = stepDown(Minute, 59);
    SchrittZeigen(Minute, EdM);
}

// A stepper writes its new value into its entry, then redraws; it leaves the message
// line alone, so it raises no complaint.
void TUhr::SchrittZeigen(std::int32_t wert, fw::Entry *eingabe)
{
    eingabe->setText(fw::intToStr(wert));
    ZeitAnzeigen();
    emit ErgebnisGezeigt(QString());
}

// The input row and the message line are switched together; the row's buttons are
// shown before they are enabled and hidden before they are disabled, so that no hidden
// button takes a click. The entries keep their text and stay enabled.
void TUhr::EingabeSchalten(bool sichtbar)
{
    const QWidgetList zeile = Eingabezeile();
    for (QWidget *control : zeile)
        control->setVisible(sichtbar);
    if (sichtbar)
        Melden(QStringLiteral("Bitte die Stunden und Minuten angeben"));
    else
        LbAufforderung->hide();
    for (QWidget *control : zeile) {
        if (qobject_cast<QAbstractButton *>(control))
            control->setEnabled(sichtbar);
    }
}

void TUhr::Melden(const QString &text)
{
    setCaption(LbAufforderung, text);
    LbAufforderung->show();
}
