// The diplomacy screen: load, tabs, clicks on map and panel, missing pictures, navigation.
#include "fixtures/feinschirm.h"
#include "fixtures/spielumgebung.h"
#include "fixtures/zellenpunkt.h"
#include "fixtures/zweistaaten.h"
#include "menus/diplomatie.h"
#include "menus/faf.h"
#include "menus/fag.h"
#include "menus/fah.h"
#include "menus/politischekarte.h"
#include "platform/bildflaeche.h"
#include "strategy/haupt.h"
#include "turn/fzz.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <sys/stat.h>

using namespace tessaron;

namespace {

constexpr int eigen = 7, nachbar = 40;

struct Diplomatieschirm : Spielumgebung {
    faf* f = nullptr;
    void SetUp() override {
        Spielumgebung::SetUp();
        zweiStaaten(m, eigen, nachbar);
        m.kriegsstatus(eigen, nachbar) = wahr;
        m.waffenstillstandsstatus(eigen, nachbar) = wahr;
        m.waffenstillstandszuege(eigen, nachbar) = 7;
        m.handelswert(eigen, nachbar) = 26;
        m.friedensstatus(eigen, eigen) = wahr;
        m.allianzstatus(eigen, eigen) = wahr;
        m.aktspieler = 3; // the load step sets it back to 1
        f = &b->zeigen<faf>();
    }
    // The middle of cell (i, j) on the political map.
    static QPoint zelle(int i, int j) { return fixtur::zellenmitte(politmass, {i, j}); }
    void reiter(int x) { QTest::mouseClick(f->Picture3, Qt::LeftButton, {}, QPoint(x, 12)); }
    void karte(QPoint p) { QTest::mouseClick(f->Picture1, Qt::LeftButton, {}, p); }
    void option(int x, int y) { QTest::mouseClick(f->Picture2, Qt::LeftButton, {}, QPoint(x, y)); }
    QRgb kartenpunkt(int i, int j) { return f->Picture1->bild().pixel(zelle(i, j)); }
};

bool einfarbig(const QImage& bild, QColor farbe) {
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) != farbe.rgb()) return false;
    return true;
}

TEST_F(Diplomatieschirm, LadenUndAussehen) {
    EXPECT_EQ(m.aktspieler, 1);
    EXPECT_EQ(m.kartenmodus, 3);
    EXPECT_EQ(f->windowTitle(),
              QString::fromUtf8("Tessaron - Strategischer Zug - Menü Diplomatie"));
    EXPECT_EQ(f->size(), QSize(800, 600));
    EXPECT_EQ(f->Label1->text(), "Mustermann, Herrscher von Musterland im Zug  0");
    EXPECT_EQ(f->Picture1->geometry(), QRect(10, 40, 624, 390));
    EXPECT_EQ(f->Picture3->geometry(), QRect(10, 455, 624, 25));
    EXPECT_EQ(f->Picture2->geometry(), QRect(10, 480, 624, 110));
    EXPECT_EQ(f->Label2->geometry(), QRect(0, 0, 624, 110));
    EXPECT_EQ(f->Label13->text(), QString::fromUtf8("Diplomatische Verträge mit"));
    EXPECT_TRUE(f->Label13->font().italic());
    EXPECT_TRUE(f->Label3->text().isEmpty());
    EXPECT_EQ(f->Label4->text(), "Label4");
    EXPECT_TRUE(f->Label2->isVisible());
    EXPECT_FALSE(f->Command1->isEnabled());
    EXPECT_EQ(f->Command8->text(), "Zug beenden");
    EXPECT_EQ(f->Command9->geometry(), QRect(712, 48, 75, 36));
    EXPECT_EQ(f->Command8->geometry(), QRect(712, 368, 75, 36));
    // information colours, the sea left as it is
    EXPECT_EQ(kartenpunkt(15, 15),
              qRgb(16 * m.laenderfarben(eigen, 1), 16 * m.laenderfarben(eigen, 2),
                   16 * m.laenderfarben(eigen, 3)));
    EXPECT_EQ(kartenpunkt(60, 40), meerfarbe);
    // the built-in pictures of the political tab
    EXPECT_EQ(rgb(f->Picture3->bild()), rgb(QImage(":/bilder/reiter_politik.bmp")));
    EXPECT_EQ(rgb(f->Picture2->bild()),
              rgb(QImage(":/bilder/panel_politik.bmp").copy(0, 0, 624, 110)));
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(Diplomatieschirm, Reiter) {
    const struct {
        int x, modus;
        const char* panel; // nullptr: cleared
        const char* streifen;
        QRgb farbe; // of the neighbour's cells
    } faelle[] = {
        {208, 2, "TesGraf/vertragfneu.bmp", "TesGraf/politisches Abkommen.bmp",
         qRgb(180, 180, 180)},
        {209, 1, "TesGraf/handelfa.bmp", "TesGraf/Handelsverträge.bmp", qRgb(240, 120, 0)},
        {416, 1, "TesGraf/handelfa.bmp", "TesGraf/Handelsverträge.bmp", qRgb(240, 120, 0)},
        {417, 3, nullptr, "TesGraf/Informationen.bmp", qRgb(16 * 2, 16 * 8, 16 * 0)},
        {0, 2, "TesGraf/vertragfneu.bmp", "TesGraf/politisches Abkommen.bmp", qRgb(180, 180, 180)},
        {623, 3, nullptr, "TesGraf/Informationen.bmp", qRgb(16 * 2, 16 * 8, 16 * 0)},
    };
    m.laenderfarben(nachbar, 1) = 2;
    m.laenderfarben(nachbar, 2) = 8;
    m.laenderfarben(nachbar, 3) = 0;
    for (const auto& fall : faelle) {
        reiter(fall.x);
        EXPECT_EQ(m.kartenmodus, fall.modus) << fall.x;
        EXPECT_EQ(kartenpunkt(35, 15), fall.farbe) << fall.x;
        const QImage streifen(QString::fromUtf8(fall.streifen));
        ASSERT_FALSE(streifen.isNull()) << fall.streifen;
        EXPECT_EQ(rgb(f->Picture3->bild()), rgb(streifen)) << fall.x;
        if (fall.panel) {
            const QImage panel(QString::fromUtf8(fall.panel));
            ASSERT_FALSE(panel.isNull()) << fall.panel;
            EXPECT_EQ(rgb(f->Picture2->bild()), rgb(panel)) << fall.x;
        } else {
            EXPECT_TRUE(einfarbig(f->Picture2->bild(), QColor(128, 128, 0))) << fall.x;
        }
        EXPECT_EQ(f->Label2->isVisible(), fall.panel == nullptr) << fall.x;
    }
}

TEST_F(Diplomatieschirm, KartenklickAufDemInformationsreiter) {
    karte(zelle(35, 15));
    EXPECT_EQ(f->Label3->text(), m.laendernamen(nachbar));
    EXPECT_EQ(f->Label2->text(), QString::fromUtf8("momentaner diplomatischer Status: Krieg\r\n"
                                                   "Waffenstillstandsabkommen, noch 7 Züge\r\n"));
    // the own state, toward itself
    karte(zelle(12, 12));
    EXPECT_EQ(f->Label3->text(), "Musterland");
    EXPECT_EQ(
        f->Label2->text(),
        QString::fromUtf8("momentaner diplomatischer Status: Frieden\r\nmilitärische Stärke: "));
    // water, the gap left of an even row and beside the map change nothing
    for (QPoint p : {zelle(60, 40), QPoint(1, 8), QPoint(-1, 5), QPoint(700, 100)}) {
        karte(p);
        EXPECT_EQ(f->Label3->text(), "Musterland");
    }
}

TEST_F(Diplomatieschirm, KartenklickAufAnderenReiternNurDerName) {
    karte(zelle(12, 12));
    const QString text = f->Label2->text();
    for (int x : {100, 300}) {
        reiter(x);
        karte(zelle(35, 15));
        EXPECT_EQ(f->Label3->text(), m.laendernamen(nachbar));
        EXPECT_EQ(f->Label2->text(), text);
        EXPECT_TRUE(f->Label2->isHidden());
        karte(zelle(12, 12));
    }
}

TEST_F(Diplomatieschirm, Optionen) {
    option(185, 30); // information mode: the built-in panel only shows
    EXPECT_EQ(f->Label4->text(), "Label4");
    reiter(300);
    option(184, 30);
    EXPECT_EQ(f->Label4->text(), "Label4");
    option(185, 30);
    EXPECT_EQ(f->Label4->text(), "Kolonieboykott");
    option(300, 70);
    EXPECT_EQ(f->Label4->text(), "500$");
    option(50, 50); // the legend
    EXPECT_EQ(f->Label4->text(), "500$");
    reiter(100);
    option(130, 60);
    EXPECT_EQ(f->Label4->text(), "Allianz");
    option(130, 55);
    EXPECT_EQ(f->Label4->text(), "Allianz");
    option(500, 20);
    EXPECT_EQ(f->Label4->text(), "Pakt");
    reiter(500);
    option(500, 20);
    EXPECT_EQ(f->Label4->text(), "Pakt");
}

// Every option of both panels, its name and its rectangle (bounds exclusive) written out here:
// a point just inside each corner and the middle name it, points on its border name nothing.
TEST_F(Diplomatieschirm, JedeOptionBeiIhremNamen) {
    const struct {
        int reiterX, links, oben, rechts, unten;
        const char* name;
    } felder[] = {
        {300, 110, 10, 184, 48, "Boykott"},
        {300, 184, 10, 265, 48, "Kolonieboykott"},
        {300, 265, 10, 350, 48, "10% Subvention"},
        {300, 350, 10, 432, 48, "25% Subvention"},
        {300, 432, 10, 516, 48, "50% Subvention"},
        {300, 516, 10, 598, 48, "100% Subvention"},
        {300, 110, 61, 184, 99, "100$"},
        {300, 184, 61, 265, 99, "250$"},
        {300, 265, 61, 350, 99, "500$"},
        {300, 350, 61, 432, 99, "1000$"},
        {300, 432, 61, 516, 99, "2000$"},
        {300, 516, 61, 598, 99, "5000$"},
        {100, 120, 10, 243, 55, "Kriegserklärung"},
        {100, 243, 10, 366, 55, "Waffenstillstand"},
        {100, 366, 10, 489, 55, "Friedensangebot"},
        {100, 489, 10, 612, 55, "Pakt"},
        {100, 120, 55, 243, 98, "Allianz"},
        {100, 243, 55, 366, 98, "Beitritt"},
        {100, 366, 55, 489, 98, "Botschaft"},
        {100, 489, 55, 612, 98, "Wegerecht"},
    };
    for (const auto& o : felder) {
        SCOPED_TRACE(o.name);
        reiter(o.reiterX);
        const int mx = (o.links + o.rechts) / 2, my = (o.oben + o.unten) / 2;
        const QPoint innen[] = {{o.links + 1, o.oben + 1},
                                {o.rechts - 1, o.oben + 1},
                                {o.links + 1, o.unten - 1},
                                {o.rechts - 1, o.unten - 1},
                                {mx, my}};
        for (const QPoint p : innen) {
            f->Label4->setText("-");
            option(p.x(), p.y());
            EXPECT_EQ(f->Label4->text().toStdString(), o.name) << p.x() << "," << p.y();
        }
        const QPoint rand[] = {{o.links, my}, {o.rechts, my}, {mx, o.oben}, {mx, o.unten}};
        for (const QPoint p : rand) {
            f->Label4->setText("-");
            option(p.x(), p.y());
            EXPECT_EQ(f->Label4->text().toStdString(), "-") << p.x() << "," << p.y();
        }
    }
}

// Without the picture files, or with a damaged one, the tabs still switch and the boxes show
// plainly empty; nothing is reported.
TEST_F(Diplomatieschirm, FehlendeOderKaputteBilddatei) {
    const QString vorher = QDir::currentPath();
    QTemporaryDir leer;
    ASSERT_TRUE(leer.isValid());
    ASSERT_TRUE(QDir(leer.path()).mkdir("TesGraf"));
    QFile kaputt(leer.path() + "/TesGraf/handelfa.bmp");
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
    kaputt.write("BM kein Bild");
    kaputt.close();
    QDir::setCurrent(leer.path());
    for (int x : {100, 300, 500}) {
        reiter(x);
        EXPECT_EQ(m.kartenmodus, reiterUnterPunkt(x).kartenmodus);
        EXPECT_TRUE(einfarbig(f->Picture2->bild(), QColor(128, 128, 0))) << x;
        EXPECT_TRUE(einfarbig(f->Picture3->bild(), Qt::black)) << x;
        EXPECT_EQ(f->Label2->isVisible(), x == 500);
    }
    reiter(300);
    option(185, 30); // the options answer without their picture
    EXPECT_EQ(f->Label4->text(), "Kolonieboykott");
    QDir::setCurrent(vorher);
    EXPECT_TRUE(meldungen.empty());
    EXPECT_TRUE(f->isVisible());
}

// Each picture file cut short, and a pipe or a folder in its place, counts as missing: the box
// that would show it is plainly its back colour, the other box of the tab shows its picture,
// and nothing waits for a writer that never comes.
TEST_F(Diplomatieschirm, AbgeschnitteneBilddateiUndPipe) {
    const QString vorher = QDir::currentPath();
    const QString quelle = QStringLiteral(TESSARON_SPIELORDNER "/");
    enum Art { abgeschnitten, pipe, ordner };
    for (int x : {100, 300, 500})
        for (bool panel : {true, false})
            for (Art art : {abgeschnitten, pipe, ordner}) {
                const Reiter r = reiterUnterPunkt(x);
                const QString name = panel ? r.panelbild : r.streifenbild;
                if (name.isEmpty()) continue;
                QTemporaryDir spiel;
                ASSERT_TRUE(QDir(spiel.path()).mkdir("TesGraf"));
                for (const QString& n : {r.panelbild, r.streifenbild})
                    if (!n.isEmpty()) QFile::copy(quelle + n, spiel.filePath(n));
                const QString ziel = spiel.filePath(name);
                ASSERT_TRUE(QFile::remove(ziel));
                if (art == abgeschnitten) {
                    QFile ganz(quelle + name), teil(ziel);
                    ASSERT_TRUE(ganz.open(QIODevice::ReadOnly) && teil.open(QIODevice::WriteOnly));
                    teil.write(ganz.read(ganz.size() / 2));
                } else if (art == pipe) {
                    ASSERT_EQ(::mkfifo(QFile::encodeName(ziel).constData(), 0600), 0);
                } else {
                    ASSERT_TRUE(QDir().mkdir(ziel));
                }
                QDir::setCurrent(spiel.path());
                reiter(x);
                QDir::setCurrent(vorher);
                const std::string fall = name.toStdString() + " " + std::to_string(art);
                Bildflaeche* leer = panel ? f->Picture2 : f->Picture3;
                Bildflaeche* voll = panel ? f->Picture3 : f->Picture2;
                EXPECT_TRUE(einfarbig(leer->bild(), panel ? QColor(128, 128, 0) : Qt::black))
                    << fall;
                if (!(panel ? r.streifenbild : r.panelbild).isEmpty()) {
                    EXPECT_FALSE(einfarbig(voll->bild(), panel ? Qt::black : QColor(128, 128, 0)))
                        << fall;
                }
            }
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(Diplomatieschirm, Navigation) {
    const struct {
        QPushButton* faf::*knopf;
        std::function<bool(Diplomatieschirm&)> ziel;
    } faelle[] = {
        {&faf::Command2, [](Diplomatieschirm& t) { return t.sichtbar<fag>(); }},
        {&faf::Command3, [](Diplomatieschirm& t) { return t.sichtbar<fah>(); }},
        {&faf::Command9, [](Diplomatieschirm& t) { return t.sichtbar<haupt>(); }},
    };
    for (const auto& fall : faelle) {
        f->anzeigen();
        QTest::mouseClick(f->*fall.knopf, Qt::LeftButton);
        EXPECT_TRUE(fall.ziel(*this));
        EXPECT_FALSE(f->isVisible());
    }
}

TEST_F(Diplomatieschirm, ZugBeenden) {
    QTest::mouseClick(f->Command8, Qt::LeftButton);
    EXPECT_TRUE(sichtbar<fzz>());
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(m.aktspieler, 2);
}

// Shown again, the screen keeps its tab, map, names and texts; its load step does not rerun.
TEST_F(Diplomatieschirm, ZurueckWieVerlassen) {
    reiter(300);
    karte(zelle(35, 15));
    option(185, 30);
    const QImage bild = f->Picture1->bild();
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    m.aktspieler = 1;
    m.handelswert(eigen, nachbar) = 600;
    f->anzeigen();
    EXPECT_EQ(m.kartenmodus, 1);
    EXPECT_TRUE(f->Picture1->bild() == bild);
    EXPECT_EQ(f->Label3->text(), m.laendernamen(nachbar));
    EXPECT_EQ(f->Label4->text(), "Kolonieboykott");
    EXPECT_TRUE(f->Label2->isHidden());
}

} // namespace
