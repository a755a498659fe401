#include "worldmap/fad.h"

#include "platform/bildflaeche.h"
#include "platform/steuerelemente.h"
#include "setup/fac.h"
#include "state/module1.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace tessaron {

fad::fad(Bildschirme& b) : Formular(b, "Tessaron - Karte", 12000, 9000) {
    flaeche = new Bildflaeche(this, size());
    flaeche->setObjectName("Flaeche");
    flaeche->mausGedrueckt = [this](Qt::MouseButton, QPoint p) { Form_MouseDown(p.x(), p.y()); };
    const Aussehen knopfart{{"MS Sans Serif", 8.25}, Qt::black};
    Command2 = knopf(this, "Command2", {0, 8400, 4000, 495}, "Neue Karte!", knopfart);
    Command3 = knopf(this, "Command3", {4000, 8400, 4000, 495}, "Command3", knopfart);
    Command1 = knopf(this, "Command1", {8000, 8400, 4000, 495}, "Okay", knopfart);
    Label1 = label(this, "Label1", {9390, 0, 2595, 8385}, "", {{"Arial", 12}, Qt::white});
    connect(Command2, &QPushButton::clicked, this, &fad::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &fad::Command1_Click);
}

void fad::Form_Load() {
    kartengenerator();
}

void fad::kartengenerator() {}

void fad::Command2_Click() {
    if (laeuft) return;
    if (m.neuekarte == falsch) kartengenerator();
    m.neuekarte = wahr;
}

void fad::Command1_Click() {
    if (laeuft) return;
    hide();
    bildschirme.zeigen<fac>();
}

void fad::Form_MouseDown(int, int) {}

void fad::spielerkarteZeichnen() {}

bool fad::eventFilter(QObject* o, QEvent* e) {
    return QWidget::eventFilter(o, e);
}

} // namespace tessaron
