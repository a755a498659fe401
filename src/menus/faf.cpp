#include "menus/faf.h"

#include "menus/diplomatie.h"
#include "menus/politischekarte.h"
#include "platform/befehlsspalte.h"
#include "platform/bildflaeche.h"
#include "platform/scharfbild.h"
#include "platform/steuerelemente.h"
#include "platform/titel.h"
#include "state/dateiorte.h"
#include "state/module1.h"
#include "turn/zugknoepfe.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <cmath>

namespace tessaron {

namespace {

const QColor panelgrund(128, 128, 0);
const QColor streifengrund(Qt::black);

// Shows a picture file in a box over its back colour, at the screen's pixel density: on a
// fine screen its "@2x" twin if there is one, else the plain file enlarged. A file that is
// missing, damaged or no regular file leaves the box plainly empty, as does an empty path.
void bildLaden(Bildflaeche* box, const QString& datei, const QColor& grund, const Dateiorte& orte) {
    const int faktor = std::max(1, int(std::ceil(box->devicePixelRatioF() - 0.01)));
    QImage& bild = box->bild();
    bild = QImage(box->size() * faktor, QImage::Format_RGB32);
    bild.setDevicePixelRatio(faktor);
    bild.fill(grund);
    const QPixmap geladen =
        datei.isEmpty() ? QPixmap() : scharfbild(bildFinden(datei, faktor, orte));
    if (!geladen.isNull()) QPainter(&bild).drawPixmap(0, 0, geladen);
    box->update();
}

Bildflaeche* bildbox(QWidget* eltern, const QString& name, Twips ort, const QColor& grund,
                     const char* zeigt, std::function<void(int, int)> maus) {
    const QRect r = ort.pixel();
    QImage bild(r.size(), QImage::Format_RGB32);
    bild.fill(grund);
    auto* box = new Bildflaeche(eltern, bild, QString::fromUtf8(zeigt));
    box->setObjectName(name);
    box->move(r.topLeft());
    box->mausGedrueckt = [maus](Qt::MouseButton, QPoint p) { maus(p.x(), p.y()); };
    return box;
}

} // namespace

faf::faf(Bildschirme& b)
    : Formular(b, "Tessaron - Strategischer Zug - Menü Diplomatie", 12000, 9000) {
    setFont(schrift({"Times New Roman", 12, false, false, true}));
    Label1 = label(this, "Label1", {0, 0, 12000, 450}, "",
                   {{"Times New Roman", 18, false, true}, Qt::white, {}, Qt::AlignCenter});
    Picture1 = bildbox(this, "Picture1", {150, 600, 9360, 5850}, QColor(meerfarbe),
                       "Politische Karte", [this](int x, int y) { Picture1_MouseDown(x, y); });
    Label13 = label(
        this, "Label13", {1305, 6525, 3300, 300}, QString::fromUtf8("Diplomatische Verträge mit"),
        {{"Bookman Old Style", 12, false, false, true}, Qt::black, Qt::white, Qt::AlignCenter});
    Label3 = label(this, "Label3", {4605, 6525, 3750, 300}, "",
                   {{"Bookman Old Style", 12, true}, Qt::black, Qt::white, Qt::AlignCenter});
    Label4 = label(this, "Label4", {8400, 6480, 2535, 375}, "Label4",
                   {{"Times New Roman", 12, false, false, true}, Qt::white});
    Picture3 = bildbox(this, "Picture3", {150, 6825, 9360, 375}, streifengrund,
                       "Reiter: Politische Abkommen, Handelsverträge, Informationen",
                       [this](int x, int y) { Picture3_MouseDown(x, y); });
    Picture2 = bildbox(this, "Picture2", {150, 7200, 9360, 1650}, panelgrund, "Optionen",
                       [this](int x, int y) { Picture2_MouseDown(x, y); });
    // The design's first pictures: the political tab, until a tab is chosen.
    bildLaden(Picture3, ":/bilder/reiter_politik.bmp", streifengrund, bildschirme.orte);
    bildLaden(Picture2, ":/bilder/panel_politik.bmp", panelgrund, bildschirme.orte);
    Label2 = label(Picture2, "Label2", {0, 0, 9360, 1650}, "", {{"Viner Hand ITC", 12}});
    Label2->setAttribute(Qt::WA_TransparentForMouseEvents);

    Command9 = befehlsspalte(this, *this, "Command9");
    Command1->setEnabled(false);
    connect(Command2, &QPushButton::clicked, this, &faf::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &faf::Command3_Click);
    connect(Command8, &QPushButton::clicked, this, &faf::Command8_Click);
    connect(Command9, &QPushButton::clicked, this, &faf::Command9_Click);
}

void faf::Form_Load() {
    m.aktspieler = 1;
    m.kartenmodus = Kartenmodus::information;
    titelzeile(Label1, m, m.aktspieler);
    zeichenwut();
}

void faf::zeichenwut() {
    tessaron::zeichenwut(m, Picture1->bild());
    Picture1->update();
}

void faf::Picture3_MouseDown(int x, int) {
    const Reiter r = reiterUnterPunkt(x);
    m.kartenmodus = r.kartenmodus;
    zeichenwut();
    bildLaden(Picture2, r.panelbild, panelgrund, bildschirme.orte);
    bildLaden(Picture3, r.streifenbild, streifengrund, bildschirme.orte);
    Label2->setVisible(r.information);
}

void faf::Picture1_MouseDown(int x, int y) {
    const auto zelle = zelleUnterPunkt(x, y);
    if (!zelle) return;
    const int c = m.karte(zelle->x, zelle->y);
    if (c == 0) return;
    Label3->setText(m.laendernamen(c));
    if (Label2->isHidden()) return;
    Label2->setText(beziehungstext(m, m.spielerstaat(m.aktspieler), c));
}

void faf::Picture2_MouseDown(int x, int y) {
    if (const auto name = optionUnterPunkt(m.kartenmodus, x, y)) Label4->setText(*name);
}

void faf::Command2_Click() {
    bildschirme.wechseln(*this, Schirm::fag);
}

void faf::Command3_Click() {
    bildschirme.wechseln(*this, Schirm::fah);
}

void faf::Command8_Click() {
    zugBeenden(bildschirme, *this);
}

void faf::Command9_Click() {
    zurKarte(bildschirme, *this);
}

void faf::schliessen() {
    Command9_Click();
}

} // namespace tessaron
