// The diplomacy rules: tab bands, option rectangles and the relation text.
#include "menus/diplomatie.h"
#include "menus/diplomatieoptionen.h"

#include <gtest/gtest.h>
#include <span>

using namespace tessaron;

// The cases show three bands of the tab strip: x up to 208 chooses map mode 2, 209 to 416 chooses
// mode 1, and from 417 on mode 3, which is the information tab; -5 falls to the first band and 700
// to the last.
TEST(Diplomatie, Reiterbaender) {
    const struct {
        int x, modus;
        bool information;
    } faelle[] = {
        {0, 2, false},  {208, 2, false}, {209, 1, false}, {416, 1, false},
        {417, 3, true}, {623, 3, true},  {-5, 2, false},  {700, 3, true},
    };
    for (const auto& f : faelle) {
        const Reiter r = reiterUnterPunkt(f.x);
        EXPECT_EQ(r.kartenmodus, f.modus) << f.x;
        EXPECT_EQ(r.information, f.information) << f.x;
    }
    // Each tab also names its panel picture and its title strip; the information tab has only a
    // strip and an empty panel name.
    EXPECT_EQ(reiterUnterPunkt(0).panelbild, "TesGraf/vertragfneu.bmp");
    EXPECT_EQ(reiterUnterPunkt(0).streifenbild, "TesGraf/politisches Abkommen.bmp");
    EXPECT_EQ(reiterUnterPunkt(300).panelbild, "TesGraf/handelfa.bmp");
    EXPECT_EQ(reiterUnterPunkt(300).streifenbild, QString::fromUtf8("TesGraf/Handelsverträge.bmp"));
    EXPECT_TRUE(reiterUnterPunkt(500).panelbild.isEmpty());
    EXPECT_EQ(reiterUnterPunkt(500).streifenbild, "TesGraf/Informationen.bmp");
}

// Only points strictly inside a rectangle count, so a coordinate on an edge hits nothing: x 184
// lies on the edge between Boykott and Kolonieboykott, and 183 or 185 hit one of them.
TEST(Diplomatie, OptionenMitAusschliesslichenGrenzen) {
    const struct {
        int modus, x, y;
        const char* name; // nullptr: nothing
    } faelle[] = {
        {1, 184, 30, nullptr},
        {1, 185, 30, "Kolonieboykott"},
        {1, 183, 30, "Boykott"},
        {1, 110, 30, nullptr},
        {1, 111, 11, "Boykott"},
        {1, 111, 10, nullptr},
        {1, 111, 48, nullptr},
        {1, 597, 98, "5000$"},
        {1, 598, 98, nullptr},
        {1, 300, 55, nullptr}, // between the rows
        {1, 300, 62, "500$"},
        {2, 121, 11, "Kriegserklärung"},
        {2, 121, 55, nullptr}, // the rows share a border
        {2, 121, 56, "Allianz"},
        {2, 243, 30, nullptr},
        {2, 244, 30, "Waffenstillstand"},
        {2, 400, 60, "Botschaft"},
        {2, 611, 97, "Wegerecht"},
        {2, 612, 97, nullptr},
        {2, 50, 50, nullptr},
        {3, 185, 30, nullptr},
        {3, 300, 30, nullptr},
    };
    for (const auto& f : faelle) {
        const auto name = optionUnterPunkt(f.modus, f.x, f.y);
        // A null name in the table stands for a point that must yield std::nullopt.
        if (f.name)
            EXPECT_EQ(name, QString::fromUtf8(f.name)) << f.modus << ": " << f.x << "," << f.y;
        else
            EXPECT_EQ(name, std::nullopt) << f.modus << ": " << f.x << "," << f.y;
    }
}

TEST(Diplomatie, Beziehungstext) {
    // Each bit picks one of the six relation tables that the case sets to wahr, so one int carries
    // the whole combination.
    enum { krieg = 1, frieden = 2, waffenstillstand = 4, pakt = 8, allianz = 16, einwohner = 32 };
    // The header line is always there, even when no table holds wahr.
    const QString kopf = "momentaner diplomatischer Status: ";
    const struct {
        int tabellen, zuege;
        // The cases show the rules: a cease-fire line with its turn count only appears under a
        // war, "Einwohner: " only next to peace, and the strength line appears with an alliance.
        QString text;
    } faelle[] = {
        {0, 0, kopf},
        {krieg, 3, kopf + "Krieg\r\n"},
        {krieg | waffenstillstand, 7,
         kopf + QString::fromUtf8("Krieg\r\nWaffenstillstandsabkommen, noch 7 Züge\r\n")},
        {krieg | waffenstillstand, 25,
         kopf + QString::fromUtf8("Krieg\r\nWaffenstillstandsabkommen, noch 25 Züge\r\n")},
        {waffenstillstand, 7, kopf}, // a cease-fire only shows under a war
        {frieden, 0, kopf + "Frieden\r\n"},
        {frieden | einwohner, 0, kopf + "Frieden\r\nEinwohner: "},
        {einwohner, 0, kopf},
        {frieden | allianz, 0, kopf + QString::fromUtf8("Frieden\r\nmilitärische Stärke: ")},
        {frieden | einwohner | allianz, 0,
         kopf + QString::fromUtf8("Frieden\r\nEinwohner: militärische Stärke: ")},
        {allianz | pakt, 0, kopf + QString::fromUtf8("militärische Stärke: ")},
        {pakt, 0, kopf},
    };
    for (const auto& f : faelle) {
        // A fresh Module1 for each case, so no table keeps a value from the case before.
        Module1 m;
        // Only the cell (s, c) is written; the reverse cell stays untouched and must give the bare
        // header.
        const int s = 12, c = 99;
        // Writes wahr or falsch, so every table is set for every case and an unset bit really
        // means falsch.
        const auto setze = [&](Beziehung<Integer>& t, int bit) {
            t(s, c) = (f.tabellen & bit) ? wahr : falsch;
        };
        setze(m.kriegsstatus, krieg);
        setze(m.friedensstatus, frieden);
        setze(m.waffenstillstandsstatus, waffenstillstand);
        setze(m.paktstatus, pakt);
        setze(m.allianzstatus, allianz);
        setze(m.einwohnersicht, einwohner);
        // The turn count is stored as Byte; 7 and 25 come back unchanged in the text.
        m.waffenstillstandszuege(s, c) = static_cast<Byte>(f.zuege);
        EXPECT_EQ(beziehungstext(m, s, c), f.text) << f.tabellen;
        EXPECT_EQ(beziehungstext(m, c, s), kopf) << "the other direction is another relation";
    }
}

// Every button of a panel lies inside the panel and no two overlap.
TEST(Diplomatie, OptionsfelderLiegenImPanel) {
    // Both panel tables go through the same checks as spans over their fixed arrays.
    for (std::span<const Optionsfeld> felder : {std::span<const Optionsfeld>(handelsoptionen),
                                                std::span<const Optionsfeld>(vertragsoptionen)})
        for (const Optionsfeld& a : felder) {
            // The panel spans x 0 to 624 and reaches down to y 110.
            EXPECT_GE(a.links, 0);
            EXPECT_LE(a.rechts, 624);
            EXPECT_LE(a.unten, 110);
            for (const Optionsfeld& b : felder) {
                // Compared by address, so a field is never tested against itself.
                if (&a == &b) continue;
                // Since only inner points count, edges may meet or overlap by one: with a.rechts =
                // b.links + 1 the inner x of a end at b.links and those of b begin after it.
                const bool getrennt = a.rechts <= b.links + 1 || b.rechts <= a.links + 1 ||
                                      a.unten <= b.oben + 1 || b.unten <= a.oben + 1;
                EXPECT_TRUE(getrennt) << a.name << " / " << b.name;
            }
        }
}

// The keys choose a tab as a click on its middle: each middle lies in its own band, and the
// tab of each map mode is the one whose middle chooses that mode.
TEST(Diplomatie, ReitermitteWaehltIhrenReiter) {
    const char* namen[] = {"Politische Abkommen", "Handelsverträge", "Informationen"};
    // Checks the round trip the keys rely on: tab n, its middle, the mode chosen there, and back
    // to tab n.
    for (int n = 0; n < reiterzahl; ++n) {
        const int x = reitermitte(n);
        EXPECT_TRUE(reiterband(n).contains(x, reiterhoehe / 2)) << n;
        EXPECT_EQ(reiterZumModus(reiterUnterPunkt(x).kartenmodus), n);
        EXPECT_EQ(reitername(n), QString::fromUtf8(namen[n]));
    }
    // The bands cover the whole strip from x 0 to reiterbreite - 1.
    EXPECT_EQ(reiterband(0).left(), 0);
    EXPECT_EQ(reiterband(2).right(), reiterbreite - 1);
}

// Where an arrow leads on each panel, and that it stays at the panel's edges.
TEST(Diplomatie, PfeileZwischenDenOptionen) {
    // dx and dy give the arrow direction; an arrow that leaves the panel keeps the current option,
    // as for Boykott to the left and 5000$ to the right.
    const struct {
        int modus;
        const char* von;
        int dx, dy;
        const char* nach;
    } faelle[] = {
        {Kartenmodus::handel, "Boykott", 1, 0, "Kolonieboykott"},
        {Kartenmodus::handel, "Boykott", -1, 0, "Boykott"},
        {Kartenmodus::handel, "Boykott", 0, -1, "Boykott"},
        {Kartenmodus::handel, "Boykott", 0, 1, "100$"},
        {Kartenmodus::handel, "500$", 0, -1, "10% Subvention"},
        {Kartenmodus::handel, "500$", -1, 0, "250$"},
        {Kartenmodus::handel, "5000$", 1, 0, "5000$"},
        {Kartenmodus::handel, "5000$", 0, 1, "5000$"},
        {Kartenmodus::handel, "100% Subvention", 0, 1, "5000$"},
        {Kartenmodus::politisch, "Kriegserklärung", 0, 1, "Allianz"},
        {Kartenmodus::politisch, "Allianz", 1, 0, "Beitritt"},
        {Kartenmodus::politisch, "Pakt", 1, 0, "Pakt"},
        {Kartenmodus::politisch, "Wegerecht", 0, -1, "Pakt"},
        {Kartenmodus::politisch, "Botschaft", -1, 0, "Beitritt"},
    };
    for (const auto& f : faelle) {
        const std::vector<Option> felder = optionen(f.modus);
        // Finds an option by its shown name and gives -1 when none matches.
        const auto nummer = [&](const char* name) {
            for (int i = 0; i < int(felder.size()); ++i)
                if (felder[i].name == QString::fromUtf8(name)) return i;
            return -1;
        };
        // Stops the case before nachbaroption gets index -1 for a name the panel lacks.
        ASSERT_GE(nummer(f.von), 0) << f.von;
        const int nach = nachbaroption(felder, nummer(f.von), f.dx, f.dy);
        EXPECT_EQ(felder[nach].name.toStdString(), f.nach) << f.von << " " << f.dx << f.dy;
    }
    // The information tab has no options, so no arrow can lead anywhere there.
    EXPECT_TRUE(optionen(Kartenmodus::information).empty());
}

// Each option's rectangle answers the click with its own name in its middle.
TEST(Diplomatie, OptionenAntwortenInIhrerMitte) {
    for (int modus : {Kartenmodus::handel, Kartenmodus::politisch}) {
        const std::vector<Option> felder = optionen(modus);
        // The trade panel has 12 options and the political panel 8.
        EXPECT_EQ(felder.size(), modus == Kartenmodus::handel ? 12u : 8u);
        for (const Option& o : felder) {
            // The middle uses integer halves of width and height, which stays inside since bounds
            // are exclusive.
            const QPoint mitte(o.ort.left() + o.ort.width() / 2, o.ort.top() + o.ort.height() / 2);
            EXPECT_EQ(optionUnterPunkt(modus, mitte.x(), mitte.y()), o.name);
        }
    }
}

// A cell says its state, with the relation text on the information tab; water says so.
TEST(Diplomatie, PolitzellentextNachReiter) {
    Module1 m;
    // Fills the rule tables, which the relation text and the names read.
    tabellenaufbau(m);
    // Player 1 rules state 12, so the information text is the relation of state 12 to country 40.
    m.aktspieler = 1;
    m.spielerstaat(1) = 12;
    m.karte(5, 6) = 40;
    m.karte(7, 6) = 41;
    m.laendernamen(40) = "Nordreich";
    // An empty name makes the text fall back to "Land: " and the country number.
    m.laendernamen(41) = QString(); // as the rule tables may leave a state
    m.kriegsstatus(12, 40) = wahr;
    const QString beziehung = beziehungstext(m, 12, 40);
    EXPECT_EQ(politzellentext(m, {5, 6}, false), m.laendernamen(40));
    // On the information tab the name is followed by CRLF and the whole relation text.
    EXPECT_EQ(politzellentext(m, {5, 6}, true), m.laendernamen(40) + "\r\n" + beziehung);
    // Cell (6, 6) was never given a country and reads as water, as does column 0.
    EXPECT_EQ(politzellentext(m, {6, 6}, true), "Wasser");
    EXPECT_EQ(politzellentext(m, {7, 6}, false), "Land: 41") << "no name: its number";
    EXPECT_EQ(politzellentext(m, {0, 6}, false), "Wasser");
}
