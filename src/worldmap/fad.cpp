#include "worldmap/fad.h"

#include "platform/bildflaeche.h"
#include "platform/steuerelemente.h"
#include "state/module1.h"
#include "worldmap/kartengenerator.h"
#include "worldmap/kartenwahl.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QThread>
#include <algorithm>

namespace tessaron {

fad::fad(Bildschirme& b) : Formular(b, "Tessaron - Karte", 12000, 9000) {
    const Aussehen knopfart{{"MS Sans Serif", 8.25}, Qt::black};
    Command2 = knopf(this, "Command2", {0, 8400, 4000, 495}, "Neue Karte!", knopfart);
    Command3 = knopf(this, "Command3", {4000, 8400, 4000, 495}, "Command3", knopfart);
    Command1 = knopf(this, "Command1", {8000, 8400, 4000, 495}, "Okay", knopfart);
    Label1 = label(this, "Label1", {9390, 0, 2595, 8385}, "", {{"Arial", 12}, Qt::white});
    // Made after the buttons, so it comes after them in the focus chain and the first key on
    // this screen still lands on a button; it covers the whole form, so it goes beneath them.
    flaeche = new Bildflaeche(this, neuesKartenbild(), "Weltkarte");
    flaeche->setObjectName("Karte");
    flaeche->lower();
    flaeche->mausGedrueckt = [this](Qt::MouseButton, QPoint p) { Form_MouseDown(p.x(), p.y()); };
    // Reached with Tab only, so a mouse player never sees the keyboard's marker.
    flaeche->setFocusPolicy(Qt::TabFocus);
    flaeche->installEventFilter(this);
    flaeche->darueberMalen = [this](QPainter& p) { markierungMalen(p); };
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
    markierungBeschreiben();
    flaeche->update();
}

bool fad::eventFilter(QObject* o, QEvent* e) {
    if (laeuft && Eingabewaechter::istEingabe(e)) return true;
    if (o == flaeche) {
        if (e->type() == QEvent::KeyPress && kartentaste(static_cast<QKeyEvent&>(*e))) return true;
        if (e->type() == QEvent::FocusIn) markierungBeschreiben(); // owners may have changed
        if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) flaeche->update();
    }
    return QWidget::eventFilter(o, e);
}

// Arrows move the marker a cell, with Shift ten; Return or Space is a click on its cell.
bool fad::kartentaste(const QKeyEvent& e) {
    const int weit = e.modifiers() & Qt::ShiftModifier ? 10 : 1;
    switch (e.key()) {
    case Qt::Key_Left:
        markierungBewegen(-weit, 0);
        return true;
    case Qt::Key_Right:
        markierungBewegen(weit, 0);
        return true;
    case Qt::Key_Up:
        markierungBewegen(0, -weit);
        return true;
    case Qt::Key_Down:
        markierungBewegen(0, weit);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // One press, one click: a held key does not click again and again.
        if (!e.isAutoRepeat())
            Form_MouseDown(markierteZelle().left() + 1, markierteZelle().top() + 1);
        markierungBeschreiben();
        return true;
    default:
        return false;
    }
}

void fad::markierungBewegen(int dx, int dy) {
    markiert = {std::clamp(markiert.x + dx, 1, kartenbreite),
                std::clamp(markiert.y + dy, 1, kartenhoehe)};
    markierungBeschreiben();
    flaeche->update();
}

QRect fad::markierteZelle() const {
    const int g = kartenbildmass.groesse;
    return {zellenlinks(kartenbildmass, markiert), zellenoben(kartenbildmass, markiert), g, g};
}

void fad::markierungBeschreiben() {
    const QString text = zellentext(m, markiert);
    flaeche->setAccessibleDescription(text);
    flaeche->stelleSetzen(markierteZelle(), text);
}

// A frame two pixels wide around the cell's block, black inside white, so it shows on land,
// water and every player colour; only while the map has the focus.
void fad::markierungMalen(QPainter& p) const {
    if (!flaeche->hasFocus()) return;
    const QRect zelle = markierteZelle();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 1));
    p.drawRect(zelle.adjusted(-3, -3, 2, 2));
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(zelle.adjusted(-2, -2, 1, 1));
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

void fad::spielerkarteZeichnen() {
    kartezeichnen(m, flaeche->bild());
    flaeche->update();
}

} // namespace tessaron
