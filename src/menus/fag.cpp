#include "menus/fag.h"

#include "menus/handelsliste.h"
#include "platform/fenster.h"
#include "platform/knopf.h"
#include "platform/steuerelemente.h"
#include "platform/titel.h"
#include "state/module1.h"
#include "turn/zugknoepfe.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace tessaron {

namespace {

struct Zeilenknopf {
    const char* name;
    int x;
    const char* text;
};

constexpr Zeilenknopf zeile[] = {
    {"Command1", 0, "&Diplomatie"},      {"Command2", 1480, "&Handel"},
    {"Command3", 2963, "&Wissenschaft"}, {"Command4", 4448, "&Staat"},
    {"Command5", 5933, "&Militär"},      {"Command6", 7418, "&Neuigkeiten"},
    {"Command7", 8903, "&Optionen"},     {"Command8", 10390, "&Zug beenden"},
};

} // namespace

fag::fag(Bildschirme& b) : Formular(b, "Tessaron - Strategischer Zug - Menü Handel", 11880, 8595) {
    maximiertMitTitelleiste(*this);
    farben(this, Qt::white, Qt::black);
    Label1 = label(this, "Label1", {0, 0, 11895, 495}, "",
                   {{"Papyrus", 14.25, false, true}, Qt::black, {}, Qt::AlignCenter});
    Label2 = label(this, "Label2", {120, 600, 2295, 255}, "Vorhandene Staaten",
                   {{"MS Sans Serif", 8.25}, Qt::black, {}, Qt::AlignCenter});
    List1 = liste(this, "List1", {120, 960, 2295, 6495},
                  {{"MS Sans Serif", 8.25}, Qt::black, Qt::white}, Label2->text());

    std::vector<QPushButton*> k;
    for (const Zeilenknopf& z : zeile)
        k.push_back(knopf(this, z.name, {z.x, 8040, 1480, 615}, QString::fromUtf8(z.text),
                          {{"MS Sans Serif", 8.25}}));
    Command1 = k[0], Command2 = k[1], Command3 = k[2], Command4 = k[3];
    Command5 = k[4], Command6 = k[5], Command7 = k[6], Command8 = k[7];
    Knopf::gleicheSchrift(k);
    Command2->setEnabled(false);
    connect(Command1, &QPushButton::clicked, this, &fag::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &fag::Command3_Click);
    connect(Command8, &QPushButton::clicked, this, &fag::Command8_Click);
}

void fag::Form_Load() {
    // This screen keeps aktspieler as it finds it.
    titelzeile(Label1, m, m.aktspieler);
    List1->addItems(vorhandeneStaaten(m));
}

void fag::Command1_Click() {
    bildschirme.wechseln(*this, Schirm::faf);
}

void fag::Command3_Click() {
    bildschirme.wechseln(*this, Schirm::fah);
}

void fag::Command8_Click() {
    zugBeenden(bildschirme, *this);
}

// This screen has no "Karte" button; a close leads back to the map all the same.
void fag::schliessen() {
    zurKarte(bildschirme, *this);
}

} // namespace tessaron
