#include "menus/fah.h"

#include "platform/befehlsspalte.h"
#include "platform/fenster.h"
#include "platform/steuerelemente.h"
#include "platform/titel.h"
#include "state/texte.h"
#include "turn/zugknoepfe.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace tessaron {

namespace {

const Schrift formschrift{"Times New Roman", 12, false, false, true};
const QColor hellgrau(0xE0, 0xE0, 0xE0);
const QColor grau(0xC0, 0xC0, 0xC0);

// A light grey list; the first three line up their number columns in a fixed-width font.
QListWidget* technikliste(QWidget* eltern, const char* name, Twips ort, bool festeBreite,
                          const QLabel* ueberschrift) {
    const Schrift s = festeBreite ? Schrift{"Courier", 9.75} : formschrift;
    return liste(eltern, name, ort, {s, Qt::black, hellgrau}, ueberschrift->text());
}

} // namespace

fah::fah(Bildschirme& b)
    : Formular(b, QString::fromUtf8("Tessaron - Strategischer Zug - Menü Wissenschaft"), 11880,
               8595) {
    maximiertMitTitelleiste(*this);
    Label1 = label(this, "Label1", {0, 0, 12000, 600}, "",
                   {{"Times New Roman", 18, false, true}, Qt::white, {}, Qt::AlignCenter});
    beschriftungenAnlegen();
    listenAnlegen();
    knoepfeAnlegen();
}

void fah::beschriftungenAnlegen() {
    const Aussehen weiss{formschrift, Qt::white, {}, Qt::AlignCenter};
    Label2 = label(this, "Label2", {120, 1320, 2535, 615}, "Bereits erfunden", weiss);
    Label4 = label(this, "Label4", {2640, 1320, 2535, 615}, "Kann erfunden werden", weiss);
    const QString wp = QString::fromUtf8("Noch benötigte WP's");
    Label8[0] = label(this, feldname("Label8", 0), {5160, 1320, 1455, 615}, wp, weiss);
    Label5 = label(this, "Label5", {6600, 1320, 735, 615}, "Status", weiss);
    Label3 =
        label(this, "Label3", {7320, 1320, 2535, 615}, "Kann noch nicht erfunden werden", weiss);
    Label8[1] = label(this, feldname("Label8", 1), {9840, 1320, 1695, 615}, wp, weiss);
    const Aussehen grauflaeche{formschrift, Qt::black, grau, Qt::AlignCenter};
    Label13 = label(this, "Label13", {7440, 6000, 1815, 375}, "Voraussetzungen", grauflaeche);
    Label9 = label(this, "Label9", {9240, 6000, 1815, 375}, "Ausgewählt", grauflaeche);
    Label11 =
        label(this, "Label11", {1320, 6240, 2655, 375}, "Im Moment wird erfunden: ", grauflaeche);
    Label6 = label(this, "Label6", {3960, 6240, 2655, 375}, "", grauflaeche);
    Label7 = label(this, "Label7", {1320, 6600, 2655, 375}, "Status: ", grauflaeche);
    Shape1 =
        rechteck(this, "Shape1", {3975, 6600, 15, 375}, QColor(255, 0, 0), "Forschungsfortschritt");
    Label10 = label(this, "Label10", {2400, 7320, 2295, 495}, "", {formschrift, Qt::white});
}

void fah::listenAnlegen() {
    List0 = technikliste(this, "List0", {120, 1920, 2535, 3960}, true, Label2);
    List1 = technikliste(this, "List1", {2640, 1920, 4695, 3960}, true, Label4);
    List1->setToolTip(QString::fromUtf8("Doppelklick, um zu erfindendes Element auszuwählen"));
    List1->viewport()->setCursor(Qt::PointingHandCursor);
    // The design's List2 runs on to 11535 twips, under the button column, which hid the last
    // digit of every cost and the list's scroll bar; it ends before the column here.
    List2 = technikliste(this, "List2", {7320, 1920, 3345, 3960}, true, Label3);
    List2->addItem("List2");
    List3 = technikliste(this, "List3", {7440, 6360, 1815, 1200}, false, Label13);
    List4 = technikliste(this, "List4", {9240, 6360, 1815, 1200}, false, Label9);
    connect(List1, &QListWidget::itemDoubleClicked, this, &fah::List1_DblClick);
    connect(List2, &QListWidget::itemClicked, this, &fah::List2_Click);
}

void fah::knoepfeAnlegen() {
    Command12 = befehlsspalte(this, *this, "Command12");
    connect(Command12, &QPushButton::clicked, this, &fah::Command12_Click);
    connect(Command1, &QPushButton::clicked, this, &fah::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &fah::Command2_Click);
    connect(Command8, &QPushButton::clicked, this, &fah::Command8_Click);
}

void fah::Form_Load() {
    spieler = m.aktspieler;
    Anzeigeschritte aufbau = wissenschaftsaufbau(m, spieler);
    titelzeile(Label1, m, spieler);
    Command3->setEnabled(false);
    for (QPushButton* k : {Command1, Command2, Command4, Command5, Command6, Command7})
        k->setEnabled(true);
    if (List2->count() > 0) delete List2->takeItem(0);
    uebernehmen(aufbau);
    zeilenEinpassen(List2); // its rows keep their texts until they leave it
}

QListWidget* fah::listeVon(Anzeige a) const {
    switch (a) {
    case Anzeige::List0:
        return List0;
    case Anzeige::List1:
        return List1;
    case Anzeige::List2:
        return List2;
    case Anzeige::List3:
        return List3;
    case Anzeige::List4:
        return List4;
    default:
        return nullptr;
    }
}

QLabel* fah::labelVon(Anzeige a) const {
    switch (a) {
    case Anzeige::Label6:
        return Label6;
    case Anzeige::Label7:
        return Label7;
    case Anzeige::Label10:
        return Label10;
    default:
        return nullptr;
    }
}

void fah::uebernehmen(const Anzeigeschritte& schritte) {
    using Art = Anzeigeschritt::Art;
    for (const Anzeigeschritt& s : schritte) {
        if (s.spieler != spieler) continue;
        if (s.art == Art::Breite) {
            Shape1->setFixedWidth(twips(s.zeile));
            Shape1->setVisible(s.zeile > 0);
        } else if (s.art == Art::Beschriften) {
            labelVon(s.ziel)->setText(s.text);
        } else if (QListWidget* l = listeVon(s.ziel); s.art == Art::Leeren) {
            l->clear();
        } else if (s.art == Art::Anhaengen) {
            l->addItem(s.text);
        } else if (s.art == Art::Einfuegen) {
            l->insertItem(s.zeile, s.text);
        } else {
            delete l->takeItem(s.zeile);
        }
    }
}

void fah::List1_DblClick() {
    const QListWidgetItem* zeile = List1->currentItem();
    if (!zeile) return;
    uebernehmen(forschungswahl(m, spieler, zeile->text(), List1->currentRow()));
}

void fah::List2_Click() {
    const QListWidgetItem* zeile = List2->currentItem();
    uebernehmen(voraussetzungsanzeige(m, spieler, zeile ? zeile->text() : QString()));
}

void fah::Command12_Click() {
    zurKarte(bildschirme, *this);
}

void fah::schliessen() {
    Command12_Click();
}

void fah::Command1_Click() {
    bildschirme.wechseln(*this, Schirm::faf);
}

void fah::Command2_Click() {
    bildschirme.wechseln(*this, Schirm::fag);
}

void fah::Command8_Click() {
    zugBeenden(bildschirme, *this);
}

} // namespace tessaron
