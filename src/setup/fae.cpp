/*
 * Unit purchase screen: the layout table gives each of the eight categories a heading and a column
 * of rows, and the constructor builds a name, a count and a counter per row. On load and on each
 * Weiter for the next player, rows the current player may not buy are hidden, the title line is
 * rebuilt and the focus goes to the first visible counter. Each counter change is capped by
 * bezahlbareAnzahl against the player's treasury; Weiter deducts the total and after the last
 * player moves to the strategic map. While the screen is shown, a timer prepares the map's memory
 * step by step.
 */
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

// Positions are in twips: the upper four blocks start at y 1125 and the lower four at 6000, each
// block 3000 twips to the right of the one before.
const std::array<Einheitenblock, kategorienzahl> einheitenbloecke{{
    {"lbinf",
     QT_TRANSLATE_NOOP("tessaron::fae", "Infanterie"),
     0,
     1125,
     {QT_TRANSLATE_NOOP("tessaron::fae", "Miliz"),
      QT_TRANSLATE_NOOP("tessaron::fae", "Landsknechte"),
      QT_TRANSLATE_NOOP("tessaron::fae", "Karabiner"),
      QT_TRANSLATE_NOOP("tessaron::fae", "Grenadiere"),
      QT_TRANSLATE_NOOP("tessaron::fae", "Schützeninfanterie"),
      QT_TRANSLATE_NOOP("tessaron::fae", "Rak-Einheiten"),
      QT_TRANSLATE_NOOP("tessaron::fae", "Marines"),
      QT_TRANSLATE_NOOP("tessaron::fae", "Fallschirmjäger"),
      QT_TRANSLATE_NOOP("tessaron::fae", "Spezialinfanterie"),
      QT_TRANSLATE_NOOP("tessaron::fae", "Hi-Tech-Infanterie"),
      QT_TRANSLATE_NOOP("tessaron::fae", "Attacker"),
      QT_TRANSLATE_NOOP("tessaron::fae", "Anti-Terroristen")}},
    // "gepanzertes Fahrzeug" has a wider box, and the counters stand a little further left.
    {"Label13",
     QT_TRANSLATE_NOOP("tessaron::fae", "Kavallerie und Panzer"),
     3000,
     1125,
     {QT_TRANSLATE_NOOP("tessaron::fae", "Kavallerie"),
      QT_TRANSLATE_NOOP("tessaron::fae", "Karabinerkavallerie"),
      QT_TRANSLATE_NOOP("tessaron::fae", "gepanzertes Fahrzeug"),
      QT_TRANSLATE_NOOP("tessaron::fae", "Rak-Panzer"),
      QT_TRANSLATE_NOOP("tessaron::fae", "Panzer"),
      QT_TRANSLATE_NOOP("tessaron::fae", "Superpanzer"),
      QT_TRANSLATE_NOOP("tessaron::fae", "schwere Panzer"),
      QT_TRANSLATE_NOOP("tessaron::fae", "Schwebe-Panzer")},
     1800,
     2,
     1980,
     2520},
    {"Label22",
     QT_TRANSLATE_NOOP("tessaron::fae", "Artillerie"),
     6000,
     1125,
     {QT_TRANSLATE_NOOP("tessaron::fae", "Kanonen"),
      QT_TRANSLATE_NOOP("tessaron::fae", "Artillerie"),
      QT_TRANSLATE_NOOP("tessaron::fae", "Eisenbahnartillerie"),
      QT_TRANSLATE_NOOP("tessaron::fae", "Artilleriegeschütze"),
      QT_TRANSLATE_NOOP("tessaron::fae", "Feldartillerie"),
      QT_TRANSLATE_NOOP("tessaron::fae", "Avenger-Artillerie")}},
    {"Label29",
     QT_TRANSLATE_NOOP("tessaron::fae", "Luftwaffe"),
     9000,
     1125,
     {QT_TRANSLATE_NOOP("tessaron::fae", "Zeppeline"),
      QT_TRANSLATE_NOOP("tessaron::fae", "Doppeldecker"),
      QT_TRANSLATE_NOOP("tessaron::fae", "Bomber A"),
      QT_TRANSLATE_NOOP("tessaron::fae", "Bomber B"),
      QT_TRANSLATE_NOOP("tessaron::fae", "Bomber C"),
      QT_TRANSLATE_NOOP("tessaron::fae", "Orbitalbomber")}},
    // Every name box of the navy is wider.
    {"Label36",
     QT_TRANSLATE_NOOP("tessaron::fae", "Marine"),
     0,
     6000,
     {QT_TRANSLATE_NOOP("tessaron::fae", "Fregatten"),
      QT_TRANSLATE_NOOP("tessaron::fae", "Panzerkreuzer"),
      QT_TRANSLATE_NOOP("tessaron::fae", "Kreuzer"),
      QT_TRANSLATE_NOOP("tessaron::fae", "Hover-Schiffe"),
      QT_TRANSLATE_NOOP("tessaron::fae", "Avenger-Kreuzer")},
     1950},
    {"Label42",
     QT_TRANSLATE_NOOP("tessaron::fae", "Transporter"),
     3000,
     6000,
     {QT_TRANSLATE_NOOP("tessaron::fae", "Küstentransporter"),
      QT_TRANSLATE_NOOP("tessaron::fae", "Transportkreuzer"),
      QT_TRANSLATE_NOOP("tessaron::fae", "Eisenbahn"),
      QT_TRANSLATE_NOOP("tessaron::fae", "Transportflugzeug"),
      QT_TRANSLATE_NOOP("tessaron::fae", "Orbitaltransporter")}},
    {"Label48",
     QT_TRANSLATE_NOOP("tessaron::fae", "Raketen"),
     6000,
     6000,
     {QT_TRANSLATE_NOOP("tessaron::fae", "LS-Raketen"),
      QT_TRANSLATE_NOOP("tessaron::fae", "IK-Raketen"),
      QT_TRANSLATE_NOOP("tessaron::fae", "Orbitalraketen")}},
    {"Label52",
     QT_TRANSLATE_NOOP("tessaron::fae", "Sprengköpfe"),
     9000,
     6000,
     {QT_TRANSLATE_NOOP("tessaron::fae", "Koventionell"),
      QT_TRANSLATE_NOOP("tessaron::fae", "Nuklear"), QT_TRANSLATE_NOOP("tessaron::fae", "Fusion"),
      QT_TRANSLATE_NOOP("tessaron::fae", "Avenger")}},
}};

namespace {

// Shortens the casts of the 1-based category and 0-based row indices to array indices.
std::size_t u(int i) {
    return static_cast<std::size_t>(i);
}

} // namespace

fae::fae(Bildschirme& b) : Formular(b, tr("Einheiten-Auswahl"), 12000, 9000) {
    Label57 = label(this, "Label57", {0, 0, 12000, 600}, "",
                    {{"Arial", 18, false, true}, Qt::white, QColor(0, 0, 128), Qt::AlignCenter});
    for (int k = 1; k <= kategorienzahl; ++k) kategorieAnlegen(k);
    Command1 = knopf(this, "Command1", {9000, 8475, 3000, 525}, tr("Weiter..."),
                     {{"Arial", 12}, QColor(240, 240, 240), QColor(0, 0, 96)});
    connect(Command1, &QPushButton::clicked, this, &fae::Command1_Click);
}

void fae::kategorieAnlegen(int k) {
    const Einheitenblock& kat = einheitenbloecke[u(k - 1)];
    const Aussehen weiss{{"Arial", 12}, Qt::white};
    // The heading sits 375 twips above its block: 1125 gives 750 for the upper blocks, anything
    // else 5625, which fits the lower blocks at 6000.
    const int kopf = kat.y == 1125 ? 750 : 5625;
    ueberschriften[u(k - 1)] =
        label(this, kat.ueberschrift, {kat.x, kopf, 3000, 375}, tr(kat.name),
              {{"Arial", 15.75, false, true}, Qt::white, {}, Qt::AlignHCenter});
    const QString nr = QString::number(k);
    for (int i = 0; i < static_cast<int>(kat.typen.size()); ++i) {
        // Rows are 300 twips apart, e.g. the third infantry row (i = 2) lies at y 1725.
        const int y = kat.y + 300 * i;
        // The name width comes from namenbreite: in the cavalry block row 2 gets 1980 twips and
        // the others 1800.
        namen[u(k - 1)].push_back(label(this, feldname("Label" + nr, i),
                                        {kat.x + 150, y, kat.namenbreite(i), 300},
                                        tr(kat.typen[u(i)]), weiss));
        // Top-aligned like the names, so a count stands on the same line as its name.
        Aussehen rechts = weiss;
        rechts.ausrichtung = Qt::AlignRight | Qt::AlignTop;
        anzahlen[u(k - 1)].push_back(
            label(this, feldname("l" + nr, i), {kat.x + 1950, y, 525, 300}, "0", rechts));
        const int x = kat.x + kat.zaehlerabstand;
        AufDownWahl* w = aufdown(this, feldname("VScroll" + nr, i), {x, y, 300, 300}, 32767, 0, 0,
                                 tr(kat.typen[u(i)]));
        wahlBeschriften(w, namen[u(k - 1)].back(), anzahlen[u(k - 1)].back());
        // k and i are captured by value, so each counter reports its own category and row.
        connect(w, &AufDownWahl::Change, this, [this, k, i] { VScroll_Change(k, i); });
        zaehler[u(k - 1)].push_back(w);
    }
}

// The next player starts at the first counter the player sees; a screen reader reads it out
// with its unit, so a player who cannot see the title line learns the screen has passed on.
// The title line goes with it, on that counter alone.
void fae::ersterZaehlerFokus() {
    // isVisibleTo(this) rather than isVisible, so a counter counts as seen by the player even
    // before the window itself is shown.
    AufDownWahl* erster = nullptr;
    for (const auto& kategorie : zaehler)
        for (AufDownWahl* w : kategorie) {
            w->setAccessibleDescription({});
            if (!erster && w->isVisibleTo(this)) erster = w;
        }
    // If the player can buy nothing, no counter gets the focus or the title line.
    if (!erster) return;
    ueberschriftMitgeben(erster, Label57->text());
    erster->setFocus(Qt::OtherFocusReason);
}

// Reads every counter, hidden ones included, in category and row order; gesamtkosten indexes each
// row up to the category's type count, so every row here must be at least that long.
Einheitenzaehler fae::zaehlerstaende() const {
    Einheitenzaehler z;
    for (std::size_t k = 0; k < kategorienzahl; ++k)
        for (AufDownWahl* w : zaehler[k]) z[k].push_back(w->value());
    return z;
}

void fae::beschriftung() {
    setWindowTitle(tr("Einheiten-Auswahl Spieler %1").arg(str(m.aktspieler)));
}

void fae::sichtbarkeit() {
    for (int k = 1; k <= kategorienzahl; ++k)
        for (std::size_t i = 0; i < namen[u(k - 1)].size(); ++i) {
            // Only the exact value wahr counts as available.
            const bool da =
                m.kategorie(k).verfuegbar(m.aktspieler, static_cast<int>(i) + 1) == wahr;
            namen[u(k - 1)][i]->setVisible(da);
            anzahlen[u(k - 1)][i]->setVisible(da);
            zaehler[u(k - 1)][i]->setVisible(da);
        }
}

void fae::Form_Load() {
    // Purchase starts again at player 1, whatever player number the setup left behind.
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
    // Parented to the screen, the timer deletes itself on the first tick after the screen is
    // hidden or schritt reports no more work.
    auto* takt = new QTimer(this);
    connect(takt, &QTimer::timeout, this, [this, takt] {
        if (!isVisible() || !bildschirme.weltvorrat.schritt()) takt->deleteLater();
    });
    // An interval of 0 fires each time the event loop has handled its pending events, so steps run
    // between the player's input.
    takt->start(0);
}

void fae::VScroll_Change(int k, int j) {
    AufDownWahl* w = zaehler[u(k - 1)][u(j)];
    // bezahlbareAnzahl prices every other counter and caps this one, e.g. treasury 500, others
    // 300, price 60, value 5: min(5, 200 / 60) = 3, so the counter goes back to 3.
    const int passend = bezahlbareAnzahl(m, zaehlerstaende(), k, j, m.staatskasse(m.aktspieler));
    // Back in one go to what the treasury pays for, however far the value was set: this
    // handler runs once more, with a value that fits.
    if (passend < w->value()) {
        w->setValue(passend);
        return;
    }
    // Reached only with a value that fits, so the count label never shows more than the treasury
    // pays for.
    anzahlen[u(k - 1)][u(j)]->setText(zahl(w->value()));
}

void fae::Command1_Click() {
    // Hidden counters are included in the total, so any count they still hold is charged too.
    m.staatskasse(m.aktspieler) -= static_cast<Long>(gesamtkosten(m, zaehlerstaende()));
    // The last player hands over to the map, whose load starts again at player 1; counting
    // on past the last player would leave the tables' range.
    if (m.aktspieler < m.spieleranzahl) {
        m.aktspieler = static_cast<Integer>(m.aktspieler + 1);
        // The next player's rows are shown or hidden first, since ersterZaehlerFokus picks only a
        // counter visible for that player.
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
