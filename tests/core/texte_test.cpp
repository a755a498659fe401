/*
 * Tests the game's number texts, its rounding conversions, the seeded random source and the
 * player's title line. Among the checks: str puts a space in the sign place of non-negative
 * numbers, and format rounds decimal halves away from zero. Also, statistiktext rounds each land
 * figure like an exact integer fraction, cint rounds halves to even while intfloor floors, a fixed
 * seed makes Zufall repeat its stream, and titelzeilendaten builds text and colours from player
 * 1's table entries.
 */
#include "state/module1.h"
#include "state/texte.h"
#include "state/titelzeile.h"
#include "state/zufall.h"
#include "worldmap/kartenstatistik.h"

#include <cstdint>
#include <gtest/gtest.h>

using namespace tessaron;

TEST(Zahlentexte, VorzeichenstelleUndMuster) {
    EXPECT_EQ(str(5), " 5");
    EXPECT_EQ(str(0), " 0");
    EXPECT_EQ(str(-5), "-5");
    EXPECT_EQ(str(123456), " 123456");
    // The extremes of the 64-bit range, where negating INT64_MIN would not fit in the type.
    EXPECT_EQ(str(INT64_MAX), " 9223372036854775807");
    EXPECT_EQ(str(INT64_MIN), "-9223372036854775808");
    EXPECT_EQ(zahl(7), "7");
    const QLocale de(QLocale::German), en(QLocale::English);
    EXPECT_EQ(format(18.254, 2, de), "18,25");
    EXPECT_EQ(format(18.256, 2, en), "18.26");
    EXPECT_EQ(format(0, 2, de), "0,00");
}

TEST(Zahlentexte, DezimaleHalbeRundetVonNullWeg) {
    const QLocale de(QLocale::German), en(QLocale::English);
    struct Fall {
        double wert;
        int stellen;
        const char* soll;
    };
    const Fall faelle[] = {
        {1998.0 / 120, 1, "16.7"}, // binary value just below 16.65
        {2778.0 / 120, 1, "23.2"}, // binary value just below 23.15
        {10.25, 1, "10.3"},        // an exact binary half
        {0.125, 2, "0.13"},
        {2.675, 2, "2.68"}, // binary 2.67499999...
        {1.005, 2, "1.01"},
        {9.95, 1, "10.0"},
        {99.995, 2, "100.00"},
        {0.04, 1, "0.0"},
        {-16.65, 1, "-16.7"},
        {-0.04, 1, "0.0"}, // no minus before a zero
        {3.0, 0, "3"},
        {2.5, 0, "3"},
        {1e20, 1, "100000000000000000000.0"},
        {0.0001, 2, "0.00"},
    };
    // Streaming the value names the failing case, since every case shares this one expectation
    // line.
    for (const Fall& f : faelle) EXPECT_EQ(format(f.wert, f.stellen, en), f.soll) << f.wert;
    EXPECT_EQ(format(1998.0 / 120, 1, de), "16,7");
}

TEST(Zahlentexte, StatistikRundetJedeLandzahlWieAufPapier) {
    // Exact fractions in integers: n / 120 to one place and n * 100 / 6760 to two, halves up.
    const auto gerundet = [](long zaehler, long nenner, int stellen) {
        long faktor = 1;
        for (int i = 0; i < stellen; ++i) faktor *= 10;
        const long z = (2 * zaehler * faktor + nenner) / (2 * nenner);
        return QString::number(z / faktor) + "." +
               QString::number(z % faktor).rightJustified(stellen, '0');
    };
    const QLocale en(QLocale::English);
    // Every land count from an empty map to a full one, so each possible percentage and average is
    // compared against the integer rounding.
    for (int n = 0; n <= kartenbreite * kartenhoehe; ++n) {
        const Kartenstatistik s{n, kartenbreite * kartenhoehe - n, 1, 1};
        const QStringList zeilen = statistiktext(s, en).split("\r\n");
        ASSERT_EQ(zeilen[1].toStdString(),
                  ("Landanteil: " + gerundet(100L * n, 6760, 2) + "%").toStdString());
        ASSERT_EQ(zeilen[5].toStdString(), ("Durchschnitt: " + gerundet(n, 120, 1)).toStdString());
    }
}

TEST(Umwandlungen, HalbeZurGeradenUndAbrunden) {
    struct Fall {
        double wert;
        long long cint, ganz;
    } faelle[] = {{0.5, 0, 0},    {1.5, 2, 1},  {2.5, 2, 2},  {-0.5, 0, -1},
                  {-1.5, -2, -2}, {0.49, 0, 0}, {2.51, 3, 2}, {-2.7, -3, -3}};
    // cint sends exact halves to the even neighbour (2.5 to 2, -0.5 to 0), while intfloor always
    // goes down (-0.5 to -1).
    for (auto f : faelle) {
        EXPECT_EQ(cint(f.wert), f.cint) << f.wert;
        EXPECT_EQ(intfloor(f.wert), f.ganz) << f.wert;
    }
    // Each expected pixel count is the twip value over 15: 975 / 15 = 65, and likewise for the
    // negative case.
    EXPECT_EQ(twips(975), 65);
    EXPECT_EQ(twips(5520), 368);
    EXPECT_EQ(twips(-41880), -2792);
}

TEST(Zufallszahlen, GleichverteiltUndFestlegbar) {
    Zufall a, b;
    a.festeSaat(42);
    b.festeSaat(42);
    int zaehler[6] = {};
    // 60000 draws over six buckets expect 10000 each, within 500.
    for (int i = 0; i < 60000; ++i) {
        const double r = a.rnd();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        ASSERT_EQ(r, b.rnd());
        // r stays below 1.0, so the bucket index runs only from 0 to 5.
        ++zaehler[static_cast<int>(r * 6)];
    }
    for (int z : zaehler) EXPECT_NEAR(z, 10000, 500);
    a.randomize(); // a fixed seed makes every reseed repeat the stream
    b.randomize();
    // Both objects were reseeded from the same fixed seed, so their next draws must still agree.
    EXPECT_EQ(a.rnd(), b.rnd());
}

namespace {
// A fresh game with the rule tables built and player 1 given fixed names, colour, government form
// and turn number.
Module1 spieler(int farbe, int form, long zug) {
    Module1 m;
    tabellenaufbau(m);
    m.regentennamen(1) = "Mustermann";
    m.landnamen(1) = "Musterland";
    m.spielerfarbe(1) = static_cast<Integer>(farbe);
    m.regierungsform(1) = static_cast<Integer>(form);
    m.zugnummer = static_cast<Long>(zug);
    return m;
}
} // namespace

TEST(Titelzeile, BeispielMitFarbeUndZug) {
    const Titelzeile t = titelzeilendaten(spieler(4, 6, 0), 1);
    // The two spaces before the turn number are the text's own space plus the sign place that str
    // gives to a non-negative number.
    EXPECT_EQ(t.text, QString::fromUtf8("Mustermann, Präsident von Musterland im Zug  0"));
    EXPECT_EQ(t.hintergrund, QColor(128, 0, 0));
    EXPECT_EQ(t.schrift, QColor(255, 255, 255));
    EXPECT_TRUE(titelzeilendaten(spieler(4, 6, 12), 1).text.endsWith("Zug  12"));
}

TEST(Titelzeile, SchriftfarbeKipptNachNeun) {
    EXPECT_EQ(titelzeilendaten(spieler(9, 1, 0), 1).schrift, QColor(255, 255, 255));
    // Text turns from white to black between colour 9 and colour 10, so these two cases sit on
    // either side of the switch.
    EXPECT_EQ(titelzeilendaten(spieler(10, 1, 0), 1).schrift, QColor(0, 0, 0));
    EXPECT_EQ(titelzeilendaten(spieler(10, 1, 0), 1).hintergrund, QColor(0, 255, 0));
}

TEST(Titelzeile, TitelJeRegierung) {
    struct Fall {
        int form;
        const char* titel;
    } faelle[] = {{1, ", im Gebiet von "},  {2, ", Herrscher von "},  {3, ", König von "},
                  {4, ", Oberhaupt von "},  {5, ", Konsul von "},     {6, ", Präsident von "},
                  {7, ", Herrscher von "},  {8, ", Führer von "},     {9, ", Präsident von "},
                  {10, ", Herrscher von "}, {11, ", Herrscher von "}, {12, ", Präsident von "}};
    // Several government forms share a title, so all twelve forms are checked one by one.
    for (auto f : faelle)
        EXPECT_EQ(titelzeilendaten(spieler(1, f.form, 3), 1).text,
                  "Mustermann" + QString::fromUtf8(f.titel) + "Musterland im Zug  3")
            << f.form;
}
