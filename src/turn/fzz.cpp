#include "turn/fzz.h"

#include "platform/fenster.h"
#include "platform/steuerelemente.h"
#include "state/module1.h"
#include "turn/forschung.h"
#include "turn/zugende.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace tessaron {

fzz::fzz(Bildschirme& b) : Formular(b, "fzz", 7140, 5145) {
    dialogMitTitelleiste(*this);
    farben(this, Qt::white, Qt::black);
    // Not modal: the map scrolls and answers its minimap while the dialog is open; the map's
    // buttons that would serve player spieleranzahl + 1 bring the dialog back instead.
    setAttribute(Qt::WA_QuitOnClose, false);
    const Schrift sans{"MS Sans Serif", 8.25};
    Label1 =
        label(this, "Label1", {2040, 1320, 3255, 1215}, tr("Zug wird durchgeführt..."), {sans});
    Command1 = knopf(this, "Command1", {2760, 3720, 1935, 1095}, "Command1", {sans});
    // The caption says nothing; a screen reader says what the button does, and reads the
    // dialog's text with the dialog as it opens.
    Command1->setAccessibleDescription(tr("Beendet den Zug und kehrt zur Karte zurück."));
    setAccessibleDescription(Label1->text());
    connect(Command1, &QPushButton::clicked, this, &fzz::Command1_Click);
}

void fzz::Form_Load() {
    const Forschungsaenderungen aenderungen = forschungsschritt(m);
    neuigkeit = erfindungsansage(m, aenderungen);
    if (bildschirme.vorhanden(Schirm::fah) && bildschirme.holen(Schirm::fah).geladen())
        bildschirme.als<Forschungsanzeige>(Schirm::fah).uebernehmen(aenderungen);
}

void fzz::Command1_Click() {
    if (beendet) return;
    beendet = true;
    zugende(m);
    bildschirme.als<Zugbeginn>(Schirm::haupt).zugBeginnt(neuigkeit);
    Formular& karte = bildschirme.wechseln(*this, Schirm::haupt);
    bildschirme.entladen<fzz>();
    // The map's "Zug beenden" may lie under the button: a double click must not end the
    // next turn too.
    karte.eingabeVerwerfen(*this);
}

// Above the map wherever it shows, so a click on the map cannot bury it; opened from a
// screen that hid the map, it shows alone.
void fzz::showEvent(QShowEvent* e) {
    Formular* karte =
        bildschirme.vorhanden(Schirm::haupt) ? &bildschirme.holen(Schirm::haupt) : nullptr;
    daruebergehalten(*this, karte);
    Formular::showEvent(e);
}

// The close box ends the turn like the button, so a screen of the game stays visible and
// the current player is valid again.
void fzz::closeEvent(QCloseEvent* e) {
    Command1_Click();
    e->accept();
}

} // namespace tessaron
