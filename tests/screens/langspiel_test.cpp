// A long game through the real screens: four players set up as people would, then many ends of
// turn with research targets chosen as they become free. After every turn the science screen's
// lists and labels agree with the game state, and resident memory stays flat.

#include "fixtures/spielzuege.h"
#include "fixtures/wissenschaftsmodell.h"
#include "menus/fah.h"
#include "platform/aufdownwahl.h"
#include "platform/fortschrittsbalken.h"
#include "setup/faa.h"
#include "setup/fab.h"
#include "setup/fae.h"
#include "state/texte.h"
#include "turn/forschung.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <cstddef>
#include <iostream>
#include <random>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime exports this; g++ ships no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

using namespace tessaron;

namespace {

// TESSARON_ZUEGE shortens or lengthens the game, e.g. for a slow sanitizer build.
int zugzahl() {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("TESSARON_ZUEGE", &ok);
    return ok && n >= 10 ? n : 1000;
}

// Resident memory of this process in kB.
long residentKb() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& zeile : f.readAll().split('\n'))
        if (zeile.startsWith("VmRSS:")) return zeile.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

// The memory that must stay flat, in kB. Under AddressSanitizer resident memory also holds the
// quarantine of freed blocks, which fills for a long while; there the live heap is what counts.
long gehaltenKb() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
    return residentKb();
#endif
}

struct Spieler {
    const char *name, *land;
    int regierung, farbschritte;
};
const Spieler spieler[] = {
    {"Mustermann", "Musterland", 0, 0},
    {"Jörg", "Weißland", 1, 3},
    {"Ångström", "Südmark", 2, 6},
    {"Zoë", "Ostreich", 3, 9},
};

struct Langspiel : Spielzuege {
    QTemporaryDir arbeitsordner; // "map.jpg" lands here
    std::mt19937 wahl{4711};
    int erfindungen = 0;

    void SetUp() override {
        Spielzuege::SetUp();
        QDir::setCurrent(arbeitsordner.path());
    }
    void einrichten();
    void forschungWaehlen();
    void pruefen(int zug);
    // The science screen, from the map as its "Wissenschaft" button leads.
    fah& wissenschaft() { return weiter<fah>(schirm<haupt>(), "Command3"); }
};

// Title, four players with names, governments, colours and countries, the purchase.
void Langspiel::einrichten() {
    QTest::keyClick(&b->zeigen<faa>(), Qt::Key_Space);
    fab& zahl = schirm<fab>();
    QTest::mouseClick(zahl.option1[3], Qt::LeftButton);
    QTest::keyClick(&zahl, Qt::Key_Return);
    ASSERT_EQ(m.spieleranzahl, 4);

    fac& s = schirm<fac>();
    for (int p = 1; p <= 4; ++p) {
        const Spieler& sp = spieler[p - 1];
        eingeben(s.spielername, QString::fromUtf8(sp.name));
        eingeben(s.spielerland, QString::fromUtf8(sp.land));
        for (int i = 0; i < sp.regierung; ++i)
            QTest::mouseClick(s.VScroll1->runter(), Qt::LeftButton);
        for (int i = 0; i < sp.farbschritte; ++i)
            QTest::mouseClick(s.VScroll2->runter(), Qt::LeftButton);
        landWaehlen({m.spielerstaat(1), m.spielerstaat(2), m.spielerstaat(3)});
        QTest::mouseClick(s.Command1, Qt::LeftButton);
        ASSERT_TRUE(meldungen.empty()) << meldungen.front().text.toStdString();
    }
    for (int p = 1; p <= 4; ++p) {
        EXPECT_EQ(m.laendernamen(m.spielerstaat(p)), QString::fromUtf8(spieler[p - 1].land));
        EXPECT_EQ(m.spielerfarbe(p), 1 + spieler[p - 1].farbschritte);
        for (int q = 1; q < p; ++q) EXPECT_NE(m.spielerstaat(p), m.spielerstaat(q));
    }

    fae& e = schirm<fae>();
    for (int p = 1; p <= 4; ++p) {
        ASSERT_TRUE(e.isVisible());
        QTest::mouseClick(e.zaehler[0][0]->hoch(), Qt::LeftButton);
        QTest::mouseClick(e.Command1, Qt::LeftButton);
    }
    ASSERT_TRUE(sichtbar<haupt>());
    EXPECT_EQ(m.aktspieler, 1);
    EXPECT_EQ(m.zugnummer, 0);
}

// A free target: a row of List1 picked at random is double-clicked.
void Langspiel::forschungWaehlen() {
    fah& w = wissenschaft();
    std::uniform_int_distribution<int> reihe(0, w.List1->count() - 1);
    QListWidgetItem* zeile = w.List1->item(reihe(wahl));
    w.List1->scrollToItem(zeile);
    doppelklicken(w.List1, zeile);
    const int t = m.akterfindung(1);
    ASSERT_NE(t, 0) << zeile->text().toStdString();
    EXPECT_EQ(w.Label6->text(), m.erfindungsnamen(t));
    EXPECT_EQ(w.Label10->text(), zeile->text());
    EXPECT_EQ(m.listenplatz, w.List1->row(zeile));
}

QStringList texte(const QListWidget* l) {
    QStringList t;
    for (int i = 0; i < l->count(); ++i) t << l->item(i)->text();
    return t;
}

void Langspiel::pruefen(int zug) {
    ASSERT_EQ(m.zugnummer, zug);
    ASSERT_EQ(m.aktspieler, 1);
    ASSERT_FALSE(b->vorhanden<fzz>() && schirm<fzz>().isVisible());
    const fah& w = schirm<fah>();
    Wissenschaftsmodell modell;
    for (std::size_t i = 0; i < 3; ++i)
        modell.listen[i] = texte(std::array{w.List0, w.List1, w.List2}[i]);
    pruefeListen(m, modell);
    erfindungen = w.List0->count();

    const int t = m.akterfindung(1);
    if (t == 0) {
        ASSERT_EQ(w.Label6->text(), "");
        ASSERT_EQ(w.Label7->text().trimmed(), "Status:");
        ASSERT_EQ(w.Shape1->width(), 0);
        ASSERT_EQ(w.Shape1->value(), 0);
        return;
    }
    const float prozent = m.erfindungsfortschritt(t, 1);
    ASSERT_EQ(w.Label6->text(), m.erfindungsnamen(t));
    ASSERT_EQ(w.Label7->text(), statuszeile(prozent));
    ASSERT_EQ(w.Shape1->width(), twips(Fortschrittsbalken::breiteFuer(prozent, 2535)));
    ASSERT_EQ(w.Shape1->value(), intfloor(prozent));
    ASSERT_EQ(w.List1->item(m.listenplatz)->text(), auswahlzeile(m, t, 1));
}

TEST_F(Langspiel, TausendZuegeMitForschung) {
    einrichten();
    ASSERT_FALSE(HasFatalFailure());
    // Nobody but player 1 ever chooses: the others' technologies stay as they started.
    const auto andere = [this] {
        std::vector<int> status;
        for (int p = 2; p <= 4; ++p) {
            status.push_back(m.akterfindung(p));
            for (int t = 1; t <= erfindungszahl; ++t) status.push_back(m.erfindungsstatus(t, p));
        }
        return status;
    };
    const std::vector<int> start = andere();

    const int zuege = zugzahl();
    long rss10 = 0, gehalten10 = 0;
    for (int zug = 1; zug <= zuege; ++zug) {
        const bool frei =
            m.akterfindung(1) == 0 && (!b->vorhanden<fah>() || schirm<fah>().List1->count() > 0);
        if (frei) forschungWaehlen();
        ASSERT_FALSE(HasFatalFailure()) << "Zug " << zug;
        // Every seventh turn also ends from the science screen, the others from the map.
        if (frei || zug % 7 == 0) {
            fah& w = frei ? schirm<fah>() : wissenschaft();
            QTest::mouseClick(w.Command8, Qt::LeftButton);
            EXPECT_TRUE(verschwunden(w));
        } else {
            zugVonDerKarte();
        }
        zugBeendet();
        // The player's pause between turns: what the event loop would have done meanwhile
        // (queued repaints, exposures) is done, so nothing piles up that a real game never holds.
        QCoreApplication::processEvents();
        pruefen(zug);
        ASSERT_FALSE(HasFatalFailure()) << "Zug " << zug;
        if (zug == 10) {
            rss10 = residentKb();
            gehalten10 = gehaltenKb();
        }
    }
    EXPECT_EQ(andere(), start);
    EXPECT_GT(erfindungen,
              std::min(3 + zuege / 100, erfindungszahl - 1)); // research went on all game long

    const long rssEnde = residentKb();
    std::cout << "Resident memory: turn 10 " << rss10 << " kB, turn " << zuege << " " << rssEnde
              << " kB, " << erfindungen << " technologies invented\n";
    RecordProperty("rss_zug10_kb", static_cast<int>(rss10));
    RecordProperty("rss_ende_kb", static_cast<int>(rssEnde));
    EXPECT_LT(gehaltenKb() - gehalten10, 50 * 1024) << "memory grows with the turns";
}

} // namespace
