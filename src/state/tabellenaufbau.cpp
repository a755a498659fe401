#include "state/module1.h"

#include <initializer_list>

namespace tessaron {

namespace {

struct Regierung {
    const char* name;
    Integer frei;
    Integer werte[6];
};

const Regierung regierungen[11] = {
    {"Anarchie", wahr, {60, 60, 60, 60, 60, 90}},
    {"Tyrannei", wahr, {100, 80, 60, 60, 100, 40}},
    {"Monarchie", wahr, {120, 80, 80, 80, 100, 80}},
    {"Theokratie", wahr, {100, 120, 80, 80, 120, 120}},
    {"Republik", wahr, {80, 100, 80, 100, 120, 130}},
    {"Demokratie", falsch, {80, 100, 100, 120, 100, 140}},
    {"Kommunismus", falsch, {120, 80, 100, 60, 140, 100}},
    {"Handelsrepublik", falsch, {100, 140, 100, 120, 120, 110}},
    {"Ökotopie", falsch, {120, 120, 120, 120, 80, 70}},
    {"Technokratie", falsch, {100, 100, 120, 120, 140, 50}},
    {"Virtuelle Demokratie", falsch, {80, 120, 140, 140, 80, 150}},
};

const char* const farben[14] = {"Blau",       "Grün",     "Türkis",      "Rot",      "Magenta",
                                "Braun",      "Hellgrau", "Dunkelgrau",  "Hellblau", "Hellgrün",
                                "Helltürkis", "Hellrot",  "Hellmagenta", "Gelb"};

struct Einheit {
    const char* name;
    Integer verfuegbar;
    std::initializer_list<Integer> werte;
    Integer kosten;
};

template <int N, int W>
void einheiten(Einheiten<N, W>& k, int zeile, std::initializer_list<Einheit> liste) {
    int typ = 1;
    for (const Einheit& e : liste) {
        k.einheitennamen(typ) = QString::fromUtf8(e.name);
        k.verfuegbarkeit(zeile, typ) = e.verfuegbar;
        int spalte = 1;
        for (Integer w : e.werte) k.einheitenwerte(typ, spalte++) = w;
        k.einheitenkosten(typ) = e.kosten;
        ++typ;
    }
}

void einheitenzeile(Module1& m, int r) {
    const Integer J = wahr, N = falsch;
    einheiten(m.infanterie, r,
              {{"Miliz", J, {1, 1, 1, 4, 5}, 13},
               {"Landsknechte", J, {1, 1, 1, 4, 6}, 14},
               {"Karabiner", N, {1, 1, 1, 4, 6}, 15},
               {"Grenadiere", N, {3, 1, 1, 4, 9}, 26},
               {"Schützeninfanterie", N, {1, 1, 1, 4, 6}, 14},
               {"Rak-Truppen", N, {4, 1, 1, 3, 12}, 33},
               {"Marines", N, {2, 3, 1, 4, 6}, 23},
               {"Fallschirmjäger", N, {1, 1, 1, 5, 6}, 15},
               {"Spezialinfanterie", N, {3, 1, 1, 4, 6}, 23},
               {"Hi-Tech-Infanterie", N, {2, 2, 1, 3, 7}, 22},
               {"Attacker", N, {2, 2, 2, 4, 6}, 24},
               {"Anti-Terroristen", N, {3, 3, 1, 4, 7}, 28}});
    einheiten(m.kavallerie, r,
              {{"Kavallerie", N, {1, 1, 1, 7, 1}, 12},
               {"Karabinerkavallerie", N, {1, 1, 1, 8, 6}, 17},
               {"gepanzertes Fahrzeug", N, {5, 9, 3, 14, 7}, 61},
               {"Rak-Panzer", N, {9, 8, 4, 12, 15}, 91},
               {"Panzer", N, {6, 9, 4, 13, 8}, 73},
               {"Superpanzer", N, {12, 9, 5, 13, 8}, 106},
               {"schwerer Panzer", N, {7, 11, 6, 11, 9}, 101},
               {"Schwebe-Panzer", N, {7, 9, 4, 20, 8}, 80}});
    einheiten(m.artillerie, r,
              {{"Kanonen", N, {10, 3, 2, 5, 10}, 63},
               {"Artillerie", N, {12, 4, 3, 2, 11}, 77},
               {"Eisenbahnartillerie", N, {15, 5, 3, 3, 14}, 95},
               {"Artilleriegeschütz", N, {16, 6, 3, 2, 12}, 98},
               {"Feldartillerie", N, {15, 5, 3, 4, 12}, 93},
               {"Avenger-Artillerie", N, {22, 7, 3, 1, 18}, 130}});
    einheiten(m.luftwaffe, r,
              {{"Zeppelin", N, {10, 1, 1, 4, 0}, 45},
               {"Doppeldecker", N, {11, 2, 2, 15, 0}, 60},
               {"Bomber A", N, {12, 3, 3, 18, 0}, 72},
               {"Bomber B", N, {13, 3, 3, 20, 0}, 77},
               {"Bomber C", N, {14, 4, 3, 21, 0}, 84},
               {"Orbitalbomber", N, {16, 8, 4, 45, 0}, 119}});
    einheiten(m.marine, r,
              {{"Fregatten", N, {10, 6, 4, 2, 10}, 79},
               {"Panzerkreuzer", N, {12, 8, 6, 3, 11}, 113},
               {"Kreuzer", N, {14, 9, 7, 4, 11}, 137},
               {"Hover-Schiffe", N, {15, 8, 6, 8, 12}, 129},
               {"Avenger-Schlachtschiff", N, {22, 12, 6, 5, 18}, 169}});
    einheiten(m.transporter, r,
              {{"Küstentransportschiff", J, {10, 5, 2, 500}, 46},
               {"Transportkreuzer", N, {12, 6, 5, 1000}, 63},
               {"Eisenbahn", N, {8, 2, 3, 100}, 22},
               {"Transportflugzeug", N, {6, 2, 13, 40}, 23},
               {"Orbitaltransporter", N, {10, 3, 16, 150}, 37}});
    einheiten(m.raketen, r,
              {{"Langstrecken-Raketen", N, {1, 11}, 7},
               {"Interkontinental-Raketen", N, {1, 18}, 10},
               {"Orbital-Raketen", N, {1, 50}, 26}});
    einheiten(m.sprengkoepfe, r,
              {{"konventioneller Sprengkopf", N, {700, 1}, 560},
               {"Nuklearsprengkopf", N, {2500, 1}, 2000},
               {"Fusionssprengkopf", N, {3000, 1}, 2400},
               {"Avenger-Sprengkopf", N, {7500, 1}, 6000}});
}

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

struct Erfindung {
    const char* name;
    Long kosten;
    std::initializer_list<Byte> voraussetzungen;
};

const Erfindung erfindungen[erfindungszahl] = {
    {"Schießpulver", 0, {}},
    {"Landwirt. Revolution", 0, {}},
    {"Optik", 0, {}},
    {"Kanonen", 1000, {}},
    {"Kavallerie", 800, {}},
    {"Druckpresse", 1500, {}},
    {"Medizin", 1200, {}},
    {"Demokratie", 1100, {6}},
    {"Volkswirtschaft", 1600, {6}},
    {"Industr. Revolution", 1700, {6}},
    {"Physik", 1500, {6, 3}},
    {"Hinterlader", 1800, {4}},
    {"Kommunismus", 1900, {9}},
    {"Stahl", 2200, {10}},
    {"Chemie", 2800, {7, 10}},
    {"Elektrizität", 3000, {11}},
    {"Eisenbahn", 2700, {9, 14}},
    {"Öl", 2900, {15}},
    {"Sprengstoff", 3600, {12, 18}},
    {"Handelsgesellschaft", 3000, {9}},
    {"Massenproduktion", 2900, {14, 18}},
    {"Panzer", 3300, {5, 21}},
    {"Elektrifizierung", 3100, {16}},
    {"Hochseeschiffe", 2600, {11, 14, 18}},
    {"Pharma", 3700, {18, 20}},
    {"Aerodynamik", 3400, {11}},
    {"Massenmedien", 4400, {20, 23}},
    {"Düsenantrieb", 5800, {26}},
    {"Computer", 5500, {27}},
    {"Genetik", 6000, {25}},
    {"Raketenbau", 5800, {19, 28}},
    {"Geheimdienst", 8800, {19, 29}},
    {"Roboter", 9100, {21, 29}},
    {"Quantenphysik", 9700, {11, 15}},
    {"Internet", 8900, {29}},
    {"Raumfahrt", 10800, {29, 31}},
    {"Klonverfahren", 12700, {29, 30}},
    {"Kernfusion", 55500, {33, 34, 36}},
    {"Handelsrepublik", 13100, {35}},
    {"Supraleiter", 16700, {29}},
    {"Genmanipulation", 17200, {37}},
    {"Digitale Kodierung", 18800, {39}},
    {"Neue Kunststoffe", 18400, {38}},
    {"KI-Überwachung", 23000, {33, 40}},
    {"Gedankenkontrolle", 24500, {37, 44}},
    {"Intell. Materialien", 27700, {43}},
    {"Ganzheitstheorie", 34000, {40}},
    {"Nanokonstruktion", 36000, {44}},
    {"Null-G-Industrie", 35000, {46}},
    {"Ökotopie", 36000, {48}},
    {"Neurale Schnittstelle", 37500, {47}},
    {"SETI", 49000, {41, 42, 49}},
    {"Technokratie", 41000, {32, 45}},
    {"Lebensverlängerung", 44000, {51}},
    {"Orbit", 43000, {52}},
    {"Virtuelle Demokratie", 46000, {54}},
};

const Erfindung& erfindung(int t) {
    return erfindungen[t - 1];
}

void regierungstabelle(Module1& m) {
    for (int i = 1; i <= 11; ++i) {
        const Regierung& r = regierungen[i - 1];
        m.regierungsnamen(i) = QString::fromUtf8(r.name);
        m.regierungsfrei(i) = r.frei;
        for (int w = 1; w <= 6; ++w) m.regierungswerte(i, w) = r.werte[w - 1];
    }
}

void erfindungstabellen(Module1& m) {
    for (int r = 1; r <= laenderzahl; ++r)
        for (int t = 1; t <= erfindungszahl; ++t)
            m.erfindungsstatus(t, r) = t < ersteKostende    ? Erfindungsstand::erfunden
                                       : t < ersteGesperrte ? Erfindungsstand::erforschbar
                                                            : Erfindungsstand::gesperrt;
    for (int t = 1; t <= erfindungszahl; ++t)
        m.erfindungsnamen(t) = QString::fromUtf8(erfindung(t).name);
    for (int r = 1; r <= laenderzahl; ++r)
        for (int t = 1; t <= erfindungszahl; ++t)
            for (int spalte = Punktespalte::kosten; spalte <= Punktespalte::offen; ++spalte)
                m.erfindungspunkte(t, spalte, r) = erfindung(t).kosten;
    for (int t = ersteGesperrte; t <= erfindungszahl; ++t)
        m.voraussetzungszahl(t) = static_cast<Byte>(erfindung(t).voraussetzungen.size());
    for (int t = ersteGesperrte; t <= erfindungszahl; ++t) {
        int pos = 1;
        for (Byte v : erfindung(t).voraussetzungen) m.voraussetzungen(t, pos++) = v;
    }
}

} // namespace

void tabellenaufbau(Module1& m) {
    m.aktspieler = 1;
    regierungstabelle(m);
    for (int k = 1; k <= 14; ++k) m.farbnamen(k) = QString::fromUtf8(farben[k - 1]);
    for (int r = 1; r <= laenderzahl; ++r) einheitenzeile(m, r);
    for (int c = 1; c <= benannteLaender; ++c)
        m.laendernamen(c) = QString::fromUtf8(laender[c - 1]);
    m.zugnummer = 0;
    erfindungstabellen(m);
    for (int r = 1; r <= laenderzahl; ++r) m.forschungsrate(r) = forschungsrateAnfang;
    for (int c = 1; c <= laenderzahl; ++c) {
        m.laenderfarben(c, 1) = static_cast<Byte>((2 * c - 1) / 15);
        m.laenderfarben(c, 2) = static_cast<Byte>((2 * c) % 16);
        m.laenderfarben(c, 3) = static_cast<Byte>((2 * c + c / 8) % 16);
    }
}

const Einheitenkategorie& Module1::kategorie(int k) const {
    const Einheitenkategorie* alle[kategorienzahl] = {&infanterie, &kavallerie,  &artillerie,
                                                      &luftwaffe,  &marine,      &transporter,
                                                      &raketen,    &sprengkoepfe};
    indexpruefung(k >= 1 && k <= kategorienzahl, "Einheitenkategorie", k);
    return *alle[k - 1];
}

} // namespace tessaron
