#pragma once
// The whole game state: players, rule tables, technologies, the world map and the
// relations between states. One instance lives as long as the program; nothing resets it.

#include "state/tabelle.h"

#include <QString>
#include <array>
#include <cstdint>

namespace tessaron {

using Integer = std::int16_t;
using Long = std::int32_t;
using Byte = std::uint8_t;
constexpr Integer wahr = -1; // flags: True = -1, False = 0
constexpr Integer falsch = 0;

constexpr int kartenbreite = 104;
constexpr int kartenhoehe = 65;
constexpr int laenderzahl = 120;
constexpr int erfindungszahl = 56;
constexpr int spielerplaetze = 4;   // one to four players share the machine
constexpr int kategorienzahl = 8;   // unit categories, in their fixed order
constexpr int benannteLaender = 65; // countries that carry a name from the start
constexpr Long startkapital = 150;  // money of every accepted player

// Technologies by number: 1..3 cost nothing and start invented, 4..7 can be researched from
// the start, and from 8 on each waits for its prerequisites (only those have any).
constexpr int ersteKostende = 4;
constexpr int ersteGesperrte = 8;
constexpr Long forschungsrateAnfang = 200; // research points every player gains per turn

// erfindungspunkte(t, spalte, p): the column of a technology's points.
struct Punktespalte {
    static constexpr int kosten = 1; // what it costs in all
    static constexpr int offen = 2;  // what is still needed
};

// erfindungsstatus(t, p): where technology t stands for player p.
struct Erfindungsstand {
    static constexpr Integer erfunden = 0;
    static constexpr Integer erforschbar = 1; // every prerequisite invented
    static constexpr Integer gesperrt = 2;    // a prerequisite still missing
};

// kartenmodus: what the diplomacy screen's political map shows.
struct Kartenmodus {
    static constexpr Byte handel = 1;
    static constexpr Byte politisch = 2;
    static constexpr Byte information = 3;
};

template <typename T> using Kartengitter = Tabelle2<T, 1, kartenbreite, 1, kartenhoehe>;
template <typename T> using Spielertabelle = Tabelle<T, 1, spielerplaetze>;
template <typename T> using Beziehung = Tabelle2<T, 1, laenderzahl, 1, laenderzahl>;

// Read-only view of one unit category, so screens can walk all eight in order.
class Einheitenkategorie {
  public:
    virtual ~Einheitenkategorie() = default;
    virtual int anzahl() const = 0;
    virtual Integer kosten(int typ) const = 0;
    virtual Integer verfuegbar(int zeile, int typ) const = 0;
};

template <int N, int W> struct Einheiten final : Einheitenkategorie {
    Tabelle<QString, 1, N> einheitennamen;
    Tabelle2<Integer, 1, N, 1, W> einheitenwerte; // (type, value column)
    Tabelle<Integer, 1, N> einheitenkosten;
    Tabelle2<Integer, 1, laenderzahl, 1, N> verfuegbarkeit; // (row = player number, type)

    int anzahl() const override { return N; }
    Integer kosten(int typ) const override { return einheitenkosten(typ); }
    Integer verfuegbar(int zeile, int typ) const override { return verfuegbarkeit(zeile, typ); }
};

struct Module1 {
    // Players and turn
    Integer aktspieler = 0;
    Integer spieleranzahl = 0;
    Long zugnummer = 0;
    Spielertabelle<QString> regentennamen;
    Spielertabelle<QString> landnamen;
    Spielertabelle<Integer> spielerfarbe;
    Spielertabelle<Integer> regierungsform;
    Spielertabelle<Byte> spielerstaat;
    Spielertabelle<Long> staatskasse;

    // Rule tables
    Tabelle<QString, 1, 11> regierungsnamen;
    Tabelle<Integer, 1, 11> regierungsfrei;
    Tabelle2<Integer, 1, 11, 1, 6> regierungswerte; // (form, column W1..W6)
    Tabelle<QString, 1, 14> farbnamen;
    Einheiten<12, 5> infanterie;
    Einheiten<8, 5> kavallerie;
    Einheiten<6, 5> artillerie;
    Einheiten<6, 5> luftwaffe;
    Einheiten<5, 5> marine;
    Einheiten<5, 4> transporter;
    Einheiten<3, 2> raketen;
    Einheiten<4, 2> sprengkoepfe;
    Tabelle<QString, 1, laenderzahl> laendernamen;
    Tabelle2<Byte, 1, laenderzahl, 1, 3> laenderfarben; // (country, 1 red / 2 green / 3 blue)
    Tabelle<QString, 1, erfindungszahl> erfindungsnamen;
    Tabelle<Byte, ersteGesperrte, erfindungszahl> voraussetzungszahl;
    Tabelle2<Byte, ersteGesperrte, erfindungszahl, 1, 3> voraussetzungen;
    Tabelle<Long, 1, laenderzahl> forschungsrate; // index = player number

    // Technology state (second/third index = player number)
    Tabelle2<Integer, 1, erfindungszahl, 1, laenderzahl> erfindungsstatus;
    Tabelle3<Long, 1, erfindungszahl, Punktespalte::kosten, Punktespalte::offen, 1, laenderzahl>
        erfindungspunkte;
    Tabelle2<float, 1, erfindungszahl, 1, laenderzahl> erfindungsfortschritt;
    Tabelle<Integer, 1, laenderzahl> akterfindung; // 0 = none
    Integer listenplatz = 0;

    // World map
    Kartengitter<Integer> karte; // 0 = water, 1..120 = country
    Tabelle<Integer, 1, laenderzahl> landgroesse;
    Tabelle<Integer, 0, 50> stapelx;
    Tabelle<Integer, 0, 50> stapely;
    Kartengitter<Byte> reliefart;
    Kartengitter<Byte> klimazone;
    Kartengitter<Integer> hoehe;
    Kartengitter<Byte> kaelte;
    Kartengitter<Integer> feuchte;
    Kartengitter<Integer> gelaende;
    Kartengitter<Integer> reliefzone;
    Tabelle2<Integer, 0, kartenbreite, 0, kartenhoehe> bewaldet;
    std::array<Kartengitter<Integer>, 15> zellwertgitter; // [1..14] used, see zellwert()
    Kartengitter<Integer>& zellwert(int n) {
        indexpruefung(n >= 1 && n <= 14, "zellwert", n);
        return zellwertgitter[static_cast<std::size_t>(n)];
    }
    const Kartengitter<Integer>& zellwert(int n) const {
        indexpruefung(n >= 1 && n <= 14, "zellwert", n);
        return zellwertgitter[static_cast<std::size_t>(n)];
    }

    // Relations (own country, other country)
    Beziehung<Integer> kriegsstatus;
    Beziehung<Integer> friedensstatus;
    Beziehung<Integer> waffenstillstandsstatus;
    Beziehung<Byte> waffenstillstandszuege;
    Beziehung<Integer> paktstatus;
    Beziehung<Byte> paktwert;
    Beziehung<Integer> allianzstatus;
    Beziehung<Integer> einwohnersicht;
    Beziehung<Integer> handelswert;

    // Screen state and shared counters
    Integer neuekarte = falsch;
    Integer kartegezeichnet = falsch;
    Tabelle<Integer, 1, 4> scrollrichtung;
    Byte kartenmodus = 0;
    Integer zaehler3 = 0;

    // The unit categories in their fixed order, k = 1..kategorienzahl.
    const Einheitenkategorie& kategorie(int k) const;
};

// Fills every rule table with its start values; runs once at program start.
void tabellenaufbau(Module1& m);

} // namespace tessaron
