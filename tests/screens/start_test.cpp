/*
 * Tests of the first two screens: the title screen, shown through the test's screen list, leads to
 * the player-count screen, whose choice is stored in the game state before the setup screen for
 * player 1 appears. Each test starts from a fresh Spielumgebung game with its own state and a
 * fixed seed; loops call SetUp() again so every case begins on a new game.
 */
#include "fixtures/spielumgebung.h"
#include "setup/faa.h"
#include "setup/fab.h"
#include "setup/fac.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace tessaron;

namespace {

using Start = Spielumgebung;

TEST_F(Start, TitelschirmFuelltTabellenUndSiehtAusWieEntworfen) {
    faa& t = b->zeigen<faa>();
    EXPECT_EQ(m.regierungsnamen(5), "Republik");
    EXPECT_EQ(m.aktspieler, 1);
    EXPECT_EQ(t.windowTitle(), "Tessaron - The Game");
    EXPECT_EQ(t.size(), QSize(800, 600));
    EXPECT_TRUE(t.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(t.Command2->geometry(), QRect(67, 280, 267, 40));
    EXPECT_EQ(t.Label3->text(), "Alpha-Status");
    EXPECT_FALSE(t.Label2->isVisible());
    auto* hintergrund = t.findChild<QLabel*>("Hintergrund");
    ASSERT_NE(hintergrund, nullptr);
    // the picture is decoded when the window is first painted
    ASSERT_TRUE(QTest::qWaitFor([&] { return !hintergrund->pixmap().isNull(); }));
    EXPECT_EQ(hintergrund->pixmap().size(), QSize(800, 600));
}

// Modifier keys alone, function keys, letters and Escape all count as "any key".
TEST_F(Start, JedeTasteFuehrtZurSpielerzahl) {
    for (int taste : {int(Qt::Key_Shift), int(Qt::Key_F5), int(Qt::Key_A), int(Qt::Key_Escape)}) {
        // A new Bildschirme replaces the last one, so each key meets a freshly shown title screen.
        SetUp();
        faa& t = b->zeigen<faa>();
        QTest::keyClick(&t, static_cast<Qt::Key>(taste));
        EXPECT_TRUE(verschwunden(t)) << taste;
        EXPECT_TRUE(sichtbar<fab>()) << taste;
    }
}

TEST_F(Start, RechterBildknopfTutNichts) {
    faa& t = b->zeigen<faa>();
    QTest::mouseClick(t.Command1, Qt::LeftButton);
    EXPECT_TRUE(t.isVisible());
    // The right-hand picture button does not even create the player-count screen.
    EXPECT_FALSE(b->vorhanden<fab>());
    QTest::mouseClick(t.Command2, Qt::LeftButton);
    EXPECT_TRUE(verschwunden(t));
    EXPECT_TRUE(sichtbar<fab>());
}

TEST_F(Start, JedeOptionSpeichertIhreZahl) {
    for (int i = 0; i < 4; ++i) {
        SetUp();
        // The click handler is called directly to reach the player-count screen without a mouse.
        b->zeigen<faa>().Command2_Click();
        fab& f = schirm<fab>();
        QTest::mouseClick(f.option1[static_cast<std::size_t>(i)], Qt::LeftButton);
        QTest::mouseClick(f.Command1, Qt::LeftButton);
        // Option i stores i + 1 players: option1[2] gives 3.
        EXPECT_EQ(m.spieleranzahl, i + 1);
        EXPECT_TRUE(verschwunden(f));
        EXPECT_TRUE(sichtbar<fac>());
    }
}

TEST_F(Start, UnberuehrtUndMitEnterBestaetigtEinSpieler) {
    b->zeigen<faa>().Command2_Click();
    fab& f = schirm<fab>();
    EXPECT_EQ(f.option1[0]->text(), "Ein Spieler");
    EXPECT_EQ(f.option1[0]->layoutDirection(), Qt::RightToLeft);
    // With no option touched, Return on the first option confirms one player.
    QTest::keyClick(f.option1[0], Qt::Key_Return);
    EXPECT_EQ(m.spieleranzahl, 1);
    fac& s = schirm<fac>();
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(s.Label1->text(), "Tessaron - Spielvorbereitung Spieler 1");
    EXPECT_EQ(s.Command1->text(), "weiter...");
}

} // namespace
