#include "worldmap/fad.h"

#include "platform/bildflaeche.h"
#include "platform/steuerelemente.h"
#include "platform/zellenmarker.h"
#include "state/module1.h"
#include "worldmap/kartengenerator.h"
#include "worldmap/kartenwahl.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QThread>

namespace tessaron {

fad::fad(Bildschirme& b) : Formular(b, "Tessaron - Karte", 12000, 9000) {
    const Aussehen knopfart{{"MS Sans Serif", 8.25}, Qt::black};
    Command2 = knopf(this, "Command2", {0, 8400, 4000, 495}, "Neue Karte!", knopfart);
    Command3 = knopf(this, "Command3", {4000, 8400, 4000, 495}, "Command3", knopfart);
    Command3->setAccessibleDescription(QStringLiteral("Ohne Funktion."));
    Command1 = knopf(this, "Command1", {8000, 8400, 4000, 495}, "Okay", knopfart);
    Label1 = label(this, "Label1", {9390, 0, 2595, 8385}, "", {{"Arial", 12}, Qt::white});
    // Made after the buttons, so it comes after them in the focus chain and the first key on
    // this screen still lands on a button; it covers the whole form, so it goes beneath them.
    flaeche = new Bildflaeche(this, neuesKartenbild(), "Weltkarte");
    flaeche->setObjectName("Karte");
    flaeche->lower();
    flaeche->mausGedrueckt = [this](Qt::MouseButton, QPoint p) { Form_MouseDown(p.x(), p.y()); };
    marker = new Zellenmarker(
        flaeche, kartenbildmass, [this](Zelle z) { return zellentext(m, z); },
        [this](QPoint p) { Form_MouseDown(p.x(), p.y()); });
    connect(Command2, &QPushButton::clicked, this, &fad::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &fad::Command1_Click);
}

void fad::Form_Load() {
    show(); // the first map is made in view, so the player sees it grow
    kartengenerator();
}

// The map grows on screen: the generator hands back twice per country, and the screen
// repaints then. Input that arrives meanwhile is dropped, so nothing acts on a half-built map.
void fad::kartengenerator() {
    if (laeuft) return;
    laeuft = true;
    qApp->installEventFilter(this);
    Kartengenerator generator(m, zufall, flaeche->bild());
    QElapsedTimer uhr;
    uhr.start();
    int rueckgaben = 0;
    generator.fortschritt = [&] {
        flaeche->update();
        // The generator alone is far quicker than the eye; pace it so the countries are
        // seen to grow, and keep the screen answering meanwhile.
        const qint64 ziel = static_cast<qint64>(++rueckgaben / 2) * takt;
        QCoreApplication::processEvents();
        while (uhr.elapsed() < ziel) {
            QThread::msleep(1);
            QCoreApplication::processEvents();
        }
        if (zwischendurch) zwischendurch();
    };
    const Kartenstatistik statistik = generator.erzeugen();
    qApp->removeEventFilter(this);
    laeuft = false;
    Label1->setText(statistiktext(statistik));
    marker->beschreiben();
    flaeche->update();
}

Zelle fad::markierung() const {
    return marker->zelle();
}

bool fad::eventFilter(QObject* o, QEvent* e) {
    if (laeuft && Eingabewaechter::istEingabe(e)) return true;
    return QWidget::eventFilter(o, e);
}

void fad::Command2_Click() {
    if (laeuft) return;
    if (m.neuekarte == falsch) kartengenerator();
    m.neuekarte = wahr;
}

void fad::Command1_Click() {
    if (laeuft) return;
    hide();
    bildschirme.zeigen(Schirm::fac);
}

void fad::Form_MouseDown(int X, int Y) {
    if (laeuft) return;
    if (auto text = kartenklick(m, flaeche->bild(), X, Y)) Label1->setText(*text);
    flaeche->update();
}

void fad::spielerkarteZeichnen() {
    kartezeichnen(m, flaeche->bild());
    flaeche->update();
}

} // namespace tessaron
