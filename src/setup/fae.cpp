#include "setup/fae.h"

#include "platform/aufdownwahl.h"
#include "platform/steuerelemente.h"
#include "platform/titel.h"
#include "platform/vorlesen.h"
#include "state/texte.h"
#include "strategy/weltvorrat.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace tessaron {

const std::array<Einheitenblock, kategorienzahl> einheitenbloecke{{
    {"lbinf",
     "Infanterie",
     0,
     1125,
     {"Miliz", "Landsknechte", "Karabiner", "Grenadiere", "Schützeninfanterie", "Rak-Einheiten",
      "Marines", "Fallschirmjäger", "Spezialinfanterie", "Hi-Tech-Infanterie", "Attacker",
      "Anti-Terroristen"}},
    // "gepanzertes Fahrzeug" has a wider box, and the counters stand a little further left.
    {"Label13",
     "Kavallerie und Panzer",
     3000,
     1125,
     {"Kavallerie", "Karabinerkavallerie", "gepanzertes Fahrzeug", "Rak-Panzer", "Panzer",
      "Superpanzer", "schwere Panzer", "Schwebe-Panzer"},
     1800,
     2,
     1980,
     2520},
    {"Label22",
     "Artillerie",
     6000,
     1125,
     {"Kanonen", "Artillerie", "Eisenbahnartillerie", "Artilleriegeschütze", "Feldartillerie",
      "Avenger-Artillerie"}},
    {"Label29",
     "Luftwaffe",
     9000,
     1125,
     {"Zeppeline", "Doppeldecker", "Bomber A", "Bomber B", "Bomber C", "Orbitalbomber"}},
    // Every name box of the navy is wider.
    {"Label36",
     "Marine",
     0,
     6000,
     {"Fregatten", "Panzerkreuzer", "Kreuzer", "Hover-Schiffe", "Avenger-Kreuzer"},
     1950},
    {"Label42",
     "Transporter",
     3000,
     6000,
     {"Küstentransporter", "Transportkreuzer", "Eisenbahn", "Transportflugzeug",
      "Orbitaltransporter"}},
    {"Label48", "Raketen", 6000, 6000, {"LS-Raketen", "IK-Raketen", "Orbitalraketen"}},
    {"Label52", "Sprengköpfe", 9000, 6000, {"Koventionell", "Nuklear", "Fusion", "Avenger"}},
}};

namespace {

std::size_t u(int i) {
    return static_cast<std::size_t>(i);
}

} // namespace

fae::fae(Bildschirme& b) : Formular(b, "Einheiten-Auswahl", 12000, 9000) {
    Label57 = label(this, "Label57", {0, 0, 12000, 600}, "",
                    {{"Arial", 18, false, true}, Qt::white, QColor(0, 0, 128), Qt::AlignCenter});
    for (int k = 1; k <= kategorienzahl; ++k) kategorieAnlegen(k);
    Command1 = knopf(this, "Command1", {9000, 8475, 3000, 525}, "Weiter...",
                     {{"Arial", 12}, QColor(240, 240, 240), QColor(0, 0, 96)});
    connect(Command1, &QPushButton::clicked, this, &fae::Command1_Click);
}

void fae::kategorieAnlegen(int k) {
    const Einheitenblock& kat = einheitenbloecke[u(k - 1)];
    const Aussehen weiss{{"Arial", 12}, Qt::white};
    const int kopf = kat.y == 1125 ? 750 : 5625;
    ueberschriften[u(k - 1)] =
        label(this, kat.ueberschrift, {kat.x, kopf, 3000, 375}, QString::fromUtf8(kat.name),
              {{"Arial", 15.75, false, true}, Qt::white, {}, Qt::AlignHCenter});
    const QString nr = QString::number(k);
    for (int i = 0; i < static_cast<int>(kat.typen.size()); ++i) {
        const int y = kat.y + 300 * i;
        namen[u(k - 1)].push_back(label(this, feldname("Label" + nr, i),
                                        {kat.x + 150, y, kat.namenbreite(i), 300},
                                        QString::fromUtf8(kat.typen[u(i)]), weiss));
        // Top-aligned like the names, so a count stands on the same line as its name.
        Aussehen rechts = weiss;
        rechts.ausrichtung = Qt::AlignRight | Qt::AlignTop;
        anzahlen[u(k - 1)].push_back(
            label(this, feldname("l" + nr, i), {kat.x + 1950, y, 525, 300}, "0", rechts));
        const int x = kat.x + kat.zaehlerabstand;
        AufDownWahl* w = aufdown(this, feldname("VScroll" + nr, i), {x, y, 300, 300}, 32767, 0, 0,
                                 QString::fromUtf8(kat.typen[u(i)]));
        wahlBeschriften(w, namen[u(k - 1)].back(), anzahlen[u(k - 1)].back());
        connect(w, &AufDownWahl::Change, this, [this, k, i] { VScroll_Change(k, i); });
        zaehler[u(k - 1)].push_back(w);
    }
}

// The next player starts at the first counter the player sees; a screen reader reads it out
// with its unit, so a player who cannot see the title line learns the screen has passed on.
// The title line goes with it, on that counter alone.
void fae::ersterZaehlerFokus() {
    AufDownWahl* erster = nullptr;
    for (const auto& kategorie : zaehler)
        for (AufDownWahl* w : kategorie) {
            w->setAccessibleDescription({});
            if (!erster && w->isVisibleTo(this)) erster = w;
        }
    if (!erster) return;
    ueberschriftMitgeben(erster, Label57->text());
    erster->setFocus(Qt::OtherFocusReason);
}

Einheitenzaehler fae::zaehlerstaende() const {
    Einheitenzaehler z;
    for (std::size_t k = 0; k < kategorienzahl; ++k)
        for (AufDownWahl* w : zaehler[k]) z[k].push_back(w->value());
    return z;
}

void fae::beschriftung() {
    setWindowTitle(QStringLiteral("Einheiten-Auswahl Spieler ") + str(m.aktspieler));
}

void fae::sichtbarkeit() {
    for (int k = 1; k <= kategorienzahl; ++k)
        for (std::size_t i = 0; i < namen[u(k - 1)].size(); ++i) {
            const bool da =
                m.kategorie(k).verfuegbar(m.aktspieler, static_cast<int>(i) + 1) == wahr;
            namen[u(k - 1)][i]->setVisible(da);
            anzahlen[u(k - 1)][i]->setVisible(da);
            zaehler[u(k - 1)][i]->setVisible(da);
        }
}

void fae::Form_Load() {
    m.aktspieler = 1;
    beschriftung();
    sichtbarkeit();
    titelzeile(Label57, m, m.aktspieler);
    ersterZaehlerFokus();
    vorbereiten();
}

// The strategic map's memory is made ready in small steps while the player buys, each short
// enough to pass unnoticed between the screen's own events.
void fae::vorbereiten() {
    auto* takt = new QTimer(this);
    connect(takt, &QTimer::timeout, this, [this, takt] {
        if (!isVisible() || !bildschirme.weltvorrat.schritt()) takt->deleteLater();
    });
    takt->start(0);
}

void fae::VScroll_Change(int k, int j) {
    AufDownWahl* w = zaehler[u(k - 1)][u(j)];
    const int passend = bezahlbareAnzahl(m, zaehlerstaende(), k, j, m.staatskasse(m.aktspieler));
    // Back in one go to what the treasury pays for, however far the value was set: this
    // handler runs once more, with a value that fits.
    if (passend < w->value()) {
        w->setValue(passend);
        return;
    }
    anzahlen[u(k - 1)][u(j)]->setText(zahl(w->value()));
}

void fae::Command1_Click() {
    m.staatskasse(m.aktspieler) -= static_cast<Long>(gesamtkosten(m, zaehlerstaende()));
    // The last player hands over to the map, whose load starts again at player 1; counting
    // on past the last player would leave the tables' range.
    if (m.aktspieler < m.spieleranzahl) {
        m.aktspieler = static_cast<Integer>(m.aktspieler + 1);
        sichtbarkeit();
        beschriftung();
        titelzeile(Label57, m, m.aktspieler);
        eingabeVerwerfen();
        ersterZaehlerFokus();
        return;
    }
    bildschirme.wechseln(*this, Schirm::haupt);
}

} // namespace tessaron
