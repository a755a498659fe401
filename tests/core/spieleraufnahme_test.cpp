/*
 * Tests how a new player is admitted. spielerpruefen checks a player's entries against Module1 in
 * a fixed order and writes fields as it passes them, so a refusal can leave earlier fields already
 * stored. spieleraufnehmen then fills the treasury and the country name. anfangsbeziehungen draws
 * one country's starting relations from a seeded Zufall, and gesamtkosten totals a unit order
 * built on leereZaehler. The Aufnahme fixture gives player 1 a full set of entries, so the entries
 * of player 2 can be made to clash with them.
 */
#include "setup/einheitenkauf.h"
#include "setup/spieleraufnahme.h"
#include "state/zufall.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Player 2 is the one under test. Player 1 holds Nordreich, Anna and colour 4 to provoke clashes.
// Player 2 starts on state 9, so the country check passes unless a case clears it.
struct Aufnahme : ::testing::Test {
    Module1 m;
    void SetUp() override {
        tabellenaufbau(m);
        m.spieleranzahl = 2;
        m.spielerstaat(1) = 7;
        m.landnamen(1) = "Nordreich";
        m.regentennamen(1) = "Anna";
        m.spielerfarbe(1) = 4;
        m.spielerstaat(2) = 9;
    }
    // Entries that pass every check: unused names, free colour 5, and government 2 with a caption
    // that names a form.
    Spielereingaben gut() const { return {"Suedreich", "Bert", 5, 2, "Tyrannei"}; }
};

// Each case clears the previous fault and leaves the next one. The order is: empty country name,
// taken country name, no state, empty ruler name, taken ruler name, taken colour. Cases three and
// four differ only in the state, which shows the state check comes before the ruler-name check.
TEST_F(Aufnahme, PruefungenInIhrerReihenfolge) {
    struct Fall {
        Spielereingaben e;
        int staat;
        const char* titel;
        const char* text;
    } faelle[] = {
        {{"", "", 4, 1, "Anarchie"},
         0,
         "Falscher Name",
         "Bitte geben Sie Ihrem Staat einen Namen!"},
        {{"Nordreich", "", 4, 1, "Anarchie"},
         0,
         "Falscher Name",
         "Der Name Ihres Landes wurde schon von einem anderen Spieler gewählt!"},
        {{"Suedreich", "", 4, 1, "Anarchie"},
         0,
         "Kein Land",
         "Sie haben kein Land gewählt, das Sie regieren wollen!"},
        {{"Suedreich", "", 4, 1, "Anarchie"},
         9,
         "Falscher Name",
         "Bitte geben Sie auch sich einen Namen!"},
        {{"Suedreich", "Anna", 4, 1, "Anarchie"},
         9,
         "Falscher Name",
         "Ein anderer Spieler hat bereits Ihren Namen gewählt!"},
        {{"Suedreich", "Bert", 4, 1, "Anarchie"},
         9,
         "Falsche Farbe",
         "Bitte wählen Sie eine andere Farbe für Ihr Land!"},
    };
    for (const Fall& f : faelle) {
        // State 0 means no country chosen. It is written before every call because the field
        // carries over between cases.
        m.spielerstaat(2) = static_cast<Byte>(f.staat);
        auto a = spielerpruefen(m, 2, f.e);
        ASSERT_TRUE(a.has_value()) << f.text;
        // Both title and text must match. fromUtf8 keeps the umlauts intact.
        EXPECT_EQ(*a, (Ablehnung{f.titel, QString::fromUtf8(f.text)}));
    }
}

TEST_F(Aufnahme, WasVorDerAblehnungGespeichertWurdeBleibt) {
    auto e = gut();
    e.regentenname = "Anna";
    // Refused for the ruler name Anna, which player 1 holds, yet the country name written before
    // that check remains.
    ASSERT_TRUE(spielerpruefen(m, 2, e));
    EXPECT_EQ(m.landnamen(2), "Suedreich"); // stored before the ruler-name check
    e = gut();
    e.farbe = 4;
    // Refused for colour 4, which player 1 holds, yet ruler name and colour are already written.
    ASSERT_TRUE(spielerpruefen(m, 2, e));
    EXPECT_EQ(m.regentennamen(2), "Bert");
    EXPECT_EQ(m.spielerfarbe(2), 4);
    EXPECT_EQ(m.regierungsform(2), 0); // government comes after the colour check
}

// Names are compared exactly: a change of case or an added blank makes a name new, and only the
// identical "Nordreich" is refused. Twelve characters with an umlaut pass unchanged.
TEST_F(Aufnahme, NamenWerdenGenauVerglichen) {
    struct Fall {
        const char *land, *regent;
        bool ok;
    } faelle[] = {{"nordreich", "anna", true},
                  {"Nordreich ", " Anna", true},
                  {"Ärger-Staat", "Groß é", true},
                  {"Nordreich", "Bert", false},
                  {"Zwölfzeichen", "Zwölf Zeiche", true}};
    for (auto f : faelle) {
        Spielereingaben e = gut();
        e.landname = QString::fromUtf8(f.land);
        e.regentenname = QString::fromUtf8(f.regent);
        // ok means no refusal. The stored country name must then equal the entry as typed, blanks
        // included.
        EXPECT_EQ(!spielerpruefen(m, 2, e).has_value(), f.ok) << f.land;
        if (f.ok) {
            EXPECT_EQ(m.landnamen(2), QString::fromUtf8(f.land));
        }
    }
}

// A name of blanks, fillers or invisible characters only would stand in the title line as
// nothing: it is refused as an empty one. One visible character, a mark or a sign too, is a name.
TEST_F(Aufnahme, NameOhneSichtbaresZeichenIstLeer) {
    const struct {
        const char* fall;
        QString name;
        bool leer;
    } faelle[] = {
        {"a blank", " ", true},
        {"a zero-width space", QString(QChar(0x200B)), true},
        {"an ideographic space", QString(QChar(0x3000)), true},
        {"the braille blank", QString(QChar(0x2800)), true},
        {"a Hangul choseong filler", QString(QChar(0x115F)), true},
        {"two no-break spaces", QString(2, QChar(0x00A0)), true},
        {"a Mongolian vowel separator", QString(QChar(0x180E)), true},
        {"a Hangul filler and a variation selector", QString::fromUtf8("\u3164\ufe0f"), true},
        {"a word joiner and a byte order mark", QString::fromUtf8("\u2060\ufeff"), true},
        {"a letter between blanks", QString::fromUtf8("\u3000x\u200b"), false},
        {"a dash", "-", false},
        {"a digit", "7", false},
        {"a combining accent", QString(QChar(0x0301)), false},
        {"an emoji", QString::fromUtf8("\U0001F451"), false},
        {"Hebrew letters", QString::fromUtf8("שלום"), false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        // One answer from nichtsSichtbar decides both fields. A combining accent alone counts as
        // visible, while fillers and joiners alone do not.
        EXPECT_EQ(nichtsSichtbar(f.name), f.leer);
        auto erwartet = [&](const char* text) {
            // An accepted name yields no refusal, because gut() passes every other check.
            return f.leer ? std::optional(Ablehnung{"Falscher Name", text}) : std::nullopt;
        };
        Spielereingaben e = gut();
        e.landname = f.name;
        EXPECT_EQ(spielerpruefen(m, 2, e), erwartet("Bitte geben Sie Ihrem Staat einen Namen!"));
        e = gut();
        e.regentenname = f.name;
        EXPECT_EQ(spielerpruefen(m, 2, e), erwartet("Bitte geben Sie auch sich einen Namen!"));
    }
}

// The caption "Tyrannei" names a form, so selector value 2 is stored along with colour 5.
TEST_F(Aufnahme, RegierungNurWennDerTextEinenNamenTraegt) {
    EXPECT_FALSE(spielerpruefen(m, 2, gut()));
    EXPECT_EQ(m.regierungsform(2), 2);
    EXPECT_EQ(m.spielerfarbe(2), 5);
}

// The selector's value is stored only when the caption beside it names one of the first six
// forms, exactly; any other caption leaves the player's earlier form as it was.
TEST_F(Aufnahme, RegierungOhneNamenWirdNichtGespeichert) {
    struct Fall {
        const char* text;
        int wahl;
        int erwartet;
    } faelle[] = {
        {"Monarchie", 3, 3}, {"Demokratie", 4, 4}, {"", 4, 7},
        {"anarchie", 1, 7},  {"Anarchie ", 1, 7},  {"Kommunismus", 5, 7},
        {"Ökotopie", 2, 7},  {"Diktatur", 2, 7},   {"Republik", 1, 1},
    };
    for (const Fall& f : faelle) {
        m.regierungsform(2) = 7; // an earlier value that must survive a refusal
        Spielereingaben e = gut();
        // The stored value is the selector's: "Monarchie" with 3 stores 3. Lower case or a
        // trailing blank in the caption keeps the earlier 7.
        e.regierung = f.wahl;
        e.regierungstext = QString::fromUtf8(f.text);
        EXPECT_FALSE(spielerpruefen(m, 2, e)) << f.text; // the player is still accepted
        EXPECT_EQ(m.regierungsform(2), f.erwartet) << f.text;
    }
}

// Only earlier players count: the setup screen asks while later players still hold their
// colours of no one.
TEST_F(Aufnahme, FarbeVergebenNurAnFruehereSpieler) {
    // farben holds the colours of players 1 to 4, and p is the player asking. In {4,5,5,0} with
    // p=3, player 2 already holds 5, so the colour is taken. In {1,2,1,0} with p=2, colour 1
    // reappears only at player 3, so it is still free.
    const struct {
        int farben[4];
        int p;
        bool vergeben;
    } faelle[] = {
        {{4, 4, 0, 0}, 2, true},  {{4, 5, 0, 0}, 2, false}, {{4, 5, 5, 0}, 3, true},
        {{4, 5, 6, 4}, 4, true},  {{4, 5, 6, 7}, 4, false}, {{4, 4, 0, 0}, 1, false},
        {{1, 2, 1, 0}, 2, false},
    };
    for (const auto& f : faelle) {
        // Every seat is rewritten so that no colour leaks from the case before.
        for (int i = 1; i <= spielerplaetze; ++i)
            m.spielerfarbe(i) = static_cast<Integer>(f.farben[i - 1]);
        EXPECT_EQ(farbeVergeben(m, f.p), f.vergeben) << f.p << " " << f.farben[f.p - 1];
    }
}

// Seed 1 makes the draw repeatable. After admission, state 9 of player 2 carries "Suedreich" and
// the treasury holds 150. State 7 keeps its table name, not player 1's "Nordreich".
TEST_F(Aufnahme, AufnahmeSetztKasseUndLandname) {
    Zufall z;
    z.festeSaat(1);
    ASSERT_FALSE(spielerpruefen(m, 2, gut()));
    spieleraufnehmen(m, z, 2);
    EXPECT_EQ(m.staatskasse(2), 150);
    EXPECT_EQ(m.laendernamen(9), "Suedreich");
    EXPECT_EQ(m.laendernamen(7), "Zindien");
}

// Over 300 seeds, c cycles through every country. Invariants: each pair is at war or at peace but
// never both; a ceasefire only at war, lasting 1 to 25 turns, otherwise 0; a pact only in peace,
// worth 5 to 50; an alliance neither at war nor in a pact.
TEST(Anfangsbeziehungen, InvariantenUeberVieleZiehungen) {
    Zufall z;
    bool gesehen[5] = {};
    for (int saat = 0; saat < 300; ++saat) {
        Module1 m;
        z.festeSaat(static_cast<std::uint64_t>(saat));
        const int c = 1 + saat % laenderzahl;
        anfangsbeziehungen(m, z, c);
        for (int i = 1; i <= laenderzahl; ++i) {
            const bool krieg = m.kriegsstatus(c, i) == wahr;
            ASSERT_NE(krieg, m.friedensstatus(c, i) == wahr);
            if (m.waffenstillstandsstatus(c, i) == wahr) {
                ASSERT_TRUE(krieg);
                ASSERT_GE(m.waffenstillstandszuege(c, i), 1);
                ASSERT_LE(m.waffenstillstandszuege(c, i), 25);
            } else {
                ASSERT_EQ(m.waffenstillstandszuege(c, i), 0);
            }
            if (m.paktstatus(c, i) == wahr) {
                ASSERT_FALSE(krieg);
                ASSERT_GE(m.paktwert(c, i), 5);
                ASSERT_LE(m.paktwert(c, i), 50);
            }
            if (m.allianzstatus(c, i) == wahr) {
                ASSERT_FALSE(krieg || m.paktstatus(c, i) == wahr);
            }
            ASSERT_EQ(m.einwohnersicht(c, i), falsch);
            const int h = m.handelswert(c, i);
            // Rounding the root and squaring it back proves h is a perfect square, for example 576
            // from root 24, so trade never exceeds 576.
            const int wurzel = static_cast<int>(std::lround(std::sqrt(h)));
            ASSERT_EQ(wurzel * wurzel, h);
            ASSERT_LE(wurzel, 24);
            // These flags show that (c,c) is drawn both at war and at peace, and that an alliance,
            // trade 576 and a 25-turn ceasefire are actually reached.
            gesehen[0] |= krieg && i == c;
            gesehen[1] |= !krieg && i == c;
            gesehen[2] |= m.allianzstatus(c, i) == wahr;
            gesehen[3] |= h == 576;
            gesehen[4] |= m.waffenstillstandszuege(c, i) == 25;
        }
        // no entry outside row c
        for (int r = 1; r <= laenderzahl; ++r)
            for (int i = 1; r != c && i <= laenderzahl; ++i)
                ASSERT_TRUE(m.kriegsstatus(r, i) == 0 && m.friedensstatus(r, i) == 0 &&
                            m.handelswert(r, i) == 0 && m.paktwert(r, i) == 0);
    }
    for (bool g : gesehen) EXPECT_TRUE(g); // (c, c) drawn both ways; extremes reached
}

// There is one counter list per category, sized by its unit count. Three of z[5][0], category 6
// type 1 at cost 46, make 138. Two of z[7][3], category 8 type 4 at cost 6000, add 12000.
TEST(Einheitenkauf, SummeUeberAlleTypenAuchVerborgene) {
    Module1 m;
    tabellenaufbau(m);
    Einheitenzaehler z = leereZaehler(m);
    EXPECT_EQ(z[0].size(), 12u);
    EXPECT_EQ(z[7].size(), 4u);
    EXPECT_EQ(gesamtkosten(m, z), 0);
    z[5][0] = 3;
    EXPECT_EQ(gesamtkosten(m, z), 138);
    z[7][3] = 2; // hidden warheads count too
    EXPECT_EQ(gesamtkosten(m, z), 138 + 12000);
}

} // namespace
