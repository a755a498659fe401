#include "strategy/haupt.h"

#include "platform/bildflaeche.h"
#include "platform/kachelschneider.h"
#include "platform/knopf.h"
#include "platform/rechteckform.h"
#include "platform/steuerelemente.h"
#include "platform/titel.h"
#include "platform/vorlesen.h"
#include "platform/zellenmarker.h"
#include "state/dateiorte.h"
#include "state/module1.h"
#include "state/texte.h"
#include "state/zufall.h"
#include "strategy/kacheln.h"
#include "strategy/kartenkopie.h"
#include "strategy/weltvorrat.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <optional>
#include <utility>

namespace tessaron {

namespace {
const QColor knopfflaeche(212, 208, 200);
constexpr int minimaprand = 2; // the minimap's sunken border, in pixels

} // namespace

haupt::haupt(Bildschirme& b) : Zugschirm(b, tr("Tessaron - Strategischer Zug"), 12000, 9000) {
    Label1 = label(
        this, "Label1", {0, 0, 12000, 600}, "",
        {{"Times New Roman", 18, false, true}, Qt::white, QColor(0, 0, 128), Qt::AlignCenter});
    // The command bar first: Tab follows the order of making, so the screen's first focus is
    // its first command and the map and minimap come after the bar.
    befehlsleiste();
    kartenfenster();
    minimap();
    Label2 = label(this, "Label2", {120, 6900, 7500, 1950}, "Label2",
                   {{"MS Sans Serif", 8.25}, Qt::black, knopfflaeche});
    Label2->setAccessibleDescription(tr("Platzhalter ohne Inhalt."));
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(40);
    connect(Timer1, &QTimer::timeout, this, &haupt::Timer1_Timer);
    platzieren();
    kartentasten();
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
    Picture1 = new Bildflaeche(Frame1, leer, tr("Strategische Karte"));
    Picture1->setObjectName("Picture1");
    Picture2 = new Bildflaeche(Frame1, leer, tr("Strategische Karte"));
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
    Picture3 = new Bildflaeche(this, bild, tr("Übersichtskarte"));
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
    Command12 = befehlsspalte(Schirm::haupt, "Command12", QColor(240, 240, 240));
    const Aussehen klein{{"Times New Roman", 8.25}, Qt::black};
    Command9 = knopf(this, "Command9", {7620, 6960, 900, 540}, tr("Nächstes Feld"), klein);
    Command10 = knopf(this, "Command10", {7620, 7560, 900, 540}, tr("Nächste Stadt"), klein);
    Command11 = knopf(this, "Command11", {7620, 8280, 885, 540}, tr("Feldoptionen"), klein);
    Knopf::gleicheSchrift({Command9, Command10, Command11});
    for (QPushButton* k : {Command9, Command10, Command11}) ohneWirkung(k);
}

Wirkung haupt::wirkung(const Befehl& b) const {
    if (b.knopf == &Befehlsknoepfe::Command7) return Wirkung::beenden;
    if (b.knopf == &Befehlsknoepfe::Command8) return Wirkung::zugdialog;
    return b.wirkung;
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
    karteBeschreiben();
    zugBeginnt({}); // the first turn is told by its number as every later one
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
    // The focus mark stands still in the window while the pictures move under it.
    if (Picture1->hasFocus()) {
        Picture1->update();
        Picture2->update();
    }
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

// A key may leave the map without a mouse move: the edge band's scrolling ends with it.
void haupt::hideEvent(QHideEvent* e) {
    Timer1->stop();
    Formular::hideEvent(e);
}

void haupt::Timer1_Timer() {
    lage.takt(m.scrollrichtung);
    platzieren();
}

void haupt::Picture3_MouseDown(int X, int Y) {
    lage.minimapklick(X, Y);
    platzieren();
}

void haupt::schliessen() {
    bildschirme.beenden();
}

void haupt::kartentasten() {
    // Reached with Tab only, so a mouse player never sees the focus mark.
    for (Bildflaeche* bild : {Picture1, Picture3}) {
        bild->setFocusPolicy(Qt::TabFocus);
        bild->installEventFilter(this);
    }
    for (Bildflaeche* bild : {Picture1, Picture2})
        bild->darueberMalen = [this, bild](QPainter& p) { kartenmarkeMalen(p, bild); };
    Picture3->darueberMalen = [this](QPainter& p) { minimapmarkeMalen(p); };
}

bool haupt::eventFilter(QObject* o, QEvent* e) {
    const bool karte = o == Picture1, klein = o == Picture3;
    if (!karte && !klein) return Formular::eventFilter(o, e);
    if (e->type() == QEvent::KeyPress) {
        const auto& taste = static_cast<const QKeyEvent&>(*e);
        if (karte ? kartentaste(taste) : minimaptaste(taste)) return true;
    }
    if (e->type() == QEvent::FocusIn && klein) ziel = zielVerschieben(lage.Shape1, 0, 0);
    if (e->type() == QEvent::FocusIn) karte ? karteBeschreiben() : minimapBeschreiben();
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
        if (karte) Picture2->update();
        static_cast<QWidget*>(o)->update();
    }
    return Formular::eventFilter(o, e);
}

namespace {

// The direction an arrow key stands for, if it is one: the markers' rule, as a view's step.
std::optional<Richtung> pfeil(int taste) {
    const std::optional<QPoint> d = pfeilschritt(taste);
    if (!d) return std::nullopt;
    if (d->x() != 0) return d->x() < 0 ? Richtung::links : Richtung::rechts;
    return d->y() < 0 ? Richtung::hoch : Richtung::runter;
}

// Shift makes a key's step ten times as far.
int weite(const QKeyEvent& e) {
    return e.modifiers() & Qt::ShiftModifier ? 10 : 1;
}

// An arrow moves the view a cell; with Shift a screen less one cell, so one cell stays in view.
int zellenweite(const QKeyEvent& e, Richtung r) {
    if (!(e.modifiers() & Qt::ShiftModifier)) return 1;
    return r == Richtung::links || r == Richtung::rechts ? seitenspalten : seitenzeilen;
}

} // namespace

// A tick of the edge band is a tenth of a cell, which a screen reader's view text rarely tells;
// an arrow moves whole cells, and a held arrow goes on with the key's repeat.
bool haupt::kartentaste(const QKeyEvent& e) {
    const std::optional<Richtung> r = pfeil(e.key());
    if (!r) return false;
    lage.zellenschritt(*r, zellenweite(e, *r));
    platzieren();
    zugziel = nullptr; // the turn's number has been heard
    karteBeschreiben();
    return true;
}

// Arrows move the minimap's frame a cell; Return or Space jumps there as a click at its
// centre does.
bool haupt::minimaptaste(const QKeyEvent& e) {
    const int w = weite(e);
    switch (e.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (e.isAutoRepeat()) return true;
        Picture3_MouseDown(ziel.Left + rahmenbreite / 2, ziel.Top + rahmenhoehe / 2);
        zugziel = nullptr;
        // The jump is told as the focus coming anew to the frame: the view it now shows.
        minimapBeschreiben(tr("Neue Ansicht: %1").arg(ansichtstext(m, lage)));
        Picture3->update();
        return true;
    default:
        const std::optional<QPoint> d = pfeilschritt(e.key());
        if (!d) return false;
        ziel = zielVerschieben(ziel, d->x() * w, d->y() * w);
    }
    zugziel = nullptr;
    minimapBeschreiben();
    Picture3->update();
    return true;
}

QString haupt::mitZugansage(const QWidget* w, const QString& text) const {
    if (zugziel != w || zugansage.isEmpty()) return text;
    return text.isEmpty() ? zugansage : zugansage + QStringLiteral(". ") + text;
}

// The centre cell is the map's place for a screen reader, in the pixels of the picture that
// holds the focus; the view's text is its name and the map's description.
void haupt::karteBeschreiben() {
    const QString text = mitZugansage(Picture1, ansichtstext(m, lage));
    Picture1->setAccessibleDescription(text);
    Picture1->stelleSetzen(lage.mittelfeld().translated(-Picture1->pos()), text);
}

void haupt::minimapBeschreiben(const QString& antwort) {
    const QString ort = tr("Sprungziel: %1").arg(ansichtstext(m, sprungZiel(lage, ziel)));
    const QString text =
        mitZugansage(Picture3, antwort.isEmpty() ? ort : antwort + QStringLiteral("\r\n") + ort);
    Picture3->setAccessibleDescription(text);
    Picture3->stelleSetzen(Twips{ziel.Left, ziel.Top, rahmenbreite, rahmenhoehe}.pixel(), text,
                           !antwort.isEmpty());
}

// A frame two pixels wide along the window's inner edge and around the centre cell, white
// outside black, so it shows on water and every land; painted over the pictures, never into
// them. Both pictures paint it where they lie under the window.
void haupt::kartenmarkeMalen(QPainter& p, const QWidget* bild) const {
    if (!Picture1->hasFocus()) return;
    p.translate(-bild->pos());
    p.setBrush(Qt::NoBrush);
    const QRect fenster(0, 0, Frame1->width(), Frame1->height());
    const QRect zelle = lage.mittelfeld();
    p.setPen(QPen(Qt::white, 1));
    p.drawRect(fenster.adjusted(0, 0, -1, -1));
    p.drawRect(zelle.adjusted(-3, -3, 2, 2));
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(fenster.adjusted(1, 1, -2, -2));
    p.drawRect(zelle.adjusted(-2, -2, 1, 1));
}

// The jump's frame, dashed so it is told apart from the red one, with its copies one minimap
// width aside as the red frame has.
void haupt::minimapmarkeMalen(QPainter& p) const {
    if (!Picture3->hasFocus()) return;
    p.setBrush(Qt::NoBrush);
    for (int kopie : {-minimapbreite, 0, minimapbreite}) {
        const QRect r = Twips{ziel.Left + kopie, ziel.Top, rahmenbreite, rahmenhoehe}.pixel();
        p.setPen(QPen(Qt::white, 1));
        p.drawRect(r.adjusted(-1, -1, 0, 0));
        p.setPen(QPen(Qt::black, 1, Qt::DashLine));
        p.drawRect(r.adjusted(-1, -1, 0, 0));
    }
}

// Set before the map is shown again, so the control is read with its number when it takes
// the focus.
void haupt::zugBeginnt(const QString& neuigkeit) {
    // The last turn's number goes; a description set since then stays.
    if (zugziel && zugziel != Picture1 && zugziel != Picture3 &&
        zugziel->accessibleDescription() == mitZugansage(zugziel, zugzielEigen))
        zugziel->setAccessibleDescription(zugzielEigen);
    // Never "Zug beenden", which the turn dialog hands the focus back to: a second Return
    // there would end a turn nobody played.
    QWidget* naechstes = focusWidget() == Command8 ? nullptr : focusWidget();
    if (!naechstes) {
        naechstes = this;
        do naechstes = naechstes->nextInFocusChain();
        while (naechstes != this &&
               !((naechstes->focusPolicy() & Qt::TabFocus) && naechstes->isEnabled()));
    }
    zugansage = tr("Zug %1").arg(m.zugnummer);
    if (!neuigkeit.isEmpty()) zugansage += QStringLiteral(". ") + neuigkeit;
    zugziel = naechstes;
    naechstes->setFocus(Qt::OtherFocusReason);
    if (naechstes == Picture1) return karteBeschreiben();
    if (naechstes == Picture3) return minimapBeschreiben();
    zugzielEigen = naechstes->accessibleDescription();
    naechstes->setAccessibleDescription(mitZugansage(naechstes, zugzielEigen));
    // A second Return the input guard dropped may leave a screen reader on this very control,
    // and it would take the map's focus for old and say nothing.
    neuVorstellen(naechstes, false);
}

} // namespace tessaron
