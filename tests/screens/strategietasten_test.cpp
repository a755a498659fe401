// The strategic map without a mouse: Tab reaches the map after the command bar, the arrows
// scroll it as the edge bands do, the minimap's jump frame moves by keys and Return jumps as
// a click; a focus mark over the map only while it has the focus, and what the view shows,
// and which turn has begun, told to a screen reader.

#include "fixtures/strategiekarte.h"
#include "platform/rechteckform.h"
#include "platform/steuerelemente.h"
#include "platform/zugang.h"
#include "state/texte.h"
#include "turn/fzz.h"

#include <QAccessible>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

using namespace tessaron;

namespace {

struct Strategietasten : Strategiekarte {
    haupt* h = nullptr;
    void SetUp() override {
        Strategiekarte::SetUp();
        h = &laden();
        ASSERT_TRUE(QTest::qWaitForWindowActive(h));
    }
    // Tab from wherever the focus is until it reaches w, as a keyboard player does.
    void tabBis(QWidget* w) {
        for (int i = 0; i < 16 && QApplication::focusWidget() != w; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), w);
    }
    QString beschreibung(QWidget* w) {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description);
    }
    // The name of the part of w a screen reader is on while w has the focus.
    QString stelle(QWidget* w) {
        QAccessibleInterface* teil = QAccessible::queryAccessibleInterface(w)->focusChild();
        return teil ? teil->text(QAccessible::Name) : QString();
    }
    QImage fenster() { return h->Frame1->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

// The screen's first focus stays on its first command; Tab then reaches the map after the
// command bar, and the minimap after the map.
TEST_F(Strategietasten, TabErreichtKarteUndMinimapNachDenBefehlen) {
    EXPECT_EQ(QApplication::focusWidget(), h->Command1);
    tabBis(h->Command11);
    QTest::keyClick(h->Command11, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), h->Picture1);
    QTest::keyClick(h->Picture1, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), h->Picture3);
    QTest::keyClick(h->Picture3, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), h->Picture1);
    QTest::mouseClick(h->Command1, Qt::LeftButton); // the screen goes; the key's way did not
}

// Each arrow moves the view a cell, the ticks of that side's edge band that pass one, Shift a
// screen less one cell (20 columns, 12 rows), a held arrow on with every repeat; the timer
// stays off, and the frames follow.
TEST_F(Strategietasten, PfeileScrollenUmEinFeld) {
    tabBis(h->Picture1);
    // Near the west end and the north edge, so the keys meet the wrap and the limit.
    h->Picture3_MouseDown(15, 225);
    struct Fall {
        Qt::Key taste;
        Qt::KeyboardModifiers mit;
        Richtung r;
        int schritte;
    };
    const Fall faelle[] = {
        {Qt::Key_Left, {}, Richtung::links, 10},
        {Qt::Key_Up, {}, Richtung::hoch, 10},
        {Qt::Key_Down, {}, Richtung::runter, 10},
        {Qt::Key_Up, Qt::ShiftModifier, Richtung::hoch, 120},
        {Qt::Key_Right, {}, Richtung::rechts, 10},
        {Qt::Key_Down, Qt::ShiftModifier, Richtung::runter, 120},
        {Qt::Key_Left, Qt::ShiftModifier, Richtung::links, 200},
        {Qt::Key_Right, Qt::ShiftModifier, Richtung::rechts, 200},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.taste << " x" << f.schritte);
        Ansicht erwartet = h->ansicht();
        for (int i = 0; i < f.schritte; ++i) erwartet.schritt(f.r);
        QTest::keyClick(h->Picture1, f.taste, f.mit);
        EXPECT_EQ(h->ansicht(), erwartet);
        EXPECT_EQ(h->Picture1->pos(),
                  QPoint(erwartet.Picture1.Left / 15, erwartet.Picture1.Top / 15));
        EXPECT_EQ(h->Picture2->pos(),
                  QPoint(erwartet.Picture2.Left / 15, erwartet.Picture2.Top / 15));
        EXPECT_EQ(h->Shape1->pos(),
                  (Twips{erwartet.Shape1.Left, erwartet.Shape1.Top, 630, 390}.pixel().topLeft() +
                   QPoint(2, 2)));
    }
    QTest::keyClick(h->Picture1, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(h->ansicht().Picture1.Top, 0) << "the north limit holds for keys too";
    EXPECT_EQ(h->ansicht().Shape1.Top, 0);

    // A held arrow: the key's repeat goes on scrolling, one cell a repeat.
    Ansicht erwartet = h->ansicht();
    QTest::keyPress(h->Picture1, Qt::Key_Right);
    for (int i = 0; i < 5; ++i) {
        QKeyEvent wiederholt(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(h->Picture1, &wiederholt);
    }
    QTest::keyRelease(h->Picture1, Qt::Key_Right);
    for (int i = 0; i < 60; ++i) erwartet.schritt(Richtung::rechts);
    EXPECT_EQ(h->ansicht(), erwartet);
    EXPECT_FALSE(h->Timer1->isActive());
}

// The arrows move the minimap's jump frame a cell (Shift ten) and leave the view; Return and
// Space jump exactly as a mouse click at the frame's centre does, and tell the new view as the
// focus coming anew to the frame, though the frame stays.
TEST_F(Strategietasten, MinimapSpringtWieEinKlickAufDieRahmenmitte) {
    tabBis(h->Picture3);
    EXPECT_EQ(h->minimapziel(), zielVerschieben(h->ansicht().Shape1, 0, 0));
    const Ansicht vorher = h->ansicht();
    // Click positions are whole pixels: the centre's twips are multiples of 15 throughout.
    auto klickNachTaste = [&](Qt::Key taste) {
        const Lage ziel = h->minimapziel();
        const QPointer<Flaechenstelle> davor = h->Picture3->stelle();
        QTest::keyClick(h->Picture3, taste);
        const Ansicht gesprungen = h->ansicht();
        EXPECT_TRUE(davor.isNull()) << "a new place, so the reader meets it anew";
        EXPECT_TRUE(stelle(h->Picture3)
                        .startsWith(QStringLiteral("Neue Ansicht: ") + ansichtstext(m, gesprungen) +
                                    QStringLiteral("\r\n")))
            << stelle(h->Picture3).toStdString();
        h->Picture3_MouseDown(1500, 900);
        QTest::mouseClick(h->Picture3, Qt::LeftButton, {},
                          QPoint((ziel.Left + 315) / 15 + 2, (ziel.Top + 195) / 15 + 2));
        EXPECT_EQ(h->ansicht(), gesprungen);
        return gesprungen;
    };
    QTest::keyClick(h->Picture3, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(h->Picture3, Qt::Key_Down);
    EXPECT_EQ(h->minimapziel(), zielVerschieben(vorher.Shape1, 10, 1));
    EXPECT_EQ(h->ansicht(), vorher) << "moving the frame leaves the view";
    const Ansicht nachReturn = klickNachTaste(Qt::Key_Return);
    EXPECT_EQ(nachReturn, sprungZiel(vorher, zielVerschieben(vorher.Shape1, 10, 1)));

    // Across the west edge and down to the bottom, then Space.
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(h->Picture3, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(h->Picture3, Qt::Key_Down, Qt::ShiftModifier);
    }
    EXPECT_EQ(h->minimapziel().Top, 1560);
    EXPECT_GE(h->minimapziel().Left + 315, 0);
    EXPECT_LT(h->minimapziel().Left + 315, 3120);
    klickNachTaste(Qt::Key_Space);
}

// The mark is painted over the map only while map or minimap has the focus: along the
// window's edge and round the middle cell, nowhere else, and never into the pictures.
TEST_F(Strategietasten, FokusmarkeNurMitFokusUndNieImBild) {
    const QImage bild1 = h->Picture1->bild(), bild2 = h->Picture2->bild();
    const QImage klein = h->Picture3->bild();
    const QImage ohne = fenster();
    tabBis(h->Picture1);
    auto nurMarkeAnders = [&](const QImage& mit, const QImage& ohneMarke) {
        const QRect innen = QRect(0, 0, 640, 400).adjusted(2, 2, -2, -2);
        const QRect zelle = h->ansicht().mittelfeld().adjusted(-3, -3, 3, 3);
        int anders = 0;
        for (int y = 0; y < 400; ++y)
            for (int x = 0; x < 640; ++x) {
                if (mit.pixel(x, y) == ohneMarke.pixel(x, y)) continue;
                ++anders;
                EXPECT_TRUE(!innen.contains(x, y) || zelle.contains(x, y)) << x << "," << y;
            }
        EXPECT_GT(anders, 2 * 640);
    };
    nurMarkeAnders(fenster(), ohne);
    // Scrolled by a key, the mark stays in the window while the world moves under it.
    QTest::keyClick(h->Picture1, Qt::Key_Right, Qt::ShiftModifier);
    const QImage verschoben = fenster();
    QTest::keyClick(h->Picture1, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), h->Picture3);
    nurMarkeAnders(verschoben, fenster());
    const QImage kleinMit = h->Picture3->grab().toImage();
    QTest::keyClick(h->Picture3, Qt::Key_Tab);
    EXPECT_NE(kleinMit, h->Picture3->grab().toImage()) << "the jump frame goes with the focus";
    EXPECT_EQ(h->Picture1->bild(), bild1);
    EXPECT_EQ(h->Picture2->bild(), bild2);
    EXPECT_EQ(h->Picture3->bild(), klein);
}

// A screen reader is told where the view stands and what lies under its middle, at every
// step, as the focus moving to the middle cell; on the minimap, where a jump would go.
TEST_F(Strategietasten, LeserHoertAnsichtUndMitte) {
    // The view's middle onto a cell of the player's country in an odd row.
    Zelle eigen;
    for (int y = 9; y <= 55 && eigen.x == 0; y += 2)
        for (int x = 1; x <= kartenbreite && eigen.x == 0; ++x)
            if (m.karte(x, y) == m.spielerstaat(1)) eigen = {x, y};
    ASSERT_NE(eigen.x, 0);
    h->Picture3_MouseDown(30 * eigen.x - 15, 30 * eigen.y - 15);
    ASSERT_EQ(h->ansicht().mitte(), eigen);
    tabBis(h->Picture1);
    EXPECT_EQ(stelle(h->Picture1), ansichtstext(m, h->ansicht()));
    EXPECT_EQ(beschreibung(h->Picture1), ansichtstext(m, h->ansicht()));
    EXPECT_TRUE(stelle(h->Picture1).startsWith("Spalten "));
    const Zelle mitte = h->ansicht().mitte();
    EXPECT_TRUE(
        stelle(h->Picture1).contains(QStringLiteral("Feld %1 | %2").arg(mitte.x).arg(mitte.y)));
    // The player's own country lies in the middle at the start.
    EXPECT_TRUE(stelle(h->Picture1).endsWith(m.laendernamen(m.spielerstaat(1)) + " (Spieler 1)"))
        << stelle(h->Picture1).toStdString();
    for (int i = 0; i < 4; ++i) QTest::keyClick(h->Picture1, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(stelle(h->Picture1), ansichtstext(m, h->ansicht()));
    QAccessibleInterface* teil = QAccessible::queryAccessibleInterface(h->Picture1)->focusChild();
    ASSERT_NE(teil, nullptr);
    const QRect mittelfeld(h->Frame1->mapToGlobal(h->ansicht().mittelfeld().topLeft()),
                           QSize(30, 30));
    EXPECT_EQ(teil->rect(), mittelfeld);

    QTest::keyClick(h->Picture1, Qt::Key_Tab);
    QTest::keyClick(h->Picture3, Qt::Key_Left, Qt::ShiftModifier);
    const QString ziel = QStringLiteral("Sprungziel: ") +
                         ansichtstext(m, sprungZiel(h->ansicht(), h->minimapziel()));
    EXPECT_EQ(stelle(h->Picture3), ziel);
    EXPECT_EQ(beschreibung(h->Picture3), ziel);
    EXPECT_EQ(stelle(h->Picture1), QString()) << "the map's place goes with its focus";
}

// When a turn begins, the first one too, the control that takes the focus on the map carries
// the new turn's number; never "Zug beenden", whose Return would end the next turn too, but the
// first command. The title line keeps its first number.
TEST_F(Strategietasten, ZugbeginnNenntDenZug) {
    const QString titel = h->Label1->text();
    EXPECT_EQ(QApplication::focusWidget(), h->Command1);
    EXPECT_EQ(beschreibung(h->Command1), "Zug 0");
    auto zugBeenden = [&] {
        h->Command8->click();
        fzz& dialog = schirm<fzz>();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClick(dialog.Command1, Qt::Key_Space);
        ASSERT_FALSE(b->vorhanden<fzz>());
        ASSERT_TRUE(QTest::qWaitForWindowActive(h));
    };
    h->Command1->setAccessibleDescription("Zeigt die Diplomatie");
    tabBis(h->Command8);
    // A screen reader that stood on the first command, as after a second Return the input
    // guard dropped, meets it as new: else it would take the new turn's focus for old.
    const auto id = [](QWidget* w) {
        return QAccessible::uniqueId(QAccessible::queryAccessibleInterface(w));
    };
    const QAccessible::Id vorher = id(h->Command1);
    zugBeenden();
    EXPECT_NE(id(h->Command1), vorher);
    EXPECT_EQ(QApplication::focusWidget(), h->Command1);
    EXPECT_EQ(beschreibung(h->Command1), "Zug 1. Zeigt die Diplomatie");
    EXPECT_EQ(beschreibung(h->Command8), QString());

    tabBis(h->Picture1);
    zugBeenden();
    EXPECT_EQ(QApplication::focusWidget(), h->Picture1);
    const QString ansage = QStringLiteral("Zug 2. ") + ansichtstext(m, h->ansicht());
    EXPECT_EQ(beschreibung(h->Picture1), ansage);
    EXPECT_EQ(stelle(h->Picture1), ansage);
    EXPECT_EQ(beschreibung(h->Command1), "Zeigt die Diplomatie")
        << "the last turn's number is gone";
    QTest::keyClick(h->Picture1, Qt::Key_Left);
    EXPECT_EQ(stelle(h->Picture1), ansichtstext(m, h->ansicht())) << "told once, not each step";

    h->Command2->setToolTip("Hinweis");
    h->Command2->setAccessibleDescription("Zeigt den Handel");
    tabBis(h->Command2);
    zugBeenden();
    EXPECT_EQ(QApplication::focusWidget(), h->Command2);
    EXPECT_EQ(beschreibung(h->Command2), "Zug 3. Zeigt den Handel");
    EXPECT_EQ(m.zugnummer, 3);
    EXPECT_EQ(h->Label1->text(), titel);
}

} // namespace
