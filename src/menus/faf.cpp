#include "menus/faf.h"

#include "menus/diplomatie.h"
#include "menus/diplomatieoptionen.h"
#include "menus/politischekarte.h"
#include "platform/bildflaeche.h"
#include "platform/reiterleiste.h"
#include "platform/scharfbild.h"
#include "platform/steuerelemente.h"
#include "platform/titel.h"
#include "platform/vorlesen.h"
#include "platform/zellenmarker.h"
#include "state/dateiorte.h"
#include "state/module1.h"

#include <QKeyEvent>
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

template <class Box = Bildflaeche, class... Mehr>
Box* bildbox(QWidget* eltern, const QString& name, Twips ort, const QColor& grund,
             const QString& zeigt, std::function<void(int, int)> maus, Mehr&&... mehr) {
    const QRect r = ort.pixel();
    QImage bild(r.size(), QImage::Format_RGB32);
    bild.fill(grund);
    auto* box = new Box(eltern, bild, zeigt, std::forward<Mehr>(mehr)...);
    box->setObjectName(name);
    box->move(r.topLeft());
    box->mausGedrueckt = [maus](Qt::MouseButton, QPoint p) { maus(p.x(), p.y()); };
    return box;
}

std::vector<Reiterleiste::Angabe> reiterangaben() {
    std::vector<Reiterleiste::Angabe> angaben;
    for (int n = 0; n < reiterzahl; ++n) angaben.push_back({reitername(n), reiterband(n)});
    return angaben;
}

} // namespace

faf::faf(Bildschirme& b)
    : Zugschirm(b, tr("Tessaron - Strategischer Zug - Menü Diplomatie"), 12000, 9000) {
    setFont(schrift({"Times New Roman", 12, false, false, true}));
    Label1 = label(this, "Label1", {0, 0, 12000, 450}, "",
                   {{"Times New Roman", 18, false, true}, Qt::white, {}, Qt::AlignCenter});
    Picture1 = bildbox(this, "Picture1", {150, 600, 9360, 5850}, QColor(meerfarbe),
                       tr("Politische Karte"), [this](int x, int y) { Picture1_MouseDown(x, y); });
    Label13 = label(
        this, "Label13", {1305, 6525, 3300, 300}, tr("Diplomatische Verträge mit"),
        {{"Bookman Old Style", 12, false, false, true}, Qt::black, Qt::white, Qt::AlignCenter});
    Label3 = label(this, "Label3", {4605, 6525, 3750, 300}, "",
                   {{"Bookman Old Style", 12, true}, Qt::black, Qt::white, Qt::AlignCenter});
    Label4 = label(this, "Label4", {8400, 6480, 2535, 375}, "Label4",
                   {{"Times New Roman", 12, false, false, true}, Qt::white});
    Picture3 = reiterleiste = bildbox<Reiterleiste>(
        this, "Picture3", {150, 6825, 9360, 375}, streifengrund, tr("Reiter"),
        [this](int x, int y) { Picture3_MouseDown(x, y); }, reiterangaben());
    Picture2 = bildbox(this, "Picture2", {150, 7200, 9360, 1650}, panelgrund, tr("Optionen"),
                       [this](int x, int y) { Picture2_MouseDown(x, y); });
    // The design's first pictures: the political tab, until a tab is chosen.
    bildLaden(Picture3, ":/bilder/reiter_politik.bmp", streifengrund, bildschirme.orte);
    bildLaden(Picture2, ":/bilder/panel_politik.bmp", panelgrund, bildschirme.orte);
    Label2 = label(Picture2, "Label2", {0, 0, 9360, 1650}, "", {{"Viner Hand ITC", 12}});
    Label2->setAttribute(Qt::WA_TransparentForMouseEvents);

    Command9 = befehlsspalte(Schirm::faf, "Command9");
    tastenwegeEinrichten();
}

void faf::Form_Load() {
    m.aktspieler = 1;
    m.kartenmodus = Kartenmodus::information;
    titelzeile(Label1, m, m.aktspieler);
    zeichenwut();
    // Map, tabs and options come after the command column, so the screen still opens on a
    // button and a mouse player never sees a keyboard marker.
    setTabOrder(Command8, Picture1);
    setTabOrder(Picture1, Picture3);
    setTabOrder(Picture3, Picture2);
    Command9->setFocus();
    tastenwegeAuffrischen();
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
    tastenwegeAuffrischen();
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
    if (const auto name = optionUnterPunkt(m.kartenmodus, x, y)) {
        Label4->setText(*name);
        optionGewaehlt = true;
    }
    optionszeileBeschreiben();
}

// The keyboard's ways: the map's cell marker, the tabs by Left and Right, the options by the
// arrows; each says what it stands on to a screen reader.
void faf::tastenwegeEinrichten() {
    kartenmarker = new Zellenmarker(
        Picture1, politmass, [this](Zelle z) { return politzellentext(m, z, !Label2->isHidden()); },
        [this](QPoint p) {
            Picture1_MouseDown(p.x(), p.y());
            // Only a state is picked; water leaves the pick as it was.
            return m.karte(kartenmarke().x, kartenmarke().y) != 0 ? tr("Gewählt") : QString();
        });
    reiterleiste->waehlen = [this](int nummer) { reiterWaehlen(nummer); };
    Picture2->setFocusPolicy(Qt::TabFocus);
    Picture2->installEventFilter(this);
    Picture2->darueberMalen = [this](QPainter& p) { optionMalen(p); };
    optionszeileBeschreiben();
}

Zelle faf::kartenmarke() const {
    return kartenmarker->zelle();
}

// After a tab change: the strip marks the tab of the map's mode, the option marker starts on
// the panel's first option, and the information panel, which has none, is passed over. The
// map or the options, holding the focus, tell the new tab with their text.
void faf::tastenwegeAuffrischen() {
    reiterleiste->setGewaehlt(reiterZumModus(m.kartenmodus));
    const bool mitOptionen = !optionen(m.kartenmodus).empty();
    if (!mitOptionen && Picture2->hasFocus()) Picture3->setFocus(Qt::TabFocusReason);
    Picture2->setFocusPolicy(mitOptionen ? Qt::TabFocus : Qt::NoFocus);
    optionsnummer = 0;
    const QString reiter = Picture3->accessibleName();
    if (mitOptionen) optionBeschreiben(Picture2->hasFocus() ? reiter : QString());
    Picture2->update();
    if (Picture1->hasFocus()) kartenmarker->beschreiben(reiter); // the information text too
}

// As a click on the middle of the tab's band.
void faf::reiterWaehlen(int nummer) {
    Picture3_MouseDown(reitermitte(nummer), reiterhoehe / 2);
}

// Ctrl+Tab and Ctrl+Shift+Tab step through the tabs from anywhere on the screen, round.
void faf::keyPressEvent(QKeyEvent* e) {
    const bool tab = e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab;
    if (!tab || !(e->modifiers() & Qt::ControlModifier)) {
        Formular::keyPressEvent(e);
        return;
    }
    const bool zurueck = e->key() == Qt::Key_Backtab || (e->modifiers() & Qt::ShiftModifier);
    reiterWaehlen((reiterZumModus(m.kartenmodus) + (zurueck ? reiterzahl - 1 : 1)) % reiterzahl);
    reiterAnsagen();
}

// A tab chosen while the focus stands off the strip is told with the focused control, in front
// of what it says; the strip tells its own.
void faf::reiterAnsagen() {
    QWidget* fokus = focusWidget();
    if (!fokus || !fokus->hasFocus()) return;
    if (fokus != Picture1 && fokus != Picture2 && fokus != Picture3)
        mitAnsageVorstellen(fokus, Picture3->accessibleName());
}

bool faf::eventFilter(QObject* o, QEvent* e) {
    if (o == Picture2) {
        if (e->type() == QEvent::KeyPress && optionstaste(static_cast<QKeyEvent&>(*e))) return true;
        if (e->type() == QEvent::FocusIn) optionBeschreiben();
        if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) Picture2->update();
    }
    return Formular::eventFilter(o, e);
}

// Arrows move between the shown panel's options, Return or Space is a click on the marked one.
bool faf::optionstaste(const QKeyEvent& e) {
    const auto felder = optionen(m.kartenmodus);
    if (felder.empty()) return false;
    if (const std::optional<QPoint> d = pfeilschritt(e.key())) {
        // An arrow that stays leaves the told choice alone.
        const int neu = nachbaroption(felder, optionsnummer, d->x(), d->y());
        if (neu != optionsnummer) {
            optionsnummer = neu;
            optionBeschreiben();
        }
        Picture2->update();
        return true;
    }
    const bool druck =
        e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter || e.key() == Qt::Key_Space;
    if (!druck) return false;
    if (!e.isAutoRepeat()) {
        const QRect ort = felder[optionsnummer].ort;
        Picture2_MouseDown(ort.left() + ort.width() / 2, ort.top() + ort.height() / 2);
        // The line the choice changed is no control of its own: the option tells it, as the
        // focus coming to it anew.
        Picture2->stelleSetzen(
            ort, Label4->accessibleDescription() + QStringLiteral(": ") + Label4->text(), true);
    }
    return true;
}

void faf::optionBeschreiben(const QString& ansage) {
    const auto felder = optionen(m.kartenmodus);
    if (felder.empty()) return;
    optionsnummer = std::clamp(optionsnummer, 0, int(felder.size()) - 1);
    const QString& name = felder[optionsnummer].name;
    Picture2->stelleSetzen(felder[optionsnummer].ort,
                           ansage.isEmpty() ? name : ansage + QStringLiteral("\r\n") + name);
}

void faf::optionMalen(QPainter& p) const {
    const auto felder = optionen(m.kartenmodus);
    if (Picture2->hasFocus() && optionsnummer < int(felder.size()))
        markierungsrahmen(p, felder[optionsnummer].ort.adjusted(3, 3, -3, -3));
}

// Until an option is chosen the line shows the design's placeholder; a screen reader still
// reads every caption as shown, so the description says what stands there.
void faf::optionszeileBeschreiben() {
    Label4->setAccessibleDescription(optionGewaehlt ? tr("Gewählte Option")
                                                    : tr("Platzhalter, noch keine Option gewählt"));
}

} // namespace tessaron
