#include "strategy/haupt.h"

#include "platform/befehlsspalte.h"
#include "platform/bildflaeche.h"
#include "platform/kachelschneider.h"
#include "platform/knopf.h"
#include "platform/rechteckform.h"
#include "platform/steuerelemente.h"
#include "platform/titel.h"
#include "state/dateiorte.h"
#include "state/module1.h"
#include "state/texte.h"
#include "state/zufall.h"
#include "strategy/kacheln.h"
#include "strategy/kartenkopie.h"
#include "strategy/weltvorrat.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <utility>

namespace tessaron {

namespace {
const QColor knopfflaeche(212, 208, 200);
constexpr int minimaprand = 2; // the minimap's sunken border, in pixels

} // namespace

haupt::haupt(Bildschirme& b) : Formular(b, "Tessaron - Strategischer Zug", 12000, 9000) {
    Label1 = label(
        this, "Label1", {0, 0, 12000, 600}, "",
        {{"Times New Roman", 18, false, true}, Qt::white, QColor(0, 0, 128), Qt::AlignCenter});
    kartenfenster();
    minimap();
    befehlsleiste();
    Label2 = label(this, "Label2", {120, 6900, 7500, 1950}, "Label2",
                   {{"MS Sans Serif", 8.25}, Qt::black, knopfflaeche});
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(40);
    connect(Timer1, &QTimer::timeout, this, &haupt::Timer1_Timer);
    platzieren();
    // Over a control the form hears nothing; only its own background stops the scrolling.
    setMouseTracking(true);
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        w->setAttribute(Qt::WA_NoMousePropagation);
}

void haupt::kartenfenster() {
    Frame1 = new QFrame(this);
    Frame1->setObjectName("Frame1");
    Frame1->setGeometry(Twips{150, 750, fensterbreite, fensterhoehe}.pixel());
    farben(Frame1, QColor(kartenblau), Qt::white);
    // Both pictures share one blank until the load paints the world.
    const QImage leer = bildschirme.weltvorrat.blankoWelt();
    Picture1 = new Bildflaeche(Frame1, leer, "Strategische Karte");
    Picture1->setObjectName("Picture1");
    Picture2 = new Bildflaeche(Frame1, leer, "Strategische Karte");
    Picture2->setObjectName("Picture2");
    for (Bildflaeche* bild : {Picture1, Picture2}) {
        bild->automatischesZiehen = true;
        bild->setMouseTracking(true);
    }
    Picture1->mausBewegt = [this](Qt::MouseButtons, QPoint p) { Picture1_MouseMove(p.x(), p.y()); };
    Picture2->mausBewegt = [this](Qt::MouseButtons, QPoint p) { Picture2_MouseMove(p.x(), p.y()); };
    PictureClip1 =
        new Kachelschneider(this, bildschirme.weltvorrat.kachelbogen(), bogenzeilen, bogenspalten);
    PictureClip1->setObjectName("PictureClip1");
    // On a fine screen the shown part is painted from the finer sheet; the pictures keep the
    // design's size (and "map.jpg" with them), so memory and click positions stay as designed.
    for (Bildflaeche* bild : {Picture1, Picture2})
        bild->feinMalen = [this, bild](QPainter& p, const QRect& bereich) {
            // toImage shares the pixmap's pixels on the raster backend; nothing is copied.
            weltausschnittMalen(plan, feinbogen.fuer(bild->devicePixelRatioF()).toImage(), p,
                                bereich);
        };
}

void haupt::minimap() {
    const QRect ort = Twips{8625, 6900, minimapbreite, minimaphoehe}.pixel();
    QImage bild(ort.width() - 2 * minimaprand, ort.height() - 2 * minimaprand,
                QImage::Format_RGB32);
    bild.fill(knopfflaeche);
    Picture3 = new Bildflaeche(this, bild, QString::fromUtf8("Übersichtskarte"));
    Picture3->setObjectName("Picture3");
    Picture3->setRand(minimaprand);
    Picture3->move(ort.topLeft());
    // Positions on the minimap are twips.
    Picture3->mausGedrueckt = [this](Qt::MouseButton, QPoint p) {
        Picture3_MouseDown(twipsProPixel * p.x(), twipsProPixel * p.y());
    };
    Shape1 = new Rechteckform(Picture3, "Shape1", Qt::red);
    for (int i = 0; i < 2; ++i)
        Shape2[i] = new Rechteckform(Picture3, feldname("Shape2", i), Qt::red);
}

void haupt::befehlsleiste() {
    Command12 = befehlsspalte(this, *this, "Command12", QColor(240, 240, 240));
    Command12->setEnabled(false);
    const Aussehen klein{{"Times New Roman", 8.25}, Qt::black};
    Command9 =
        knopf(this, "Command9", {7620, 6960, 900, 540}, QString::fromUtf8("Nächstes Feld"), klein);
    Command10 =
        knopf(this, "Command10", {7620, 7560, 900, 540}, QString::fromUtf8("Nächste Stadt"), klein);
    Command11 = knopf(this, "Command11", {7620, 8280, 885, 540}, "Feldoptionen", klein);
    Knopf::gleicheSchrift({Command9, Command10, Command11});
    connect(Command1, &QPushButton::clicked, this, &haupt::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &haupt::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &haupt::Command3_Click);
    connect(Command7, &QPushButton::clicked, this, &haupt::Command7_Click);
    connect(Command8, &QPushButton::clicked, this, &haupt::Command8_Click);
}

void haupt::Form_Load() {
    m.aktspieler = 1;
    titelzeile(Label1, m, 1);
    zufall.randomize();
    plan = kachelplan(m);
    // The shared blank, let go by both pictures, is painted in place: no second picture of
    // 24 MB to allocate and fault in.
    QImage welt = std::exchange(Picture2->bild(), QImage());
    Picture1->bild() = QImage();
    weltbildMalen(plan, PictureClip1->Picture(), welt);
    Picture2->setBild(welt);
    Kartenkopie kopie =
        kartenkopie(welt, bildschirme.orte.kartenpfad, bildschirme.weltvorrat.leseziel());
    ueberDatei = kopie.ueberDatei;
    Picture1->setBild(std::move(kopie.bild));
    minimapMalen(m, Picture3->bild(), qRgb(0, 0, 0));
    lage = anfangsansicht(m);
    platzieren();
}

void haupt::platzieren() {
    Picture1->move(twips(lage.Picture1.Left), twips(lage.Picture1.Top));
    Picture2->move(twips(lage.Picture2.Left), twips(lage.Picture2.Top));
    Shape1->setGeometry(
        Twips{lage.Shape1.Left, lage.Shape1.Top, rahmenbreite, rahmenhoehe}.pixel().translated(
            minimaprand, minimaprand));
    for (int i = 0; i < 2; ++i)
        Shape2[i]->setGeometry(
            Twips{lage.Shape2[i].Left, lage.Shape2[i].Top, rahmenbreite, rahmenhoehe}
                .pixel()
                .translated(minimaprand, minimaprand));
}

void haupt::ausschnittsetzen() {
    lage.ausschnittsetzen();
    platzieren();
}

void haupt::randpruefen(int bildLeft, int X, int Y) {
    Timer1->stop();
    if (randpruefung(m.scrollrichtung, lage, bildLeft, X, Y)) Timer1->start();
}

void haupt::Picture1_MouseMove(int X, int Y) {
    randpruefen(lage.Picture1.Left, X, Y);
}

void haupt::Picture2_MouseMove(int X, int Y) {
    randpruefen(lage.Picture2.Left, X, Y);
}

void haupt::Form_MouseMove() {
    Timer1->stop();
}

void haupt::mouseMoveEvent(QMouseEvent*) {
    Form_MouseMove();
}

void haupt::Timer1_Timer() {
    lage.takt(m.scrollrichtung);
    platzieren();
}

void haupt::Picture3_MouseDown(int X, int Y) {
    lage.minimapklick(X, Y);
    platzieren();
}

// Shown anew, not only raised: a tiling compositor grants a program neither raise nor
// activation of a window already on the desktop, but puts a newly shown one on top.
bool haupt::dialogVorholen() {
    if (!bildschirme.vorhanden(Schirm::fzz)) return false;
    Formular& dialog = bildschirme.holen(Schirm::fzz);
    if (dialog.isVisible()) dialog.hide();
    dialog.anzeigen();
    return true;
}

void haupt::Command1_Click() {
    if (dialogVorholen()) return;
    bildschirme.wechseln(*this, Schirm::faf);
}

void haupt::Command2_Click() {
    if (dialogVorholen()) return;
    bildschirme.wechseln(*this, Schirm::fag);
}

void haupt::Command3_Click() {
    if (dialogVorholen()) return;
    bildschirme.wechseln(*this, Schirm::fah);
}

void haupt::Command7_Click() {
    bildschirme.beenden();
}

// Loads the dialog once; while it is open this only brings it back to the front.
void haupt::Command8_Click() {
    if (!dialogVorholen()) bildschirme.zeigen(Schirm::fzz);
}

void haupt::schliessen() {
    Command7_Click();
}

} // namespace tessaron
