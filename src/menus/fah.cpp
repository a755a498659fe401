#include "menus/fah.h"

#include "platform/fenster.h"
#include "platform/fortschrittsbalken.h"
#include "platform/steuerelemente.h"
#include "platform/titel.h"
#include "platform/vorlesen.h"
#include "state/texte.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace tessaron {

namespace {

const Schrift formschrift{"Times New Roman", 12, false, false, true};
const QColor hellgrau(0xE0, 0xE0, 0xE0);
const QColor grau(0xC0, 0xC0, 0xC0);
constexpr int balkenvoll = 2535; // the bar's width at 100 percent, in twips

// The hints a screen reader gives with the lists: the keyboard's way beside the mouse's.
const char* const waehlenHinweis = QT_TRANSLATE_NOOP(
    "tessaron::fah", "Doppelklick oder Eingabetaste, um zu erfindendes Element auszuwählen");
const char* const ansehenHinweis = QT_TRANSLATE_NOOP(
    "tessaron::fah", "Klick oder Pfeiltasten, um die Voraussetzungen eines Elements zu sehen");

// A light grey list; the first three line up their number columns in a fixed-width font.
QListWidget* technikliste(QWidget* eltern, const char* name, Twips ort, bool festeBreite,
                          const QLabel* ueberschrift) {
    const Schrift s = festeBreite ? Schrift{"Courier", 9.75} : formschrift;
    return liste(eltern, name, ort, {s, Qt::black, hellgrau}, ueberschrift->text());
}

} // namespace

fah::fah(Bildschirme& b)
    : Zugschirm(b, tr("Tessaron - Strategischer Zug - Menü Wissenschaft"), 11880, 8595) {
    maximiertMitTitelleiste(*this);
    Label1 = label(this, "Label1", {0, 0, 12000, 600}, "",
                   {{"Times New Roman", 18, false, true}, Qt::white, {}, Qt::AlignCenter});
    beschriftungenAnlegen();
    listenAnlegen();
    Command12 = befehlsspalte(Schirm::fah, "Command12");
}

void fah::beschriftungenAnlegen() {
    const Aussehen weiss{formschrift, Qt::white, {}, Qt::AlignCenter};
    Label2 = label(this, "Label2", {120, 1320, 2535, 615}, tr("Bereits erfunden"), weiss);
    Label4 = label(this, "Label4", {2640, 1320, 2535, 615}, tr("Kann erfunden werden"), weiss);
    const QString wp = tr("Noch benötigte WP's");
    Label8[0] = label(this, feldname("Label8", 0), {5160, 1320, 1455, 615}, wp, weiss);
    Label5 = label(this, "Label5", {6600, 1320, 735, 615}, tr("Status"), weiss);
    Label3 = label(this, "Label3", {7320, 1320, 2535, 615}, tr("Kann noch nicht erfunden werden"),
                   weiss);
    Label8[1] = label(this, feldname("Label8", 1), {9840, 1320, 1695, 615}, wp, weiss);
    const Aussehen grauflaeche{formschrift, Qt::black, grau, Qt::AlignCenter};
    Label13 = label(this, "Label13", {7440, 6000, 1815, 375}, tr("Voraussetzungen"), grauflaeche);
    Label9 = label(this, "Label9", {9240, 6000, 1815, 375}, tr("Ausgewählt"), grauflaeche);
    Label11 = label(this, "Label11", {1320, 6240, 2655, 375}, tr("Im Moment wird erfunden: "),
                    grauflaeche);
    Label6 = label(this, "Label6", {3960, 6240, 2655, 375}, "", grauflaeche);
    Label7 = label(this, "Label7", {1320, 6600, 2655, 375}, tr("Status: "), grauflaeche);
    Shape1 = new Fortschrittsbalken(this, "Shape1", {3975, 6600, 15, 375}, balkenvoll,
                                    QColor(255, 0, 0));
    Shape1->setAccessibleName(tr("Forschungsfortschritt"));
    Label10 = label(this, "Label10", {2400, 7320, 2295, 495}, "", {formschrift, Qt::white});
}

void fah::listenAnlegen() {
    List0 = technikliste(this, "List0", {120, 1920, 2535, 3960}, true, Label2);
    List1 = technikliste(this, "List1", {2640, 1920, 4695, 3960}, true, Label4);
    List1->setToolTip(tr("Doppelklick, um zu erfindendes Element auszuwählen"));
    List1->viewport()->setCursor(Qt::PointingHandCursor);
    List1->setAccessibleDescription(tr(waehlenHinweis));
    // The design's List2 runs on to 11535 twips, under the button column, which hid the last
    // digit of every cost and the list's scroll bar; it ends before the column here.
    List2 = technikliste(this, "List2", {7320, 1920, 3345, 3960}, true, Label3);
    List2->addItem("List2");
    List2->setAccessibleDescription(tr(ansehenHinweis));
    List3 = technikliste(this, "List3", {7440, 6360, 1815, 1200}, false, Label13);
    List4 = technikliste(this, "List4", {9240, 6360, 1815, 1200}, false, Label9);
    connect(List1, &QListWidget::itemDoubleClicked, this, &fah::List1_DblClick);
    connect(List2, &QListWidget::itemClicked, this, &fah::List2_Click);
}

void fah::Form_Load() {
    spieler = m.aktspieler;
    const Forschungsaenderung aufbau = wissenschaftsaufbau(m, spieler);
    titelzeile(Label1, m, spieler);
    Command3->setEnabled(false);
    for (QPushButton* k : {Command1, Command2, Command4, Command5, Command6, Command7})
        k->setEnabled(true);
    if (List2->count() > 0) delete List2->takeItem(0);
    zeigen(aufbau);
    zeilenEinpassen(List2); // its rows keep their texts until they leave it
}

QListWidget* fah::listeVon(Technikliste l) const {
    const std::array listen{List0, List1, List2, List3, List4};
    return listen[static_cast<std::size_t>(l)];
}

void fah::zeigen(const Forschungsaenderung& a) {
    using Art = Zeilenaenderung::Art;
    if (a.spieler != spieler) return;
    for (const Zeilenaenderung& z : a.zeilen) {
        QListWidget* l = listeVon(z.liste);
        switch (z.art) {
        case Art::Entfernen:
            delete l->takeItem(z.zeile);
            break;
        case Art::Einfuegen:
            l->insertItem(z.zeile, z.text);
            break;
        case Art::Anhaengen:
            l->addItem(z.text);
            break;
        case Art::Leeren:
            l->clear();
            break;
        }
    }
    if (a.gewaehlt) Label10->setText(*a.gewaehlt);
    if (a.ziel) Label6->setText(*a.ziel);
    if (a.stand) {
        Label7->setText(a.stand->status);
        Shape1->setzen(a.stand->prozent);
    }
    if (a.ziel || a.stand) zielMelden();
}

void fah::uebernehmen(const Forschungsaenderungen& aenderungen) {
    for (const Forschungsaenderung& a : aenderungen) zeigen(a);
}

// The target and its progress go in front of the list's hint, so a screen reader reads them
// whenever the list takes the focus.
void fah::zielMelden() {
    const QString hinweis = tr(waehlenHinweis);
    const QString ziel = zieltext();
    List1->setAccessibleDescription(ziel.isEmpty() ? hinweis
                                                   : ziel + QStringLiteral(". ") + hinweis);
}

QString fah::zieltext() const {
    const QString ziel = Label6->text();
    if (ziel.isEmpty()) return {};
    return Label11->text() + ziel + QStringLiteral(", ") + Label7->text();
}

void fah::List1_DblClick() {
    const QListWidgetItem* zeile = List1->currentItem();
    if (!zeile) return;
    const auto wahl = forschungswahl(m, spieler, zeile->text(), List1->currentRow());
    if (!wahl) return;
    zeigen(*wahl);
    // A screen reader reads the list's own description only as Tab reaches the list; the row
    // that takes the focus carries the new target, and only that row.
    for (int i = 0; i < List1->count(); ++i)
        List1->item(i)->setData(Qt::AccessibleDescriptionRole, QVariant());
    List1->currentItem()->setData(Qt::AccessibleDescriptionRole, zieltext());
    // Told at once: Qt 6.4 has no announcement to send, so the list takes the focus as new,
    // and a screen reader reads it anew with its description.
    neuVorstellen(List1, true);
}

void fah::List2_Click() {
    const QListWidgetItem* zeile = List2->currentItem();
    zeigen(voraussetzungsanzeige(m, spieler, zeile ? zeile->text() : QString()));
}

} // namespace tessaron
