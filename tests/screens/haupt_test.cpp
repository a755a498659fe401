// The strategic map on a generated world: the load, "map.jpg", the view driven by pointer
// moves and timer ticks, the minimap, the drag outline and the command bar.

#include "fixtures/strategiekarte.h"
#include "menus/faf.h"
#include "menus/fag.h"
#include "menus/fah.h"
#include "platform/bildflaeche.h"
#include "platform/kachelschneider.h"
#include "platform/rechteckform.h"
#include "platform/steuerelemente.h"
#include "state/texte.h"
#include "strategy/haupt.h"
#include "strategy/kacheln.h"
#include "turn/fzz.h"
#include "worldmap/kartenbild.h"
#include "worldmap/kartengenerator.h"

#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

using namespace tessaron;

namespace {

TEST_F(Strategiekarte, LadenZeichnetDieWeltUndZentriert) {
    m.aktspieler = 3;
    haupt& h = laden();
    // Loading the map resets the current player to 1, whatever it was before.
    EXPECT_EQ(m.aktspieler, 1);
    EXPECT_TRUE(h.Label1->text().startsWith("Regent"));
    EXPECT_EQ(h.geometry().size(), QSize(800, 600));
    EXPECT_EQ(h.Frame1->geometry(), QRect(10, 50, 640, 400));
    EXPECT_EQ(h.Picture3->geometry(), QRect(575, 460, 209, 130));
    EXPECT_EQ(h.Label2->text(), "Label2");
    // The tile strip is 1890 by 60 pixels.
    ASSERT_EQ(h.PictureClip1->Picture().size(), QSize(1890, 60));

    const QImage& welt = h.Picture2->bild();
    // The world image is 3120 by 1950 pixels. With 30-pixel cells this is 104 cells across and 65
    // rows down.
    ASSERT_EQ(welt.size(), QSize(3120, 1950));
    for (auto [x, y] : {std::pair{1, 1}, {40, 20}, {104, 2}, {77, 65}, {13, 33}}) {
        // Even rows are shifted half a cell to the right. For x = 40 and y = 20, the cell starts
        // at 30 * 39 + 15 = 1185.
        const int links = 30 * (x - 1) + (y % 2 == 0 ? 15 : 0);
        // A shifted cell at the east edge is cut off. For x = 104 and y = 2, links is 3105, so
        // only 15 pixels fit before 3120.
        const int breite = std::min(30, 3120 - links);
        const QImage zelle = h.PictureClip1->GraphicCell(kachelnummer(m, x, y));
        EXPECT_EQ(welt.copy(links, 30 * (y - 1), breite, 30).convertToFormat(QImage::Format_RGB32),
                  zelle.copy(0, 0, breite, 30).convertToFormat(QImage::Format_RGB32))
            << x << "," << y;
    }
    // Picture1 and Picture2 show the same world, so one of them can follow the other across the
    // east–west seam.
    EXPECT_EQ(h.Picture1->bild(), welt);
    EXPECT_TRUE(h.kopieUeberDatei());

    // The minimap shows land dark, water in the button face colour.
    for (int x = 2; x <= 100; x += 7)
        for (int y = 3; y <= 63; y += 5) {
            // Each map cell is 2 by 2 minimap pixels, and odd rows sit one pixel further left. For
            // x = 2 and y = 3, this gives pixel (2, 4).
            const int px = y % 2 ? 2 * x - 2 : 2 * x - 1, py = 2 * y - 2;
            EXPECT_EQ(h.Picture3->bild().pixel(px, py) == qRgb(0, 0, 0), m.karte(x, y) != 0);
        }

    const Ansicht a = anfangsansicht(m);
    EXPECT_EQ(h.ansicht(), a);
    // Positions are kept in twips and become pixels at 15 twips each.
    EXPECT_EQ(h.Picture1->pos(), QPoint(a.Picture1.Left / 15, a.Picture1.Top / 15));
    EXPECT_EQ(h.Picture2->pos(), QPoint(a.Picture2.Left / 15, a.Picture2.Top / 15));
    EXPECT_EQ(h.Shape1->geometry(),
              (Twips{a.Shape1.Left, a.Shape1.Top, 630, 390}.pixel().translated(2, 2)));
    EXPECT_FALSE(h.Timer1->isActive());
    // The timer ticks every 40 ms, but it runs only while the pointer rests in an edge band.
    EXPECT_EQ(h.Timer1->interval(), 40);
}

TEST_F(Strategiekarte, MapJpgIstEinVierundzwanzigBitBild) {
    // map.jpg already exists with unrelated bytes, to show that the load overwrites it rather than
    // keeping it.
    QFile alt("map.jpg");
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("alter Inhalt");
    alt.close();
    haupt& h = laden();
    QFile f("map.jpg");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray kopf = f.read(54);
    // The file holds an uncompressed bitmap: the "BM" signature, and 24 in the bits-per-pixel
    // field at byte 28.
    EXPECT_TRUE(kopf.startsWith("BM"));
    EXPECT_EQ(quint8(kopf[28]), 24);
    // A 54-byte header plus 3 bytes per pixel. A row of 3120 * 3 = 9360 bytes is already a
    // multiple of 4, so no row padding is added.
    EXPECT_EQ(f.size(), 54 + 3120 * 3 * 1950);
    f.close();
    QImage geladen("map.jpg");
    EXPECT_EQ(geladen.convertToFormat(QImage::Format_RGB32), h.Picture2->bild());
}

TEST_F(Strategiekarte, OhneSchreibbaresVerzeichnisGehtEsWeiter) {
    QTemporaryDir gesperrt;
    QDir(gesperrt.path()).mkdir("map.jpg"); // a folder in the file's place
    QTemporaryDir ohneRecht;
    QFile::setPermissions(ohneRecht.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Three places where map.jpg cannot be written: a folder standing in the file's place, /proc,
    // and a folder without write permission. The last is used only where the process really cannot
    // write it, since a privileged user still can.
    std::vector<QString> orte{gesperrt.path(), "/proc"};
    if (!QFileInfo(ohneRecht.path()).isWritable()) orte.push_back(ohneRecht.path());
    for (const QString& ort : orte) {
        SCOPED_TRACE(ort.toStdString());
        // TearDown and SetUp give each place a fresh fixture and map.
        TearDown();
        SetUp();
        QDir::setCurrent(ort);
        haupt& h = laden();
        EXPECT_FALSE(h.kopieUeberDatei());
        // Without the file, Picture1 still gets the world straight from Picture2, and no message
        // reaches the player.
        EXPECT_EQ(h.Picture1->bild(), h.Picture2->bild());
        EXPECT_TRUE(meldungen.empty());
        EXPECT_TRUE(h.isVisible());
        EXPECT_EQ(h.ansicht(), anfangsansicht(m));
    }
    // Gives the owner back the write permission taken away above, before QTemporaryDir cleans up.
    QFile::setPermissions(ohneRecht.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(Strategiekarte, ZeigerAmRandScrolltMitDemTimer) {
    haupt& h = laden();
    const Ansicht start = h.ansicht();
    // Left band, on whichever picture lies under window column 20.
    Bildflaeche* unter = h.Picture2->x() <= 20 ? h.Picture2 : h.Picture1;
    bewegen(unter, inBild(unter, 20, 200));
    EXPECT_TRUE(h.Timer1->isActive());
    EXPECT_EQ(flagge(m.scrollrichtung, Richtung::links), wahr);
    EXPECT_EQ(flagge(m.scrollrichtung, Richtung::hoch), falsch);
    h.Timer1_Timer();
    // One tick moves the view 45 twips, which is 3 pixels, matching the position checked next.
    EXPECT_EQ(h.ansicht().Picture1.Left, start.Picture1.Left + 45);
    EXPECT_EQ(h.Picture1->x(), (start.Picture1.Left + 45) / 15);
    // Real ticks run while the pointer rests.
    EXPECT_TRUE(QTest::qWaitFor([&] { return h.ansicht().Shape1.Left < start.Shape1.Left - 3; }));
    // The two copies stay exactly one world apart: 3120 pixels * 15 = 46800 twips.
    EXPECT_EQ(h.ansicht().Picture2.Left - h.ansicht().Picture1.Left, 46800);

    // Onto a button: the scrolling goes on; onto the form's background: it stops.
    bewegen(h.Command4, QPoint(5, 5));
    EXPECT_TRUE(h.Timer1->isActive());
    bewegen(h.Label2, QPoint(5, 5));
    EXPECT_TRUE(h.Timer1->isActive());
    bewegen(&h, QPoint(700, 560));
    EXPECT_FALSE(h.Timer1->isActive());
    EXPECT_EQ(flagge(m.scrollrichtung, Richtung::links), wahr); // the flags stay

    // The middle of the window: nothing scrolls.
    bewegen(unter, inBild(unter, 320, 200));
    EXPECT_FALSE(h.Timer1->isActive());
    EXPECT_EQ(flagge(m.scrollrichtung, Richtung::links), falsch);
}

TEST_F(Strategiekarte, EckeUndRechterRand) {
    haupt& h = laden();
    // Places the view so that the lower right edge bands can be tested.
    h.Picture3_MouseDown(1500, 900);
    const Ansicht start = h.ansicht();
    bewegen(h.Picture2, inBild(h.Picture2, 635, 395));
    EXPECT_EQ(flagge(m.scrollrichtung, Richtung::rechts), wahr);
    EXPECT_EQ(flagge(m.scrollrichtung, Richtung::runter), wahr);
    h.Timer1_Timer();
    EXPECT_EQ(h.ansicht().Picture2.Left, start.Picture2.Left - 45);
    EXPECT_EQ(h.ansicht().Picture1.Top, start.Picture1.Top - 45);
    // The map moves 45 twips per tick while the minimap frame moves 3, so the minimap is drawn at
    // one fifteenth of the map.
    EXPECT_EQ(h.ansicht().Shape1, (Lage{start.Shape1.Left + 3, start.Shape1.Top + 3}));
}

TEST_F(Strategiekarte, MinimapKlickSetztDenAusschnitt) {
    haupt& h = laden();
    // Pixel 5 of the image, 7 with the border: X = 75 twips, the frame crosses the left edge.
    QTest::mouseClick(h.Picture3, Qt::RightButton, Qt::ShiftModifier, QPoint(7, 2 + 60));
    // The frame is centred on the click, at half its 630 by 390 size.
    EXPECT_EQ(h.ansicht().Shape1, (Lage{75 - 315, 900 - 195}));
    EXPECT_EQ(h.Picture1->x(), -15 * (75 - 315 + 3135) / 15);
    // Picture2 sits one world width to the right of Picture1: -2895 + 3120 = 225 pixels.
    EXPECT_EQ(h.Picture2->x(), h.Picture1->x() + 3120);
    EXPECT_GT(h.Picture2->x(), 0); // the world's west start, the east end left of it
    EXPECT_EQ(h.Shape2[1]->x(), 2 + twips(75 - 315 + 3135));
    // Y = 1875: the frame at the bottom, scrolling down does nothing.
    QTest::mouseClick(h.Picture3, Qt::LeftButton, {}, QPoint(2 + 100, 2 + 125));
    // The frame is kept within the world's height: 1560 = 1950 - 390, not 1875 - 195 = 1680.
    EXPECT_EQ(h.ansicht().Shape1.Top, 1560);
    // The map top follows the frame at 15 to 1: 1560 * 15 = 23400.
    EXPECT_EQ(h.ansicht().Picture1.Top, -23400);
    m.scrollrichtung.fuellen(falsch);
    flagge(m.scrollrichtung, Richtung::runter) = wahr;
    const Ansicht unten = h.ansicht();
    // With the frame already at the bottom, a tick scrolling down changes nothing.
    h.Timer1_Timer();
    EXPECT_EQ(h.ansicht(), unten);
}

TEST_F(Strategiekarte, ZiehenZeigtNurEinenUmriss) {
    haupt& h = laden();
    const Ansicht vorher = h.ansicht();
    const QPoint p = inBild(h.Picture2, 320, 200);
    QTest::mousePress(h.Picture2, Qt::LeftButton, {}, p);
    EXPECT_TRUE(h.Picture2->zieht());
    bewegen(h.Picture2, p + QPoint(-300, 150), Qt::LeftButton);
    EXPECT_EQ(h.Picture2->umriss().topLeft(), h.Picture2->mapTo(&h, QPoint()) + QPoint(-300, 150));
    // A drag holds a button down, so it does not count as resting at the edge.
    EXPECT_FALSE(h.Timer1->isActive()); // a drag is no pointer rest at the edge
    QTest::mouseRelease(h.Picture2, Qt::LeftButton, {}, p + QPoint(-300, 150));
    EXPECT_FALSE(h.Picture2->zieht());
    EXPECT_TRUE(h.Picture2->umriss().isNull());
    EXPECT_FALSE(h.findChild<QWidget*>("Ziehumriss")->isVisible());
    // Releasing the drag removes the outline and leaves the view unchanged.
    EXPECT_EQ(h.ansicht(), vorher);
}

TEST_F(Strategiekarte, Befehlsleiste) {
    haupt& h = laden();
    struct Knopf {
        QPushButton* k;
        const char* text;
        bool aktiv;
    };
    const Knopf knoepfe[] = {
        {h.Command12, "Karte", false},        {h.Command1, "Diplomatie", true},
        {h.Command2, "Handel", true},         {h.Command3, "Wissenschaft", true},
        {h.Command4, "Staat", true},          {h.Command5, "Militär", true},
        {h.Command6, "Neuigkeiten", true},    {h.Command7, "Optionen", true},
        {h.Command8, "Zug beenden", true},    {h.Command9, "Nächstes Feld", true},
        {h.Command10, "Nächste Stadt", true}, {h.Command11, "Feldoptionen", true},
    };
    for (const Knopf& k : knoepfe) {
        EXPECT_EQ(k.k->text(), QString::fromUtf8(k.text));
        EXPECT_EQ(k.k->isEnabled(), k.aktiv);
    }
    EXPECT_EQ(h.Command8->geometry(), (Twips{10680, 5520, 1125, 540}.pixel()));

    // These buttons have no action. The map stays up and no menu screen is created.
    for (QPushButton* ohne :
         {h.Command12, h.Command4, h.Command5, h.Command6, h.Command9, h.Command10, h.Command11})
        QTest::mouseClick(ohne, Qt::LeftButton);
    EXPECT_TRUE(h.isVisible());
    EXPECT_FALSE(b->vorhanden<faf>() || b->vorhanden<fag>() || b->vorhanden<fah>());

    QTest::mouseClick(h.Command8, Qt::LeftButton);
    EXPECT_TRUE(sichtbar<fzz>());
    EXPECT_TRUE(h.isVisible());
    // The other screens open once the turn is over; while it runs see the turn dialog's tests.
    QTest::mouseClick(schirm<fzz>().Command1, Qt::LeftButton);
    EXPECT_FALSE(b->vorhanden<fzz>());
    EXPECT_TRUE(h.isVisible());

    QTest::mouseClick(h.Command1, Qt::LeftButton);
    EXPECT_TRUE(sichtbar<faf>());
    EXPECT_TRUE(verschwunden(h));
    // A click that reaches the map after it was hidden opens nothing.
    QTest::mouseClick(h.Command2, Qt::LeftButton); // late click on the hidden map
    EXPECT_FALSE(b->vorhanden<fag>());
    b->zeigen<haupt>();
    QTest::mouseClick(h.Command2, Qt::LeftButton);
    EXPECT_TRUE(sichtbar<fag>());
    b->zeigen<haupt>();
    QTest::mouseClick(h.Command3, Qt::LeftButton);
    EXPECT_TRUE(sichtbar<fah>());
    EXPECT_TRUE(verschwunden(h));
    // Opening the menu screens from the map leaves player 1 current.
    EXPECT_EQ(m.aktspieler, 1);

    EXPECT_EQ(beendet, 0);
    b->zeigen<haupt>();
    // Optionen ends the program, with no message to the player.
    QTest::mouseClick(h.Command7, Qt::LeftButton);
    EXPECT_EQ(beendet, 1);
    EXPECT_TRUE(meldungen.empty());
}

} // namespace
