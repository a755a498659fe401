#include "menus/fag.h"

#include "menus/handelsliste.h"
#include "platform/fenster.h"
#include "platform/steuerelemente.h"
#include "platform/titel.h"
#include "state/module1.h"

#include <QLabel>
#include <QListWidget>

namespace tessaron {

fag::fag(Bildschirme& b)
    : Zugschirm(b, tr("Tessaron - Strategischer Zug - Menü Handel"), 11880, 8595) {
    maximiertMitTitelleiste(*this);
    farben(this, Qt::white, Qt::black);
    Label1 = label(this, "Label1", {0, 0, 11895, 495}, "",
                   {{"Papyrus", 14.25, false, true}, Qt::black, {}, Qt::AlignCenter});
    Label2 = label(this, "Label2", {120, 600, 2295, 255}, tr("Vorhandene Staaten"),
                   {{"MS Sans Serif", 8.25}, Qt::black, {}, Qt::AlignCenter});
    List1 = liste(this, "List1", {120, 960, 2295, 6495},
                  {{"MS Sans Serif", 8.25}, Qt::black, Qt::white}, Label2->text());
    // Nothing answers a row's Space or Return; a screen reader says so with the list.
    List1->setAccessibleDescription(tr("Nur zum Lesen: Leertaste und Eingabe wählen hier nichts"));

    // This screen has no "Karte" button; a close leads back to the map all the same.
    befehlszeile(Schirm::fag, List1);
}

void fag::Form_Load() {
    // This screen keeps aktspieler as it finds it.
    titelzeile(Label1, m, m.aktspieler);
    List1->addItems(vorhandeneStaaten(m));
}

} // namespace tessaron
