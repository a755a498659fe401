#include "worldmap/fad.h"

#include "platform/bildflaeche.h"
#include "platform/steuerelemente.h"
#include "platform/zellenmarker.h"
#include "state/module1.h"
#include "worldmap/kartengenerator.h"
#include "worldmap/kartenwahl.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace tessaron {

fad::fad(Bildschirme& b) : Formular(b, tr("Tessaron - Karte"), 12000, 9000) {
    const Aussehen knopfart{{"MS Sans Serif", 8.25}, Qt::black};
    Command2 = knopf(this, "Command2", {0, 8400, 4000, 495}, tr("Neue Karte!"), knopfart);
    Command3 = knopf(this, "Command3", {4000, 8400, 4000, 495}, "Command3", knopfart);
    Command3->setAccessibleDescription(tr("Ohne Funktion."));
    Command1 = knopf(this, "Command1", {8000, 8400, 4000, 495}, tr("Okay"), knopfart);
    Label1 = label(this, "Label1", {9390, 0, 2595, 8385}, "", {{"Arial", 12}, Qt::white});
    // Made after the buttons, so it comes after them in the focus chain and the first key on
    // this screen still lands on a button; it covers the whole form, so it goes beneath them.
    flaeche = new Bildflaeche(this, neuesKartenbild(), tr("Weltkarte"));
    flaeche->setObjectName("Karte");
    flaeche->lower();
    flaeche->mausGedrueckt = [this](Qt::MouseButton, QPoint p) { Form_MouseDown(p.x(), p.y()); };
    marker = new Zellenmarker(
        flaeche, kartenbildmass, [this](Zelle z) { return zellenansage(m, z); },
        [this](QPoint p) {
            Form_MouseDown(p.x(), p.y());
            return laeuft ? QString() : klickansage(m, marker->zelle());
        });
    connect(Command2, &QPushButton::clicked, this, &fad::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &fad::Command1_Click);
    wachstum = new QTimer(this);
    wachstum->setSingleShot(true);
    wachstum->setTimerType(Qt::PreciseTimer);
    connect(wachstum, &QTimer::timeout, this, &fad::wachsen);
}

fad::~fad() {
    if (laeuft) bildschirme.eingabewache().anhalten(false);
}

void fad::Form_Load() {
    show(); // the first map is made in view, so the player sees it grow
    kartengenerator();
}

// The map grows on screen: the generator hands back twice per country, and the screen
// repaints then and lets the player's events run, on a timer, so no handler runs inside
// another. Input that arrives meanwhile is dropped, so nothing acts on a half-built map.
void fad::kartengenerator() {
    if (laeuft) return;
    laeuft = true;
    bildschirme.eingabewache().anhalten(true);
    generator = std::make_unique<Kartengenerator>(m, zufall, flaeche->bild());
    generator->beginnen();
    rueckgaben = 0;
    uhr.start();
    wachstum->start(0);
}

// From one hand-back of the generator to the next, or on to the finished map.
void fad::wachsen() {
    if (rueckgaben > 0 && zwischendurch) zwischendurch();
    const std::optional<Kartenstatistik> statistik = generator->weiter();
    flaeche->update();
    if (!statistik) {
        // The generator alone is far quicker than the eye; pace it so the countries are seen
        // to grow.
        const qint64 ziel = static_cast<qint64>(++rueckgaben / 2) * takt;
        wachstum->start(static_cast<int>(std::max<qint64>(0, ziel - uhr.elapsed())));
        return;
    }
    generator.reset();
    laeuft = false;
    bildschirme.eingabewache().anhalten(false);
    Label1->setText(statistiktext(*statistik));
    marker->beschreiben();
    if (std::exchange(spielerkarteOffen, false)) spielerkarteZeichnen();
}

Zelle fad::markierung() const {
    return marker->zelle();
}

void fad::Command2_Click() {
    if (laeuft) return;
    if (m.neuekarte == falsch) kartengenerator();
    m.neuekarte = wahr;
}

void fad::Command1_Click() {
    if (laeuft) return;
    bildschirme.wechseln(*this, Schirm::fac);
}

void fad::Form_MouseDown(int X, int Y) {
    if (laeuft) return;
    if (auto text = kartenklick(m, flaeche->bild(), X, Y)) Label1->setText(*text);
    flaeche->update();
}

// Asked for while the map grows, the drawing waits for the finished map.
void fad::spielerkarteZeichnen() {
    if (laeuft) {
        spielerkarteOffen = true;
        return;
    }
    kartezeichnen(m, flaeche->bild());
    flaeche->update();
}

} // namespace tessaron
