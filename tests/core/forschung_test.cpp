/*
 * Tests how research moves through a player's lists: the fixture builds the rule tables, lets
 * player 1 rule state 7, and applies the changes of wissenschaftsaufbau to a Wissenschaftsmodell.
 * Each engine call returns a set of changes that the model takes with anwenden, so a test compares
 * what the engine did with what the screen would show. List 0 holds invented names, list 1 the
 * rows that can be chosen, list 2 the waiting rows, and lists 3 and 4 are filled by
 * voraussetzungsanzeige. A turn is forschungsschritt for every player followed by zugende, and
 * pruefeListen checks after each turn that the lists still match the state.
 */
#include "fixtures/wissenschaftsmodell.h"
#include "state/texte.h"
#include "turn/forschung.h"
#include "turn/zugende.h"

#include <gtest/gtest.h>
#include <random>

using namespace tessaron;

namespace {

struct Forschung : ::testing::Test {
    Module1 m;
    Wissenschaftsmodell w;

    // Resets both objects, so a test that calls SetUp again in a loop starts each case fresh.
    void SetUp() override {
        m = Module1{};
        w = Wissenschaftsmodell{};
        tabellenaufbau(m);
        m.spieleranzahl = 2;
        m.spielerstaat(1) = 7;
        // The build copies this name onto the ruled state, as laendernamen(7) shows next.
        m.landnamen(1) = QString::fromUtf8("Weißland");
        w.anwenden(wissenschaftsaufbau(m, 1));
    }
    // Finds the list row by its full text; it is -1 when the row is not shown.
    int zeileVon(int t) { return static_cast<int>(w.listen[1].indexOf(auswahlzeile(m, t, 1))); }
    void waehlen(int t) {
        const int i = zeileVon(t);
        ASSERT_GE(i, 0) << t;
        // The choice gets the row text and its index, both as a click would give them.
        w.anwenden(forschungswahl(m, 1, w.listen[1][i], i));
        ASSERT_EQ(m.akterfindung(1), t);
    }
    void zugBeenden() {
        // The step must come before zugende, which ends the turn and brings back player 1.
        w.anwenden(forschungsschritt(m));
        zugende(m);
    }
};

TEST_F(Forschung, AufbauZeigtDieStartlisten) {
    EXPECT_EQ(m.laendernamen(7), QString::fromUtf8("Weißland"));
    EXPECT_EQ(w.listen[0],
              QStringList({QString::fromUtf8("Schießpulver"), "Landwirt. Revolution", "Optik"}));
    // Inventions 4 to 7 are the choosable rows 0 to 3, each at 0%.
    ASSERT_EQ(w.listen[1].size(), 4);
    for (int t = 4; t <= 7; ++t) {
        EXPECT_EQ(w.listen[1][t - 4], auswahlzeile(m, t, 1));
        EXPECT_TRUE(w.listen[1][t - 4].endsWith("      0%"));
    }
    // The waiting list holds inventions 8 to 56, which makes 49 rows.
    ASSERT_EQ(w.listen[2].size(), 49);
    EXPECT_EQ(w.listen[2].front(), wartezeile(m, 8, 1));
    EXPECT_EQ(w.listen[2].back(), wartezeile(m, 56, 1));
    pruefeListen(m, w);
}

TEST_F(Forschung, AufbauOhneLandLaesstDieLaendernamen) {
    Module1 n;
    tabellenaufbau(n);
    // No country has been chosen for player 1 here, so the start name of country 1 stays.
    wissenschaftsaufbau(n, 1); // no country chosen: nothing to rename, nothing out of bounds
    EXPECT_EQ(n.laendernamen(1), "Alaska");
}

TEST_F(Forschung, Zeilentexte) {
    struct Fall {
        const char* name;
        Long rest;
        int fuellung;
        const char* auswahl;
    } faelle[] = {
        {"Kavallerie", 800, 15, "Kavallerie                800      0%"},
        {"Kavallerie", 60, 16, "Kavallerie                 60      0%"},
        {"Neurale Schnittstelle", 37500, 2, "Neurale Schnittstelle   37500      0%"},
        {"Eine Erfindung mit Name", 10000, 1, "Eine Erfindung mit Name  10000      0%"},
        {"Ein sehr langer Name einer Erfindung", 5, 1,
         "Ein sehr langer Name einer Erfindung  5      0%"},
    };
    for (const Fall& f : faelle) {
        m.erfindungsnamen(5) = QString::fromUtf8(f.name);
        // Index 2 holds the points still missing and index 1 the full cost.
        m.erfindungspunkte(5, 2, 1) = f.rest;
        EXPECT_EQ(fuellbreite(m, 5, 1), f.fuellung) << f.name;
        EXPECT_EQ(auswahlzeile(m, 5, 1), QString::fromUtf8(f.auswahl)) << f.name;
        EXPECT_TRUE(auswahlzeile(m, 5, 1).startsWith(wartezeile(m, 5, 1)));
    }
    m.erfindungsnamen(5) = "Kavallerie";
    m.erfindungspunkte(5, 2, 1) = 800;
    // 29 characters up to the number plus "      0%" gives 37.
    EXPECT_EQ(auswahlzeile(m, 5, 1).size(), 37);
    EXPECT_EQ(wartezeile(m, 5, 1), "Kavallerie                800");
    EXPECT_EQ(wartezeile(m, 5, 1).size(), 29);
}

TEST_F(Forschung, WahlZeigtStatusUndBalken) {
    struct Fall {
        int t;
        Long rest;
        const char* status;
        float prozent;
    } faelle[] = {
        {4, 600, "Status:  40%", 40.0f},    {4, 1000, "Status:  0%", 0.0f},
        {5, 600, "Status:  25%", 25.0f},    {6, 100, "Status:  93%", 93.333336f}, // single
        {7, 1, "Status:  99%", 99.916664f},
    };
    for (const Fall& f : faelle) {
        m.erfindungspunkte(f.t, 2, 1) = f.rest;
        // The stored progress and the row text are made to match the new rest, or waehlen would
        // not find the row.
        m.erfindungsfortschritt(f.t, 1) = fortschritt(m, f.t, 1);
        w.listen[1][f.t - 4] = auswahlzeile(m, f.t, 1);
        waehlen(f.t);
        // listenplatz is the chosen row index.
        EXPECT_EQ(m.listenplatz, f.t - 4);
        EXPECT_EQ(w.ziel, m.erfindungsnamen(f.t));
        EXPECT_EQ(w.gewaehlt, w.listen[1][f.t - 4]);
        EXPECT_EQ(w.stand.status, f.status) << f.t;
        EXPECT_FLOAT_EQ(w.stand.prozent, f.prozent) << f.t;
    }
}

TEST_F(Forschung, WahlOhneTrefferAendertNichts) {
    waehlen(5);
    // A text that is no full row, or an empty text at -1, is refused and leaves the target and
    // listenplatz as they were.
    EXPECT_FALSE(forschungswahl(m, 1, "Kavallerie", 3));
    EXPECT_FALSE(forschungswahl(m, 1, "", -1));
    EXPECT_EQ(m.akterfindung(1), 5);
    EXPECT_EQ(m.listenplatz, 1);
    // Choosing the current target again keeps its row index.
    waehlen(5); // the current target again
    EXPECT_EQ(m.listenplatz, 1);
}

TEST_F(Forschung, VoraussetzungenErsetzenDieAnzeige) {
    w.anwenden(voraussetzungsanzeige(m, 1, wartezeile(m, 38, 1)));
    EXPECT_EQ(w.listen[3], QStringList({"Roboter", "Quantenphysik", "Raumfahrt"}));
    EXPECT_EQ(w.listen[4], QStringList({"Kernfusion"}));
    // A waiting row replaces what lists 3 and 4 showed before.
    w.anwenden(voraussetzungsanzeige(m, 1, wartezeile(m, 11, 1)));
    EXPECT_EQ(w.listen[3], QStringList({"Druckpresse", "Optik"}));
    EXPECT_EQ(w.listen[4], QStringList({"Physik"}));
    // A text that is no row clears both lists.
    w.anwenden(voraussetzungsanzeige(m, 1, "List2"));
    EXPECT_TRUE(w.listen[3].isEmpty());
    EXPECT_TRUE(w.listen[4].isEmpty());
}

// Ends of turn with one target: what stands after each of them.
TEST_F(Forschung, ZugendenMitEinemZiel) {
    struct Fall {
        int t, zuege;
        Long rest;
        const char* status;
        float prozent;
        bool erfunden;
    } faelle[] = {
        {5, 1, 600, "Status:  25%", 25.0f, false}, {5, 3, 200, "Status:  75%", 75.0f, false},
        {5, 4, 0, "Status:", 0.0f, true}, // done: no target, nothing to show
        {4, 1, 800, "Status:  20%", 20.0f, false}, {6, 7, 100, "Status:  93%", 93.333336f, false},
        {6, 8, 0, "Status:", 0.0f, true},
    };
    for (const Fall& f : faelle) {
        SetUp();
        waehlen(f.t);
        const QString name = m.erfindungsnamen(f.t);
        for (int z = 0; z < f.zuege; ++z) zugBeenden();
        EXPECT_EQ(m.erfindungspunkte(f.t, 2, 1), f.rest) << name.toStdString() << f.zuege;
        EXPECT_EQ(w.stand.status, f.status) << name.toStdString() << f.zuege;
        EXPECT_FLOAT_EQ(w.stand.prozent, f.prozent) << name.toStdString() << f.zuege;
        // Status 1 means choosable and 0 invented; a finished invention moves to the end of list 0
        // and leaves no target.
        EXPECT_EQ(m.erfindungsstatus(f.t, 1), f.erfunden ? 0 : 1);
        EXPECT_EQ(w.listen[0].back() == name, f.erfunden);
        EXPECT_EQ(m.akterfindung(1), f.erfunden ? 0 : f.t);
        EXPECT_EQ(w.ziel, f.erfunden ? QString() : name);
        // zugnummer counts the ended turns, and zugende always brings player 1 back.
        EXPECT_EQ(m.zugnummer, f.zuege);
        EXPECT_EQ(m.aktspieler, 1);
        if (!f.erfunden) {
            EXPECT_EQ(w.listen[1][f.t - 4], auswahlzeile(m, f.t, 1));
        }
        pruefeListen(m, w);
    }
}

TEST_F(Forschung, AbschlussEntferntDieZeileUndHaengtNeueAn) {
    // Eight turns of 200 points finish Druckpresse's 1500.
    waehlen(6); // Druckpresse, row 2; opens 8, 9, 10 and (with Optik) 11
    for (int z = 0; z < 8; ++z) zugBeenden();
    const QStringList erwartet = {
        auswahlzeile(m, 4, 1), auswahlzeile(m, 5, 1),  auswahlzeile(m, 7, 1), auswahlzeile(m, 8, 1),
        auswahlzeile(m, 9, 1), auswahlzeile(m, 10, 1), auswahlzeile(m, 11, 1)};
    EXPECT_EQ(w.listen[1], erwartet);
    // Row 2 is gone, so invention t now sits at row t - 5; the four new rows start at 0%.
    for (int t = 8; t <= 11; ++t) EXPECT_TRUE(w.listen[1][t - 5].endsWith(" 0%"));
    // Four rows moved out of the waiting list, leaving 45, with invention 12 first.
    EXPECT_EQ(w.listen[2].size(), 45);
    EXPECT_EQ(w.listen[2].front(), wartezeile(m, 12, 1));
    pruefeListen(m, w);
}

TEST_F(Forschung, FreieVoraussetzungenWartenAufEinenAbschluss) {
    // Status 0 is set without a step, and the lists are changed by hand to match.
    m.erfindungsstatus(4, 1) = 0; // Kanonen invented behind the screen's back
    w.listen[1].removeAt(0);
    w.listen[0].append("Kanonen");
    waehlen(5);
    for (int z = 0; z < 3; ++z) {
        zugBeenden();
        // Status 2 is waiting: a prerequisite met outside a step opens nothing by itself.
        EXPECT_EQ(m.erfindungsstatus(12, 1), 2) << z; // Hinterlader still waits
    }
    // Kavallerie's 800 points finish on the fourth turn, and only that finish opens invention 12
    // at the end of list 1.
    zugBeenden(); // Kavallerie done: now Hinterlader opens
    EXPECT_EQ(m.erfindungsstatus(12, 1), 1);
    EXPECT_EQ(w.listen[1].back(), auswahlzeile(m, 12, 1));
    pruefeListen(m, w);
}

TEST_F(Forschung, OhneZielZaehltNurDerZug) {
    const Module1 vorher = m;
    // With no target anywhere the step returns no changes, yet aktspieler moves past both players
    // to 3.
    EXPECT_TRUE(forschungsschritt(m).empty());
    EXPECT_EQ(m.aktspieler, 3);
    zugende(m);
    // zugende counts the turn and starts again at player 1.
    EXPECT_EQ(m.zugnummer, 1);
    EXPECT_EQ(m.aktspieler, 1);
    EXPECT_TRUE(m.erfindungspunkte(5, 2, 1) == vorher.erfindungspunkte(5, 2, 1));
}

TEST_F(Forschung, JederSpielerForschtFuerSich) {
    m.akterfindung(2) = 7;
    waehlen(5);
    const Forschungsaenderungen s = forschungsschritt(m);
    EXPECT_EQ(m.aktspieler, 3);
    // Player 1's 800 drops to 600 and player 2's 1200 to 1000, while player 1's own cost of
    // invention 7 stays 1200.
    EXPECT_EQ(m.erfindungspunkte(5, 2, 1), 600);
    EXPECT_EQ(m.erfindungspunkte(7, 2, 2), 1000);
    EXPECT_EQ(m.erfindungspunkte(7, 2, 1), 1200);
    ASSERT_EQ(s.size(), 2u); // one change per player, in player order
    EXPECT_EQ(s[0].spieler, 1);
    EXPECT_EQ(s[1].spieler, 2);
    EXPECT_EQ(s[1].stand,
              (Forschungsstand{"Status:  16%", static_cast<float>(200.0 / 1200.0 * 100.0)}));
    w.anwenden(s);
    pruefeListen(m, w);
}

// Plays one player's research to the end and beyond, checking the lists after every turn.
// `wahl` picks a List1 row, or -1 to keep the current target.
template <class Wahl> int durchspielen(Module1& m, Wissenschaftsmodell& w, Wahl wahl) {
    int zuege = 0, danach = 0;
    // Runs on for 300 turns after list 0 holds every invention, to show that nothing changes once
    // all is done.
    while (danach < 300) {
        const int i = wahl(w.listen[1]);
        if (i >= 0) w.anwenden(forschungswahl(m, 1, w.listen[1][i], i));
        w.anwenden(forschungsschritt(m));
        zugende(m);
        ++zuege;
        pruefeListen(m, w);
        // Stops at the first fatal failure of pruefeListen, so one broken turn does not repeat its
        // error for every turn left.
        if (::testing::Test::HasFatalFailure()) return zuege;
        for (int t = 1; t <= erfindungszahl; ++t)
            EXPECT_EQ(intfloor(m.erfindungsfortschritt(t, 1)),
                      t <= 3 ? 0
                             : 100 * (m.erfindungspunkte(t, 1, 1) - m.erfindungspunkte(t, 2, 1)) /
                                   m.erfindungspunkte(t, 1, 1));
        if (w.listen[0].size() == erfindungszahl) ++danach;
    }
    return zuege;
}

TEST_F(Forschung, ImmerDieErsteBisAllesErfundenIst) {
    const int zuege = durchspielen(m, w, [this](const QStringList& l) {
        // Takes row 0 whenever there is no target, so no turn passes without research.
        return m.akterfindung(1) == 0 && !l.isEmpty() ? 0 : -1;
    });
    EXPECT_EQ(w.listen[0].size(), erfindungszahl);
    EXPECT_TRUE(w.listen[1].isEmpty());
    EXPECT_TRUE(w.listen[2].isEmpty());
    Long summe = 0;
    // Each invention takes its cost divided by 200, rounded up: 800 takes 4 turns and 1500 takes
    // 8.
    for (int t = 4; t <= erfindungszahl; ++t) summe += (m.erfindungspunkte(t, 1, 1) + 199) / 200;
    // The turn that finishes the last invention already counts as the first of the 300, so only
    // 299 turns come after the research.
    EXPECT_EQ(zuege, summe + 299); // a target every turn, none lost while choosing
}

TEST_F(Forschung, ZufaelligeWahlenUeberVieleSaaten) {
    for (unsigned saat = 1; saat <= 40; ++saat) {
        SetUp();
        // Seeds 1 to 40 give one to four players.
        m.spieleranzahl = static_cast<Integer>(1 + saat % 4);
        std::mt19937 zufall(saat);
        durchspielen(m, w, [&](const QStringList& l) {
            if (l.isEmpty()) return -1;
            // A new row is taken whenever there is no target, and otherwise on about one turn in
            // five.
            const bool wechseln = m.akterfindung(1) == 0 || zufall() % 5 == 0;
            return wechseln ? static_cast<int>(zufall() % static_cast<unsigned>(l.size())) : -1;
        });
        ASSERT_FALSE(HasFatalFailure()) << "Saat " << saat;
        EXPECT_EQ(w.listen[0].size(), erfindungszahl) << "Saat " << saat;
        // With every choice in between, each invention must end with status 0.
        for (int t = 1; t <= erfindungszahl; ++t) EXPECT_EQ(m.erfindungsstatus(t, 1), 0);
    }
}

} // namespace

namespace {

// What a research step finished is told with the next turn, whose it is where several play; a
// step that finished nothing tells nothing.
TEST_F(Forschung, ErfindungsansageNenntNurFertiges) {
    const struct {
        int spieler;
        Long rest1, rest2;
        const char* ansage;
    } faelle[] = {
        {1, 100, 100, "Erfunden: Kavallerie"},
        {1, 800, 100, ""},
        {2, 100, 100, "Erfunden: Erster: Kavallerie, Zweiter: Medizin"},
        {2, 800, 200, "Erfunden: Zweiter: Medizin"},
        {2, 800, 1000, ""},
    };
    for (const auto& f : faelle) {
        SetUp();
        m.spieleranzahl = static_cast<Integer>(f.spieler);
        m.regentennamen(1) = "Erster";
        m.regentennamen(2) = "Zweiter";
        m.akterfindung(1) = 5;
        m.akterfindung(2) = 7;
        m.erfindungspunkte(5, 2, 1) = f.rest1;
        m.erfindungspunkte(7, 2, 2) = f.rest2;
        EXPECT_EQ(erfindungsansage(m, forschungsschritt(m)), QString::fromUtf8(f.ansage))
            << f.spieler << " " << f.rest1 << " " << f.rest2;
    }
}

} // namespace
