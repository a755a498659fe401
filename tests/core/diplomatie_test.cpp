// The diplomacy rules: tab bands, option rectangles and the relation text.
#include "menus/diplomatie.h"
#include "menus/diplomatieoptionen.h"

#include <gtest/gtest.h>
#include <span>

using namespace tessaron;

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
    EXPECT_EQ(reiterUnterPunkt(0).panelbild, "TesGraf/vertragfneu.bmp");
    EXPECT_EQ(reiterUnterPunkt(0).streifenbild, "TesGraf/politisches Abkommen.bmp");
    EXPECT_EQ(reiterUnterPunkt(300).panelbild, "TesGraf/handelfa.bmp");
    EXPECT_EQ(reiterUnterPunkt(300).streifenbild, QString::fromUtf8("TesGraf/Handelsverträge.bmp"));
    EXPECT_TRUE(reiterUnterPunkt(500).panelbild.isEmpty());
    EXPECT_EQ(reiterUnterPunkt(500).streifenbild, "TesGraf/Informationen.bmp");
}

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
        if (f.name)
            EXPECT_EQ(name, QString::fromUtf8(f.name)) << f.modus << ": " << f.x << "," << f.y;
        else
            EXPECT_EQ(name, std::nullopt) << f.modus << ": " << f.x << "," << f.y;
    }
}

TEST(Diplomatie, Beziehungstext) {
    enum { krieg = 1, frieden = 2, waffenstillstand = 4, pakt = 8, allianz = 16, einwohner = 32 };
    const QString kopf = "momentaner diplomatischer Status: ";
    const struct {
        int tabellen, zuege;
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
        Module1 m;
        const int s = 12, c = 99;
        const auto setze = [&](Beziehung<Integer>& t, int bit) {
            t(s, c) = (f.tabellen & bit) ? wahr : falsch;
        };
        setze(m.kriegsstatus, krieg);
        setze(m.friedensstatus, frieden);
        setze(m.waffenstillstandsstatus, waffenstillstand);
        setze(m.paktstatus, pakt);
        setze(m.allianzstatus, allianz);
        setze(m.einwohnersicht, einwohner);
        m.waffenstillstandszuege(s, c) = static_cast<Byte>(f.zuege);
        EXPECT_EQ(beziehungstext(m, s, c), f.text) << f.tabellen;
        EXPECT_EQ(beziehungstext(m, c, s), kopf) << "the other direction is another relation";
    }
}

// Every button of a panel lies inside the panel and no two overlap.
TEST(Diplomatie, OptionsfelderLiegenImPanel) {
    for (std::span<const Optionsfeld> felder : {std::span<const Optionsfeld>(handelsoptionen),
                                                std::span<const Optionsfeld>(vertragsoptionen)})
        for (const Optionsfeld& a : felder) {
            EXPECT_GE(a.links, 0);
            EXPECT_LE(a.rechts, 624);
            EXPECT_LE(a.unten, 110);
            for (const Optionsfeld& b : felder) {
                if (&a == &b) continue;
                const bool getrennt = a.rechts <= b.links + 1 || b.rechts <= a.links + 1 ||
                                      a.unten <= b.oben + 1 || b.unten <= a.oben + 1;
                EXPECT_TRUE(getrennt) << a.name << " / " << b.name;
            }
        }
}
