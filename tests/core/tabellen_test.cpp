/*
 * Checks what tabellenaufbau writes into Module1: starting counters, names with umlauts and ß, the
 * free governments, unit availability and costs, invention points, statuses and prerequisites, and
 * country colour parts within 0 to 15. A last group checks the lower index bounds and, when
 * TESSARON_INDEXPRUEFUNG is defined, that an out-of-range index aborts.
 */
#include "state/module1.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

struct Aufgebaut : ::testing::Test {
    Module1 m;
    void SetUp() override { tabellenaufbau(m); }
};

TEST_F(Aufgebaut, ZaehlerUndNamenMitSonderzeichen) {
    EXPECT_EQ(m.aktspieler, 1);
    EXPECT_EQ(m.zugnummer, 0);
    EXPECT_EQ(m.laendernamen(1), "Alaska");
    EXPECT_EQ(m.laendernamen(4), QString::fromUtf8("Urizé"));
    EXPECT_EQ(m.laendernamen(15), QString::fromUtf8("Weißbedinland"));
    EXPECT_EQ(m.laendernamen(59), "Prczkodczkowidz");
    EXPECT_EQ(m.laendernamen(65), "Warsteinen");
    // Only countries 1 to 65 get names; the rest up to laenderzahl stay empty.
    for (int c = 66; c <= laenderzahl; ++c) EXPECT_TRUE(m.laendernamen(c).isEmpty()) << c;
    EXPECT_EQ(m.farbnamen(2), QString::fromUtf8("Grün"));
    EXPECT_EQ(m.farbnamen(14), "Gelb");
    EXPECT_EQ(m.erfindungsnamen(44), QString::fromUtf8("KI-Überwachung"));
}

TEST_F(Aufgebaut, GenauFuenfFreieRegierungen) {
    int frei = 0;
    // Of eleven governments, exactly the first five are free.
    for (int i = 1; i <= 11; ++i) frei += m.regierungsfrei(i) == wahr;
    EXPECT_EQ(frei, 5);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(m.regierungsfrei(i), wahr);
    EXPECT_EQ(m.regierungsnamen(11), "Virtuelle Demokratie");
    EXPECT_EQ(m.regierungswerte(5, 6), 130);
    EXPECT_EQ(m.regierungswerte(11, 4), 140);
}

TEST_F(Aufgebaut, NurDreiEinheitenVerfuegbarInJederZeile) {
    for (int r = 1; r <= laenderzahl; ++r)
        for (int k = 1; k <= 8; ++k)
            for (int i = 1; i <= m.kategorie(k).anzahl(); ++i) {
                // In every row only types 1 and 2 of category 1 and type 1 of category 6 start
                // available.
                const bool erwartet = (k == 1 && i <= 2) || (k == 6 && i == 1);
                ASSERT_EQ(m.kategorie(k).verfuegbar(r, i), erwartet ? wahr : falsch)
                    << "Zeile " << r << " Kategorie " << k << " Typ " << i;
            }
    EXPECT_EQ(m.transporter.einheitennamen(1), QString::fromUtf8("Küstentransportschiff"));
}

TEST_F(Aufgebaut, EinheitenwerteUndKosten) {
    struct Fall {
        int k, typ, kosten;
    } faelle[] = {{1, 1, 13},  {1, 12, 28}, {2, 6, 106}, {3, 6, 130}, {4, 1, 45},
                  {5, 5, 169}, {6, 1, 46},  {7, 3, 26},  {8, 4, 6000}};
    for (auto f : faelle)
        EXPECT_EQ(m.kategorie(f.k).kosten(f.typ), f.kosten) << f.k << "/" << f.typ;
    EXPECT_EQ(m.transporter.einheitenwerte(2, 4), 1000);
    EXPECT_EQ(m.sprengkoepfe.einheitenwerte(4, 1), 7500);
    EXPECT_EQ(m.kavallerie.einheitenwerte(8, 4), 20);
}

TEST_F(Aufgebaut, ErfindungenKostenStatusVoraussetzungen) {
    for (int r : {1, 60, 120})
        for (int t = 1; t <= erfindungszahl; ++t) {
            // Points are equal in columns 1 and 2 for rows 1, 60 and 120. Status is 0 for
            // inventions 1 to 3, 1 for 4 to 7, and 2 after that.
            EXPECT_EQ(m.erfindungspunkte(t, 1, r), m.erfindungspunkte(t, 2, r));
            EXPECT_EQ(m.erfindungsstatus(t, r), t <= 3 ? 0 : (t <= 7 ? 1 : 2));
        }
    EXPECT_EQ(m.erfindungspunkte(38, 1, 1), 55500);
    EXPECT_EQ(m.erfindungspunkte(1, 2, 7), 0);
    // Invention 11 needs inventions 6 and 3. Its third slot stays 0.
    EXPECT_EQ(m.voraussetzungszahl(11), 2);
    EXPECT_EQ(m.voraussetzungen(11, 1), 6);
    EXPECT_EQ(m.voraussetzungen(11, 2), 3);
    EXPECT_EQ(m.voraussetzungen(11, 3), 0);
    for (int t : {24, 38, 52}) EXPECT_EQ(m.voraussetzungszahl(t), 3) << t;
    EXPECT_EQ(m.voraussetzungen(52, 3), 49);
    EXPECT_EQ(m.voraussetzungszahl(8), 1);
    EXPECT_EQ(m.forschungsrate(120), 200);
}

TEST_F(Aufgebaut, Laenderfarben) {
    struct Fall {
        int c, r, g, b;
    } faelle[] = {{1, 0, 2, 2}, {7, 0, 14, 14}, {8, 1, 0, 1}, {23, 3, 14, 0}, {120, 15, 0, 15}};
    for (auto f : faelle) {
        EXPECT_EQ(m.laenderfarben(f.c, 1), f.r) << f.c;
        EXPECT_EQ(m.laenderfarben(f.c, 2), f.g) << f.c;
        EXPECT_EQ(m.laenderfarben(f.c, 3), f.b) << f.c;
    }
    for (int c = 1; c <= laenderzahl; ++c)
        for (int k = 1; k <= 3; ++k) EXPECT_LE(m.laenderfarben(c, k), 15);
}

TEST(Tabellengrenzen, UntereGrenzenWieVereinbart) {
    Module1 m;
    // Index 0 is accepted for bewaldet, and writing there leaves karte's last cell untouched.
    m.bewaldet(0, 0) = wahr;
    m.bewaldet(104, 65) = wahr;
    EXPECT_EQ(m.karte(104, 65), 0); // never written: water
    m.voraussetzungen(8, 1) = 6;
    EXPECT_EQ(m.voraussetzungen(8, 1), 6);
}

#ifdef TESSARON_INDEXPRUEFUNG
// Each abort message names the offending index.
TEST(TabellengrenzenDeathTest, IndexAusserhalbBricht) {
    Module1 m;
    EXPECT_DEATH(m.karte(0, 1), "Index 0");
    EXPECT_DEATH(m.voraussetzungszahl(7), "Index 7");
    EXPECT_DEATH(m.regierungsnamen(12), "Index 12");
}
#endif

} // namespace
