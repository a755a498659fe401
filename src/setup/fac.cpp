/*
 * Player setup screen, reused for every player in turn: it collects the ruler's and the state's
 * names, a government form and a colour for the current player in the shared game state. The
 * colour selector recolours the fields and disables the country choice while the colour is taken;
 * the country button opens the map for this player. The next button checks the entries and records
 * the player, then either resets the form for the next player or, after the last, moves on to unit
 * purchase.
 */
#include "setup/fac.h"

#include "platform/aufdownwahl.h"
#include "platform/namenspruefer.h"
#include "platform/steuerelemente.h"
#include "platform/vorlesen.h"
#include "setup/spieleraufnahme.h"
#include "state/module1.h"
#include "state/palette.h"
#include "state/zufall.h"
#include "worldmap/kartenwahl.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tessaron {

namespace {
const QColor navy(0, 0, 128);
const QColor hellgrau(224, 224, 224);
const Schrift gross{"Arial", 18, true};
} // namespace

fac::fac(Bildschirme& b) : Formular(b, tr("Tessaron - Spielvorbereitung"), 12000, 9000) {
    Label1 = label(this, "Label1", {0, 120, 12000, 975}, "",
                   {{"Arial", 24, true, true}, QColor(128, 128, 0), {}, Qt::AlignHCenter});
    eingabefelder();
    auswahlfelder();
    const Aussehen dunkelrot{{"Arial", 20.25, true}, QColor(240, 240, 240), QColor(128, 0, 0)};
    Command2 = knopf(this, "Command2", {4000, 5250, 4000, 600}, tr("Landwahl..."), dunkelrot);
    Command1 = knopf(this, "Command1", {4000, 6720, 4000, 600}, tr("nächster..."), dunkelrot);
    connect(Command2, &QPushButton::clicked, this, &fac::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &fac::Command1_Click);
}

void fac::eingabefelder() {
    LblSpielername = label(this, "LblSpielername", {2625, 1500, 3750, 450},
                           tr("Name des Regenten:"), {gross, hellgrau});
    LblLandname = label(this, "LblLandname", {2625, 2250, 3750, 450}, tr("Name des Staates:"),
                        {gross, Qt::white});
    // Both name fields share column, size, look and validator; only the row, default text, tooltip
    // and caption label differ, and the caption is handed to textfeld with the field.
    auto feld = [this](const char* name, int y, const QString& text, const QString& tipp,
                       QLabel* beschriftung) {
        auto* f =
            textfeld(this, name, {6375, y, 3000, 510}, text, {gross, hellgrau, navy}, beschriftung);
        f->setValidator(new Namenspruefer(12, f));
        f->setToolTip(tipp);
        return f;
    };
    spielername = feld("spielername", 1500, tr("Mustermann"), tr("Geben Sie hier Ihren Namen ein."),
                       LblSpielername);
    spielerland = feld("spielerland", 2250, tr("Musterland"),
                       tr("Geben Sie hier den Namen Ihres Landes ein."), LblLandname);
}

void fac::auswahlfelder() {
    LblRegierungsform = label(this, "LblRegierungsform", {2625, 3000, 3750, 450},
                              tr("Regierungsform:"), {gross, Qt::white});
    regie = label(this, "regie", {6375, 3000, 2700, 450},
                  QCoreApplication::translate("tessaron::Tabellen", "Anarchie"),
                  {gross, hellgrau, navy, Qt::AlignLeft | Qt::AlignVCenter, true});
    VScroll1 = aufdown(this, "VScroll1", {9075, 3000, 300, 450}, 1, 12, 1, tr("Regierungsform"));
    LblFarbe = label(this, "LblFarbe", {2625, 3750, 3750, 450}, tr("Farbe:"), {gross, Qt::white});
    farbe = label(this, "farbe", {6375, 3750, 2700, 450},
                  QCoreApplication::translate("tessaron::Tabellen", "Blau"),
                  {gross, hellgrau, navy, Qt::AlignLeft | Qt::AlignVCenter, true});
    VScroll2 = aufdown(this, "VScroll2", {9075, 3750, 300, 450}, 1, 14, 1, tr("Farbe"));
    wahlBeschriften(VScroll1, LblRegierungsform, regie);
    wahlBeschriften(VScroll2, LblFarbe, farbe);
    connect(VScroll1, &AufDownWahl::Change, this, &fac::VScroll1_Change);
    connect(VScroll2, &AufDownWahl::Change, this, &fac::VScroll2_Change);
}

void fac::ueberschrift(int p) {
    Label1->setText(tr("Tessaron - Spielvorbereitung Spieler %1").arg(p));
    ueberschriftMitgeben(spielername, Label1->text());
}

void fac::Form_Load() {
    // Setup always starts at player 1 with colour 1, the same start naechsterSpieler gives each
    // later player.
    m.aktspieler = 1;
    m.spielerfarbe(1) = 1;
    // With a single player there is no next player, so the button reads as a plain continue.
    if (m.spieleranzahl < 2) Command1->setText(tr("weiter..."));
    ueberschrift(1);
}

void fac::VScroll1_Change() {
    // Values above 5 are pulled back before the name is looked up, so regie never shows a form
    // beyond the fifth, e.g. 8 shows form 5.
    if (VScroll1->value() > 5) VScroll1->setValue(5); // only the five free forms
    regie->setText(m.regierungsnamen(VScroll1->value()));
}

void fac::VScroll2_Change() {
    const int wert = VScroll2->value();
    zwischen = static_cast<std::int16_t>(wert);
    // Dark palette colours get light text and light ones dark text, so the field contents stay
    // readable on the chosen background.
    const QColor schriftfarbe = dunkleFarbe(zwischen) ? QColor(230, 230, 230) : QColor(30, 30, 30);
    for (QWidget* w : {static_cast<QWidget*>(spielername), static_cast<QWidget*>(spielerland),
                       static_cast<QWidget*>(regie), static_cast<QWidget*>(farbe)})
        farben(w, tessaron::palette(wert), schriftfarbe);
    farbe->setText(m.farbnamen(zwischen));
    // The choice must be stored before farbsperre runs, since that check sees the current player's
    // colour only through the game state.
    m.spielerfarbe(m.aktspieler) = static_cast<Integer>(wert);
    farbsperre();
}

// A taken colour disables "Landwahl...", which Tab then passes over without a word: the colour
// selector says it is taken, and both say why.
void fac::farbsperre() {
    const bool vergeben = farbeVergeben(m, m.aktspieler);
    Command2->setEnabled(!vergeben);
    VScroll2->setZusatz(vergeben ? tr("vergeben") : QString());
    const QString warum =
        vergeben ? tr("Farbe schon vergeben: wählen Sie eine andere Farbe") : QString();
    VScroll2->setAccessibleDescription(warum);
    Command2->setAccessibleDescription(warum);
}

void fac::Command2_Click() {
    bildschirme.wechseln(*this, Schirm::fad);
    bildschirme.als<Spielerkarte>(Schirm::fad).spielerkarteZeichnen();
}

void fac::Command1_Click() {
    // Reseeds the generator before spieleraufnehmen draws from it.
    zufall.randomize();
    const int p = m.aktspieler;
    const Spielereingaben e{spielerland->text(), spielername->text(), VScroll2->value(),
                            VScroll1->value(), regie->text()};
    // A rejected entry shows the reason and returns before anything is recorded, leaving the
    // player number and all fields as they were so they can be corrected.
    if (auto ablehnung = spielerpruefen(m, p, e)) {
        warnung(ablehnung->titel, ablehnung->text);
        return;
    }
    spieleraufnehmen(m, zufall, p);
    // After the last player the purchase screen's load starts again at player 1.
    if (p < m.spieleranzahl) {
        m.aktspieler = static_cast<Integer>(p + 1);
        // The next player starts at the ruler's name; a screen reader reads it out with the
        // new heading, so a player who cannot see the heading learns the screen has passed on.
        // The focus goes there before the fields are emptied: a screen reader that meets the
        // emptied field's caret first takes that as the focus and says nothing.
        spielername->setFocus(Qt::OtherFocusReason);
        naechsterSpieler(p + 1);
        eingabeVerwerfen();
        return;
    }
    bildschirme.wechseln(*this, Schirm::fae);
}

// Puts every input back to its starting value and gives player p colour 1 before farbsperre checks
// it, so a colour 1 already held by an earlier player shows as taken at once.
void fac::naechsterSpieler(int p) {
    VScroll1->setValue(1);
    VScroll2->setValue(1);
    farbe->setText(m.farbnamen(1));
    spielername->clear();
    spielerland->clear();
    m.spielerfarbe(p) = 1;
    farbsperre();
    // For the last player the button turns to a plain continue, as on load with a single player.
    if (p == m.spieleranzahl) Command1->setText(tr("weiter..."));
    ueberschrift(p);
}

} // namespace tessaron
