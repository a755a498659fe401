// One game set up as a person would: title, two players with names, colours and countries
// chosen on the map, the purchase, the strategic map looked around by pointer and minimap, and
// then every turn screen; research chosen and turns ended until a first invention.

#include "fixtures/spielzuege.h"
#include "fixtures/zellenpunkt.h"
#include "menus/faf.h"
#include "menus/fag.h"
#include "menus/fah.h"
#include "menus/politischekarte.h"
#include "platform/aufdownwahl.h"
#include "setup/faa.h"
#include "setup/fab.h"
#include "setup/fae.h"
#include "strategy/haupt.h"
#include "strategy/kacheln.h"

#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest-spi.h>
#include <string>

using namespace tessaron;

namespace {

struct Spielablauf : Spielzuege {
    void einrichten();
};

// Title, player count, two players, the purchase: ends on the strategic map.
void Spielablauf::einrichten() {
    faa& titel = b->zeigen<faa>();
    QTest::keyClick(&titel, Qt::Key_Space);
    fab& zahl = schirm<fab>();
    QTest::mouseClick(zahl.option1[1], Qt::LeftButton);
    QTest::keyClick(&zahl, Qt::Key_Return);
    ASSERT_EQ(m.spieleranzahl, 2);

    fac& s = schirm<fac>();
    QTest::mouseClick(s.VScroll1->runter(), Qt::LeftButton); // Tyrannei
    landWaehlen(0);
    const int land1 = m.spielerstaat(1);
    ASSERT_NE(land1, 0);
    QTest::mouseClick(s.Command1, Qt::LeftButton);
    ASSERT_EQ(m.aktspieler, 2);

    eingeben(s.spielername, QString::fromUtf8("Jörg"));
    eingeben(s.spielerland, QString::fromUtf8("Weißland"));
    for (int i = 0; i < 4; ++i) QTest::mouseClick(s.VScroll2->runter(), Qt::LeftButton);
    landWaehlen(land1);
    QTest::mouseClick(s.Command1, Qt::LeftButton);
    ASSERT_TRUE(meldungen.empty());
    EXPECT_EQ(m.laendernamen(m.spielerstaat(2)), QString::fromUtf8("Weißland"));
    EXPECT_EQ(m.spielerfarbe(2), 5);
    EXPECT_EQ(m.regierungsform(1), 2);

    fae& e = schirm<fae>();
    ASSERT_TRUE(e.isVisible());
    EXPECT_TRUE(e.Label57->text().startsWith("Mustermann, Herrscher von Musterland"));
    QTest::mouseClick(e.zaehler[0][0]->hoch(), Qt::LeftButton);
    QTest::mouseClick(e.Command1, Qt::LeftButton);
    EXPECT_EQ(e.Label57->text(), QString::fromUtf8("Jörg, im Gebiet von Weißland im Zug  0"));
    QTest::mouseClick(e.Command1, Qt::LeftButton);
    EXPECT_EQ(m.staatskasse(1), 137);
    EXPECT_EQ(m.staatskasse(2), 137);

    haupt& h = schirm<haupt>();
    ASSERT_TRUE(h.isVisible());
    EXPECT_TRUE(verschwunden(e));
    EXPECT_EQ(m.aktspieler, 1);
    EXPECT_TRUE(h.Label1->text().startsWith("Mustermann"));
}

TEST_F(Spielablauf, VomTitelBisZurStrategiekarte) {
    QTemporaryDir arbeitsordner; // "map.jpg" lands here
    const QString vorher = QDir::currentPath();
    QDir::setCurrent(arbeitsordner.path());
    einrichten();
    ASSERT_FALSE(HasFatalFailure());
    haupt& h = schirm<haupt>();
    ASSERT_TRUE(h.isVisible());
    EXPECT_TRUE(verschwunden(schirm<fae>()));
    EXPECT_EQ(m.aktspieler, 1);
    EXPECT_TRUE(h.Label1->text().startsWith("Mustermann"));
    EXPECT_TRUE(QFileInfo::exists("map.jpg"));
    EXPECT_EQ(h.Picture1->bild(), h.Picture2->bild());

    // Rest the pointer at the right edge of the window and let the timer scroll east.
    const Ansicht start = h.ansicht();
    Bildflaeche* rechts = h.Picture2->x() <= 630 ? h.Picture2 : h.Picture1;
    QMouseEvent zeiger(QEvent::MouseMove, QPoint(630, 200) - rechts->pos(),
                       rechts->mapToGlobal(QPoint(630, 200) - rechts->pos()), Qt::NoButton,
                       Qt::NoButton, {});
    QApplication::sendEvent(rechts, &zeiger);
    ASSERT_TRUE(h.Timer1->isActive());
    EXPECT_TRUE(QTest::qWaitFor([&] { return h.ansicht().Shape1.Left >= start.Shape1.Left + 9; }));
    EXPECT_EQ(h.ansicht().Picture1.Left % 45, 0);
    EXPECT_EQ(h.Picture2->x() - h.Picture1->x(), 3120);
    // Off onto the screen's background: the view rests.
    QMouseEvent weg(QEvent::MouseMove, QPoint(700, 30), h.mapToGlobal(QPoint(700, 30)),
                    Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(&h, &weg);
    EXPECT_FALSE(h.Timer1->isActive());

    // A click on the minimap far west: the east end of the world shows left of its start.
    QTest::mouseClick(h.Picture3, Qt::LeftButton, {}, QPoint(2 + 5, 2 + 60));
    EXPECT_LT(h.ansicht().Shape1.Left, 0);
    EXPECT_GT(h.Picture2->x(), 0);
    EXPECT_LT(h.Picture1->x(), 0);
    QDir::setCurrent(vorher);
}

// From the strategic map through every turn screen, as the command buttons lead, to the
// end of the turn.
TEST_F(Spielablauf, AlleZugbildschirme) {
    einrichten();
    ASSERT_FALSE(HasFatalFailure());
    const int eigen = m.spielerstaat(1);

    faf& d = weiter<faf>(schirm<haupt>(), "Command1");
    EXPECT_EQ(m.kartenmodus, 3);
    EXPECT_TRUE(d.Label1->text().startsWith("Mustermann"));
    for (int x : {100, 300, 500}) QTest::mouseClick(d.Picture3, Qt::LeftButton, {}, QPoint(x, 12));
    EXPECT_EQ(m.kartenmodus, 3);
    for (int i = 1; i <= kartenbreite; ++i)
        for (int j = 1; j <= kartenhoehe; ++j)
            if (m.karte(i, j) == eigen) {
                const QPoint p = fixtur::zellenmitte(politmass, {i, j});
                ASSERT_NE(d.Picture1->bild().pixel(p), meerfarbe);
                QTest::mouseClick(d.Picture1, Qt::LeftButton, {}, p);
                i = kartenbreite + 1;
                break;
            }
    EXPECT_EQ(d.Label3->text(), "Musterland");
    EXPECT_TRUE(d.Label2->text().startsWith("momentaner diplomatischer Status: "));

    fag& h = weiter<fag>(d, "Command2");
    EXPECT_TRUE(h.Label1->text().startsWith("Mustermann"));
    EXPECT_GE(h.List1->count(), 63); // the two players' countries may lie among the first 65
    EXPECT_FALSE(h.List1->findItems("Musterland", Qt::MatchExactly).size());
    weiter<faf>(h, "Command1");
    fah& w = weiter<fah>(d, "Command3");
    weiter<faf>(w, "Command1");
    weiter<fag>(d, "Command2");
    weiter<fah>(h, "Command3");
    weiter<haupt>(weiter<faf>(w, "Command1"), "Command9");
    EXPECT_EQ(d.Label3->text(), "Musterland"); // kept while away

    weiter<faf>(schirm<haupt>(), "Command1");
    weiter<fzz>(d, "Command8");
    EXPECT_EQ(m.aktspieler, 3); // the research step leaves it one past the last player
    EXPECT_TRUE(meldungen.empty());
}

// A button the screen lacks fails the step; the game is not walked on without it.
TEST_F(Spielablauf, FehlenderKnopfIstEinFehler) {
    faa& titel = b->zeigen<faa>();
    ::testing::TestPartResultArray fehler;
    {
        const ::testing::ScopedFakeTestPartResultReporter abfangen(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &fehler);
        weiter<fab>(titel, "Command99");
    }
    ASSERT_GT(fehler.size(), 0);
    EXPECT_TRUE(fehler.GetTestPartResult(0).failed());
    EXPECT_NE(std::string(fehler.GetTestPartResult(0).message()).find("Command99"),
              std::string::npos);
    EXPECT_FALSE(sichtbar<fab>());
    EXPECT_TRUE(titel.isVisible());
}

// A test that moves the working directory and stops early leaves it for the next one as found.
TEST_F(Spielablauf, ArbeitsordnerNachDemTestZurueck) {
    const QString vorher = startordner; // where the test found it, before its own folder
    QTemporaryDir woanders;
    QDir::setCurrent(woanders.path());
    TearDown();
    EXPECT_EQ(QDir::currentPath().toStdString(), vorher.toStdString());
    SetUp();
}

// Research: Kavallerie (800 points) as the target, then four ends of turn.
TEST_F(Spielablauf, ForschungBisZurErstenErfindung) {
    einrichten();
    ASSERT_FALSE(HasFatalFailure());
    fah& w = weiter<fah>(schirm<haupt>(), "Command3");
    QListWidgetItem* kavallerie = w.List1->item(1);
    ASSERT_TRUE(kavallerie->text().startsWith("Kavallerie "));
    doppelklicken(w.List1, kavallerie);
    ASSERT_EQ(w.Label6->text(), "Kavallerie");
    QTest::mouseClick(w.Command8, Qt::LeftButton);
    zugBeendet();
    EXPECT_EQ(w.Label7->text(), "Status:  25%");
    for (int zug = 2; zug <= 4; ++zug) {
        EXPECT_EQ(w.List0->count(), 3);
        zugVonDerKarte();
        zugBeendet();
    }
    EXPECT_EQ(m.zugnummer, 4);
    EXPECT_EQ(m.aktspieler, 1);
    EXPECT_EQ(w.List0->item(3)->text(), "Kavallerie");
    EXPECT_EQ(w.Label7->text(), "Status:");
    EXPECT_EQ(m.erfindungsstatus(5, 2), 1); // the second player had no target
}

} // namespace
