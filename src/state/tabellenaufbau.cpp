/*
 * Fills a Module1 with the game's starting tables: government rows, colour names, every country's
 * unit tables, country names, invention state, costs and prerequisites, research rates and each
 * country's three colour numbers. tabellenaufbau is the entry point. It calls regierungstabelle,
 * then einheitenzeile once per country, then erfindungstabellen. Each helper copies file-local
 * constant arrays into Module1's 1-based accessors, so entry i-1 of an array becomes row i.
 * Translatable names are stored as source texts and looked up through tabellenname when copied,
 * while country names are copied as plain UTF-8. Module1::kategorie maps category numbers 1 to 8
 * onto the eight unit tables.
 */
#include "state/module1.h"

#include <QCoreApplication>
#include <initializer_list>

namespace tessaron {

namespace {

// The names of governments, colours, units and inventions, in the game's language; the
// countries' names are proper names and stay as they are.
QString tabellenname(const char* name) {
    // The context must equal the one in every QT_TRANSLATE_NOOP mark below, or no translation is
    // found and Qt hands back the source text unchanged.
    return QCoreApplication::translate("tessaron::Tabellen", name);
}

// One government row: name is a translation source text, frei goes to regierungsfrei, and the six
// werte go to columns 1 to 6 of regierungswerte.
struct Regierung {
    const char* name;
    Integer frei;
    Integer werte[6];
};

// Entry i-1 becomes government i. The first five rows have frei set to wahr and the last six have
// it set to falsch.
const Regierung regierungen[11] = {
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Anarchie"), wahr, {60, 60, 60, 60, 60, 90}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Tyrannei"), wahr, {100, 80, 60, 60, 100, 40}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Monarchie"), wahr, {120, 80, 80, 80, 100, 80}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Theokratie"), wahr, {100, 120, 80, 80, 120, 120}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Republik"), wahr, {80, 100, 80, 100, 120, 130}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Demokratie"), falsch, {80, 100, 100, 120, 100, 140}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Kommunismus"), falsch, {120, 80, 100, 60, 140, 100}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Handelsrepublik"),
     falsch,
     {100, 140, 100, 120, 120, 110}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Ökotopie"), falsch, {120, 120, 120, 120, 80, 70}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Technokratie"),
     falsch,
     {100, 100, 120, 120, 140, 50}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Virtuelle Demokratie"),
     falsch,
     {80, 120, 140, 140, 80, 150}},
};

// Copied in order to farbnamen(1) to farbnamen(14).
const char* const farben[14] = {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Blau"),
                                QT_TRANSLATE_NOOP("tessaron::Tabellen", "Grün"),
                                QT_TRANSLATE_NOOP("tessaron::Tabellen", "Türkis"),
                                QT_TRANSLATE_NOOP("tessaron::Tabellen", "Rot"),
                                QT_TRANSLATE_NOOP("tessaron::Tabellen", "Magenta"),
                                QT_TRANSLATE_NOOP("tessaron::Tabellen", "Braun"),
                                QT_TRANSLATE_NOOP("tessaron::Tabellen", "Hellgrau"),
                                QT_TRANSLATE_NOOP("tessaron::Tabellen", "Dunkelgrau"),
                                QT_TRANSLATE_NOOP("tessaron::Tabellen", "Hellblau"),
                                QT_TRANSLATE_NOOP("tessaron::Tabellen", "Hellgrün"),
                                QT_TRANSLATE_NOOP("tessaron::Tabellen", "Helltürkis"),
                                QT_TRANSLATE_NOOP("tessaron::Tabellen", "Hellrot"),
                                QT_TRANSLATE_NOOP("tessaron::Tabellen", "Hellmagenta"),
                                QT_TRANSLATE_NOOP("tessaron::Tabellen", "Gelb")};

// One unit type of a category. werte holds as many numbers as its category has columns: five in
// most tables, four for transporter and two for raketen and sprengkoepfe.
struct Einheit {
    const char* name;
    Integer verfuegbar;
    std::initializer_list<Integer> werte;
    Integer kosten;
};

// Writes the list in order as types 1, 2, 3, … of table k. Names, values and costs have no country
// index, so every call for a new zeile writes them again with the same numbers. Only
// verfuegbarkeit(zeile, typ) differs per call. For example, the first infanterie entry becomes
// type 1 with einheitenwerte(1, 1..5) = 1, 1, 1, 4, 5 and einheitenkosten(1) = 13. The list length
// and the number of values per entry decide how many types and columns are written.
template <int N, int W>
void einheiten(Einheiten<N, W>& k, int zeile, std::initializer_list<Einheit> liste) {
    // Types and columns start at 1 to match the 1-based accessors.
    int typ = 1;
    for (const Einheit& e : liste) {
        k.einheitennamen(typ) = tabellenname(e.name);
        k.verfuegbarkeit(zeile, typ) = e.verfuegbar;
        int spalte = 1;
        for (Integer w : e.werte) k.einheitenwerte(typ, spalte++) = w;
        k.einheitenkosten(typ) = e.kosten;
        ++typ;
    }
}

// Sets, for country r, which unit types are available from the start. In these lists only three
// types are: the first two infanterie types and the first transporter.
void einheitenzeile(Module1& m, int r) {
    // Short aliases so that each row fits on one line; they are stored as the availability flag.
    const Integer J = wahr, N = falsch;
    einheiten(
        m.infanterie, r,
        {{QT_TRANSLATE_NOOP("tessaron::Tabellen", "Miliz"), J, {1, 1, 1, 4, 5}, 13},
         {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Landsknechte"), J, {1, 1, 1, 4, 6}, 14},
         {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Karabiner"), N, {1, 1, 1, 4, 6}, 15},
         {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Grenadiere"), N, {3, 1, 1, 4, 9}, 26},
         {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Schützeninfanterie"), N, {1, 1, 1, 4, 6}, 14},
         {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Rak-Truppen"), N, {4, 1, 1, 3, 12}, 33},
         {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Marines"), N, {2, 3, 1, 4, 6}, 23},
         {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Fallschirmjäger"), N, {1, 1, 1, 5, 6}, 15},
         {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Spezialinfanterie"), N, {3, 1, 1, 4, 6}, 23},
         {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Hi-Tech-Infanterie"), N, {2, 2, 1, 3, 7}, 22},
         {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Attacker"), N, {2, 2, 2, 4, 6}, 24},
         {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Anti-Terroristen"), N, {3, 3, 1, 4, 7}, 28}});
    einheiten(
        m.kavallerie, r,
        {{QT_TRANSLATE_NOOP("tessaron::Tabellen", "Kavallerie"), N, {1, 1, 1, 7, 1}, 12},
         {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Karabinerkavallerie"), N, {1, 1, 1, 8, 6}, 17},
         {QT_TRANSLATE_NOOP("tessaron::Tabellen", "gepanzertes Fahrzeug"), N, {5, 9, 3, 14, 7}, 61},
         {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Rak-Panzer"), N, {9, 8, 4, 12, 15}, 91},
         {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Panzer"), N, {6, 9, 4, 13, 8}, 73},
         {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Superpanzer"), N, {12, 9, 5, 13, 8}, 106},
         {QT_TRANSLATE_NOOP("tessaron::Tabellen", "schwerer Panzer"), N, {7, 11, 6, 11, 9}, 101},
         {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Schwebe-Panzer"), N, {7, 9, 4, 20, 8}, 80}});
    einheiten(
        m.artillerie, r,
        {{QT_TRANSLATE_NOOP("tessaron::Tabellen", "Kanonen"), N, {10, 3, 2, 5, 10}, 63},
         {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Artillerie"), N, {12, 4, 3, 2, 11}, 77},
         {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Eisenbahnartillerie"), N, {15, 5, 3, 3, 14}, 95},
         {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Artilleriegeschütz"), N, {16, 6, 3, 2, 12}, 98},
         {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Feldartillerie"), N, {15, 5, 3, 4, 12}, 93},
         {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Avenger-Artillerie"),
          N,
          {22, 7, 3, 1, 18},
          130}});
    // Every entry in this table has 0 as its fifth value.
    einheiten(
        m.luftwaffe, r,
        {{QT_TRANSLATE_NOOP("tessaron::Tabellen", "Zeppelin"), N, {10, 1, 1, 4, 0}, 45},
         {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Doppeldecker"), N, {11, 2, 2, 15, 0}, 60},
         {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Bomber A"), N, {12, 3, 3, 18, 0}, 72},
         {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Bomber B"), N, {13, 3, 3, 20, 0}, 77},
         {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Bomber C"), N, {14, 4, 3, 21, 0}, 84},
         {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Orbitalbomber"), N, {16, 8, 4, 45, 0}, 119}});
    einheiten(
        m.marine, r,
        {{QT_TRANSLATE_NOOP("tessaron::Tabellen", "Fregatten"), N, {10, 6, 4, 2, 10}, 79},
         {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Panzerkreuzer"), N, {12, 8, 6, 3, 11}, 113},
         {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Kreuzer"), N, {14, 9, 7, 4, 11}, 137},
         {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Hover-Schiffe"), N, {15, 8, 6, 8, 12}, 129},
         {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Avenger-Schlachtschiff"),
          N,
          {22, 12, 6, 5, 18},
          169}});
    // This table has four values per type, one fewer than the tables above.
    einheiten(
        m.transporter, r,
        {{QT_TRANSLATE_NOOP("tessaron::Tabellen", "Küstentransportschiff"), J, {10, 5, 2, 500}, 46},
         {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Transportkreuzer"), N, {12, 6, 5, 1000}, 63},
         {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Eisenbahn"), N, {8, 2, 3, 100}, 22},
         {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Transportflugzeug"), N, {6, 2, 13, 40}, 23},
         {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Orbitaltransporter"), N, {10, 3, 16, 150}, 37}});
    // Rockets and warheads have two values per type, so only columns 1 and 2 are written.
    einheiten(
        m.raketen, r,
        {{QT_TRANSLATE_NOOP("tessaron::Tabellen", "Langstrecken-Raketen"), N, {1, 11}, 7},
         {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Interkontinental-Raketen"), N, {1, 18}, 10},
         {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Orbital-Raketen"), N, {1, 50}, 26}});
    einheiten(
        m.sprengkoepfe, r,
        {{QT_TRANSLATE_NOOP("tessaron::Tabellen", "konventioneller Sprengkopf"), N, {700, 1}, 560},
         {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Nuklearsprengkopf"), N, {2500, 1}, 2000},
         {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Fusionssprengkopf"), N, {3000, 1}, 2400},
         {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Avenger-Sprengkopf"), N, {7500, 1}, 6000}});
}

// Proper names with no translation mark. tabellenaufbau converts them with fromUtf8 and writes
// only countries 1 to benannteLaender.
const char* const laender[benannteLaender] = {
    "Alaska",      "Balatien",   "Mikland",         "Urizé",
    "Troland",     "Kaminien",   "Zindien",         "Arnland",
    "Mago",        "Ralland",    "Podesien",        "Hornudu",
    "Flirsland",   "Lappeland",  "Weißbedinland",   "Jomalia",
    "York",        "Chamtczu",   "Danmark",         "Ertilien",
    "Orngea",      "Nürtland",   "Stratien",        "Irka",
    "Glorfea",     "Vloppland",  "Xinomesia",       "Nadermanien",
    "Plauen",      "Einmilien",  "Infinien",        "Zooland",
    "Drikland",    "Gralgesia",  "Strominen",       "Vlüssen",
    "Lzazese",     "Wordlohs",   "Yrtien",          "Chrribik",
    "Kromulbien",  "Bretinnian", "Aztekan",         "Frantzreich",
    "Ordelik",     "Mortien",    "Trinidat",        "Rissreich",
    "Lanakondien", "Holthusen",  "Unkerrn",         "Xiliusreich",
    "Quittinien",  "Jadua",      "Orstien",         "Grattland",
    "Ditzerien",   "Vruktan",    "Prczkodczkowidz", "Karlerien",
    "Andigatua",   "Strydland",  "Irkutsk",         "Ragland",
    "Warsteinen"};

// voraussetzungen lists 1-based invention numbers, the same numbering that erfindung(t) uses. They
// are stored as Byte.
struct Erfindung {
    const char* name;
    Long kosten;
    std::initializer_list<Byte> voraussetzungen;
};

// Entry t-1 is invention t. A prerequisite names an invention by its number: for example, "Panzer"
// (22) lists 5 ("Kavallerie") and 21 ("Massenproduktion"). No list has more than three entries.
// Only the lists of inventions from ersteGesperrte on are copied.
const Erfindung erfindungen[erfindungszahl] = {
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Schießpulver"), 0, {}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Landwirt. Revolution"), 0, {}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Optik"), 0, {}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Kanonen"), 1000, {}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Kavallerie"), 800, {}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Druckpresse"), 1500, {}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Medizin"), 1200, {}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Demokratie"), 1100, {6}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Volkswirtschaft"), 1600, {6}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Industr. Revolution"), 1700, {6}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Physik"), 1500, {6, 3}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Hinterlader"), 1800, {4}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Kommunismus"), 1900, {9}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Stahl"), 2200, {10}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Chemie"), 2800, {7, 10}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Elektrizität"), 3000, {11}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Eisenbahn"), 2700, {9, 14}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Öl"), 2900, {15}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Sprengstoff"), 3600, {12, 18}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Handelsgesellschaft"), 3000, {9}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Massenproduktion"), 2900, {14, 18}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Panzer"), 3300, {5, 21}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Elektrifizierung"), 3100, {16}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Hochseeschiffe"), 2600, {11, 14, 18}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Pharma"), 3700, {18, 20}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Aerodynamik"), 3400, {11}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Massenmedien"), 4400, {20, 23}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Düsenantrieb"), 5800, {26}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Computer"), 5500, {27}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Genetik"), 6000, {25}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Raketenbau"), 5800, {19, 28}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Geheimdienst"), 8800, {19, 29}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Roboter"), 9100, {21, 29}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Quantenphysik"), 9700, {11, 15}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Internet"), 8900, {29}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Raumfahrt"), 10800, {29, 31}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Klonverfahren"), 12700, {29, 30}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Kernfusion"), 55500, {33, 34, 36}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Handelsrepublik"), 13100, {35}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Supraleiter"), 16700, {29}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Genmanipulation"), 17200, {37}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Digitale Kodierung"), 18800, {39}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Neue Kunststoffe"), 18400, {38}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "KI-Überwachung"), 23000, {33, 40}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Gedankenkontrolle"), 24500, {37, 44}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Intell. Materialien"), 27700, {43}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Ganzheitstheorie"), 34000, {40}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Nanokonstruktion"), 36000, {44}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Null-G-Industrie"), 35000, {46}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Ökotopie"), 36000, {48}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Neurale Schnittstelle"), 37500, {47}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "SETI"), 49000, {41, 42, 49}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Technokratie"), 41000, {32, 45}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Lebensverlängerung"), 44000, {51}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Orbit"), 43000, {52}},
    {QT_TRANSLATE_NOOP("tessaron::Tabellen", "Virtuelle Demokratie"), 46000, {54}},
};

// Precondition: 1 <= t <= erfindungszahl, since t-1 indexes the array directly.
const Erfindung& erfindung(int t) {
    return erfindungen[t - 1];
}

// Copies the eleven government rows into rows 1 to 11. The six values of row i go to columns 1 to
// 6 from werte[0] to werte[5].
void regierungstabelle(Module1& m) {
    for (int i = 1; i <= 11; ++i) {
        const Regierung& r = regierungen[i - 1];
        m.regierungsnamen(i) = tabellenname(r.name);
        m.regierungsfrei(i) = r.frei;
        for (int w = 1; w <= 6; ++w) m.regierungswerte(i, w) = r.werte[w - 1];
    }
}

// Every country gets the same start. Invention t is erfunden below ersteKostende, erforschbar from
// there up to ersteGesperrte, and gesperrt from ersteGesperrte on. The names are written once,
// since they have no country index.
void erfindungstabellen(Module1& m) {
    for (int r = 1; r <= laenderzahl; ++r)
        for (int t = 1; t <= erfindungszahl; ++t)
            m.erfindungsstatus(t, r) = t < ersteKostende    ? Erfindungsstand::erfunden
                                       : t < ersteGesperrte ? Erfindungsstand::erforschbar
                                                            : Erfindungsstand::gesperrt;
    for (int t = 1; t <= erfindungszahl; ++t)
        m.erfindungsnamen(t) = tabellenname(erfindung(t).name);
    // Every point column from Punktespalte::kosten through Punktespalte::offen starts at the
    // invention's full cost, for each country. The loop counts through the column numbers with ++,
    // so it covers every value lying between those two.
    for (int r = 1; r <= laenderzahl; ++r)
        for (int t = 1; t <= erfindungszahl; ++t)
            for (int spalte = Punktespalte::kosten; spalte <= Punktespalte::offen; ++spalte)
                m.erfindungspunkte(t, spalte, r) = erfindung(t).kosten;
    // Counts and lists are written only for gesperrt inventions. The cast to Byte holds because no
    // list has more than three entries.
    for (int t = ersteGesperrte; t <= erfindungszahl; ++t)
        m.voraussetzungszahl(t) = static_cast<Byte>(erfindung(t).voraussetzungen.size());
    // Prerequisites fill positions 1 to voraussetzungszahl(t) in list order.
    for (int t = ersteGesperrte; t <= erfindungszahl; ++t) {
        int pos = 1;
        for (Byte v : erfindung(t).voraussetzungen) m.voraussetzungen(t, pos++) = v;
    }
}

} // namespace

// Sets the starting state in a fixed sequence. Player 1 is active, the turn counter is 0, and then
// governments, colours, unit tables per country, country names, invention tables, research rates
// and country colours are filled in.
void tabellenaufbau(Module1& m) {
    m.aktspieler = 1;
    regierungstabelle(m);
    for (int k = 1; k <= 14; ++k) m.farbnamen(k) = tabellenname(farben[k - 1]);
    // Each call rewrites the shared unit names, values and costs with the same numbers and adds
    // that country's availability row.
    for (int r = 1; r <= laenderzahl; ++r) einheitenzeile(m, r);
    for (int c = 1; c <= benannteLaender; ++c)
        m.laendernamen(c) = QString::fromUtf8(laender[c - 1]);
    m.zugnummer = 0;
    erfindungstabellen(m);
    // Every country starts research at forschungsrateAnfang.
    for (int r = 1; r <= laenderzahl; ++r) m.forschungsrate(r) = forschungsrateAnfang;
    for (int c = 1; c <= laenderzahl; ++c) {
        // Three numbers derived from the country number c. The first is (2c-1)/15 in integer
        // division, the second is 2c mod 16, and the third shifts 2c by c/8 before taking it mod
        // 16. For example, c = 1 gives 0, 2, 2; c = 8 gives 1, 0, 1; c = 20 gives 2, 8, 10.
        m.laenderfarben(c, 1) = static_cast<Byte>((2 * c - 1) / 15);
        m.laenderfarben(c, 2) = static_cast<Byte>((2 * c) % 16);
        m.laenderfarben(c, 3) = static_cast<Byte>((2 * c + c / 8) % 16);
    }
}

// The array order gives the category numbers: 1 is infanterie and 8 is sprengkoepfe. indexpruefung
// receives the range test, the table's name and k before k-1 is used as an index.
const Einheitenkategorie& Module1::kategorie(int k) const {
    const Einheitenkategorie* alle[kategorienzahl] = {&infanterie, &kavallerie,  &artillerie,
                                                      &luftwaffe,  &marine,      &transporter,
                                                      &raketen,    &sprengkoepfe};
    indexpruefung(k >= 1 && k <= kategorienzahl, "Einheitenkategorie", k);
    return *alle[k - 1];
}

} // namespace tessaron
