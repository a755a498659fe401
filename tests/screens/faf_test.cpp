// The diplomacy screen: load, tabs, clicks on map and panel, missing pictures, navigation, and
// the same by keys with what a screen reader hears.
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

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <iterator>
#include <set>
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
        EXPECT_TRUE(verschwunden(*f));
    }
}

TEST_F(Diplomatieschirm, ZugBeenden) {
    QTest::mouseClick(f->Command8, Qt::LeftButton);
    EXPECT_TRUE(sichtbar<fzz>());
    EXPECT_TRUE(verschwunden(*f));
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

// What a screen reader is told takes the focus, as it is at that moment.
struct Gehoert {
    QAccessible::Role rolle;
    QString name;
    bool fokussiert, gewaehlt;
};
std::vector<Gehoert>* gehoert = nullptr;
void mitschreiben(QAccessibleEvent& e) {
    if (!gehoert || e.type() != QAccessible::Focus) return;
    QAccessibleInterface* z = e.accessibleInterface();
    gehoert->push_back(
        {z->role(), z->text(QAccessible::Name), z->state().focused != 0, z->state().selected != 0});
}

// The screen by keys alone: Tab brings the focus to a control, keys act there.
struct Diplomatietasten : Diplomatieschirm {
    std::vector<Gehoert> gesagt;
    void SetUp() override {
        Diplomatieschirm::SetUp();
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
        gehoert = &gesagt;
        b->zugangszeuge = mitschreiben;
    }
    void TearDown() override {
        b->zugangszeuge = nullptr;
        gehoert = nullptr;
        Diplomatieschirm::TearDown();
    }
    void auf(QWidget* ziel) {
        for (int i = 0; i < 20 && QApplication::focusWidget() != ziel; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), ziel);
    }
    void taste(Qt::Key k, Qt::KeyboardModifiers mod = {}) {
        QTest::keyClick(QApplication::focusWidget(), k, mod);
    }
    // All a tab change shows.
    struct Stand {
        int modus;
        QImage karte, panel, streifen;
        bool information;
        bool operator==(const Stand&) const = default;
    };
    Stand stand() {
        return {m.kartenmodus, f->Picture1->bild(), f->Picture2->bild(), f->Picture3->bild(),
                f->Label2->isVisible()};
    }
    QAccessibleInterface* zugang(QObject* o) { return QAccessible::queryAccessibleInterface(o); }
};

// The strip is a tab list of the three tabs by name, the one of the map's mode selected.
TEST_F(Diplomatietasten, ReiterleisteIstEineReiterliste) {
    QAccessibleInterface* leiste = zugang(f->Picture3);
    ASSERT_EQ(leiste->role(), QAccessible::PageTabList);
    ASSERT_EQ(leiste->childCount(), 3);
    const char* namen[] = {"Politische Abkommen", "Handelsverträge", "Informationen"};
    const struct {
        int x, gewaehlt;
    } faelle[] = {{-1, 2}, {100, 0}, {300, 1}, {500, 2}}; // -1: as loaded, the information tab
    for (const auto& fall : faelle) {
        if (fall.x >= 0) reiter(fall.x);
        for (int i = 0; i < 3; ++i) {
            QAccessibleInterface* r = leiste->child(i);
            ASSERT_TRUE(r);
            EXPECT_EQ(r->role(), QAccessible::PageTab);
            EXPECT_EQ(r->text(QAccessible::Name), QString::fromUtf8(namen[i]));
            EXPECT_EQ(r->parent()->object(), f->Picture3);
            EXPECT_EQ(leiste->indexOfChild(r), i);
            EXPECT_EQ(r->state().selected != 0, i == fall.gewaehlt) << fall.x << " " << i;
            EXPECT_FALSE(r->state().focused);
        }
    }
}

// Left and Right on the strip, and Ctrl+Tab and Ctrl+Shift+Tab anywhere, switch exactly as a
// click on the middle of the tab they lead to; the strip's ends stop Left and Right, Ctrl+Tab
// goes round. Each switch is told as the new tab taking the focus, while the strip has it.
TEST_F(Diplomatietasten, TastenWechselnWieEinKlickAufDieMitte) {
    const struct {
        Qt::Key taste;
        Qt::KeyboardModifiers mod;
        int reiter; // afterwards, 0 political, 1 trade, 2 information
    } faelle[] = {
        {Qt::Key_Left, {}, 1},
        {Qt::Key_Left, {}, 0},
        {Qt::Key_Left, {}, 0},
        {Qt::Key_Right, {}, 1},
        {Qt::Key_Right, {}, 2},
        {Qt::Key_Right, {}, 2},
        {Qt::Key_Tab, Qt::ControlModifier, 0},
        {Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, 2},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 1},
    };
    const char* namen[] = {"Politische Abkommen", "Handelsverträge", "Informationen"};
    for (QWidget* wo : {static_cast<QWidget*>(f->Picture3), static_cast<QWidget*>(f->Command9),
                        static_cast<QWidget*>(f->Picture1)}) {
        reiter(500);
        auf(wo);
        for (const auto& fall : faelle) {
            const bool strg = fall.mod & Qt::ControlModifier;
            if (!strg && wo != f->Picture3) continue; // arrows belong to the strip
            const int vorher = reiterZumModus(m.kartenmodus);
            gesagt.clear();
            taste(fall.taste, fall.mod);
            SCOPED_TRACE(wo->objectName().toStdString() + " " + std::to_string(fall.taste));
            EXPECT_EQ(reiterZumModus(m.kartenmodus), fall.reiter);
            EXPECT_EQ(QApplication::focusWidget(), wo);
            const Stand nachTaste = stand();
            reiter(reitermitte(fall.reiter));
            EXPECT_TRUE(nachTaste == stand());
            // The strip's own name carries the chosen tab: read as Tab reaches the strip, and
            // as a change of the focused strip's name.
            EXPECT_EQ(f->Picture3->accessibleName(),
                      QStringLiteral("Reiter: ") + QString::fromUtf8(namen[fall.reiter]));
            const auto fokus = std::ranges::count_if(
                gesagt, [](const Gehoert& g) { return g.rolle == QAccessible::PageTab; });
            if (wo != f->Picture3 || vorher == fall.reiter) {
                EXPECT_EQ(fokus, 0);
                continue;
            }
            ASSERT_EQ(fokus, 1);
            const Gehoert& g = *std::ranges::find_if(
                gesagt, [](const Gehoert& g) { return g.rolle == QAccessible::PageTab; });
            EXPECT_EQ(g.name, QString::fromUtf8(namen[fall.reiter]));
            EXPECT_TRUE(g.fokussiert && g.gewaehlt);
        }
    }
}

// On either panel the arrows go from option to option by where they lie, Return or Space
// choose the marked one as a click on it would, and each is told by its name as it takes the
// focus; a choice is told as the option taking the focus anew with the chosen line's text. The
// information tab has no options, and Tab passes its panel by.
TEST_F(Diplomatietasten, OptionenMitPfeilenUndEnter) {
    const struct {
        int reiterX;
        Qt::Key taste;
        const char* markiert; // afterwards
        const char* label4;
    } faelle[] = {
        {300, Qt::Key_Right, "Kolonieboykott", "Label4"},
        {300, Qt::Key_Down, "250$", "Label4"},
        {300, Qt::Key_Space, "250$", "250$"},
        {300, Qt::Key_Down, "250$", "250$"}, // the lowest row
        {300, Qt::Key_Right, "500$", "250$"},
        {300, Qt::Key_Up, "10% Subvention", "250$"},
        {300, Qt::Key_Return, "10% Subvention", "10% Subvention"},
        {300, Qt::Key_End, "10% Subvention", "10% Subvention"},   // not a key of the panel
        {100, Qt::Key_Left, "Kriegserklärung", "10% Subvention"}, // a new panel starts left
        {100, Qt::Key_Down, "Allianz", "10% Subvention"},
        {100, Qt::Key_Right, "Beitritt", "10% Subvention"},
        {100, Qt::Key_Right, "Botschaft", "10% Subvention"},
        {100, Qt::Key_Right, "Wegerecht", "10% Subvention"},
        {100, Qt::Key_Right, "Wegerecht", "10% Subvention"},
        {100, Qt::Key_Enter, "Wegerecht", "Wegerecht"},
    };
    int gezeigt = 0;
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.markiert);
        if (fall.reiterX != gezeigt) {
            reiter(fall.reiterX);
            gezeigt = fall.reiterX;
            auf(f->Picture2);
        }
        const auto felder = optionen(m.kartenmodus);
        const QString vorher = felder[f->optionsmarke()].name;
        gesagt.clear();
        taste(fall.taste, fall.taste == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_EQ(felder[f->optionsmarke()].name.toStdString(), fall.markiert);
        EXPECT_EQ(f->Label4->text().toStdString(), fall.label4);
        // a step is told as the option taking the focus, by its name; staying tells nothing
        const bool druck = fall.taste == Qt::Key_Space || fall.taste == Qt::Key_Return ||
                           fall.taste == Qt::Key_Enter;
        if (druck) {
            ASSERT_EQ(gesagt.size(), 1u);
            EXPECT_EQ(gesagt[0].name,
                      QString::fromUtf8("Gewählte Option: ") + QString::fromUtf8(fall.label4));
            EXPECT_TRUE(gesagt[0].fokussiert);
        } else if (vorher == QString::fromUtf8(fall.markiert)) {
            EXPECT_TRUE(gesagt.empty());
        } else {
            ASSERT_EQ(gesagt.size(), 1u);
            EXPECT_EQ(gesagt[0].name.toStdString(), fall.markiert);
            EXPECT_TRUE(gesagt[0].fokussiert);
        }
    }
    QAccessibleInterface* panel = zugang(f->Picture2);
    ASSERT_TRUE(panel->focusChild());
    EXPECT_EQ(panel->focusChild()->text(QAccessible::Name),
              QString::fromUtf8("Gewählte Option: Wegerecht"));

    reiter(500); // information: the panel gives the focus up and is passed by
    EXPECT_NE(QApplication::focusWidget(), f->Picture2);
    for (int i = 0; i < 15; ++i) {
        taste(Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), f->Picture2);
    }
    EXPECT_EQ(f->Label4->text(), "Wegerecht");
}

// Each option's rectangle and name as the keys reach it: every option of both panels is
// reached by the arrows, and Space on it names it exactly as a click in its middle.
TEST_F(Diplomatietasten, JedeOptionPerTasteErreichbar) {
    for (int x : {100, 300}) {
        reiter(x);
        auf(f->Picture2);
        std::set<QString> erreicht;
        for (int zeile = 0; zeile < 2; ++zeile) {
            for (int i = 0; i < 8; ++i) taste(Qt::Key_Left);
            for (int i = 0; i < 8; ++i) {
                taste(Qt::Key_Space);
                erreicht.insert(f->Label4->text());
                taste(Qt::Key_Right);
            }
            taste(zeile == 0 ? Qt::Key_Down : Qt::Key_Up);
        }
        std::set<QString> alle;
        for (const Option& o : optionen(m.kartenmodus)) alle.insert(o.name);
        EXPECT_EQ(erreicht, alle) << x;
    }
}

// The map's marker: Tab reaches it, the arrows move it (Shift ten cells), Return or Space
// click its cell; what is heard is the state's name, and on the information tab the text the
// click shows. The map's pixels never change.
TEST_F(Diplomatietasten, KartenmarkeSagtLandUndBeziehung) {
    auf(f->Picture1);
    const QImage karte = f->Picture1->bild();
    const Zelle start = f->kartenmarke();
    gesagt.clear();
    for (int i = 0; i < (start.x - 35) / 10; ++i) taste(Qt::Key_Left, Qt::ShiftModifier);
    while (f->kartenmarke().x > 35) taste(Qt::Key_Left);
    for (int i = 0; i < (start.y - 15) / 10; ++i) taste(Qt::Key_Up, Qt::ShiftModifier);
    while (f->kartenmarke().y > 15) taste(Qt::Key_Up);
    ASSERT_EQ(f->kartenmarke(), (Zelle{35, 15}));
    EXPECT_LT(gesagt.size(), 20u) << "Shift goes ten cells";
    const QString beziehung = QString::fromUtf8("momentaner diplomatischer Status: Krieg\r\n"
                                                "Waffenstillstandsabkommen, noch 7 Züge\r\n");
    ASSERT_FALSE(gesagt.empty());
    EXPECT_EQ(gesagt.back().name, m.laendernamen(nachbar) + "\r\n" + beziehung);
    EXPECT_TRUE(f->Label3->text().isEmpty());
    taste(Qt::Key_Return);
    EXPECT_EQ(f->Label3->text(), m.laendernamen(nachbar));
    EXPECT_EQ(f->Label2->text(), beziehung);
    EXPECT_TRUE(f->Picture1->bild() == karte);

    taste(Qt::Key_Right, Qt::ShiftModifier); // water
    EXPECT_EQ(gesagt.back().name, "Wasser");
    taste(Qt::Key_Space);
    EXPECT_EQ(f->Label3->text(), m.laendernamen(nachbar));

    taste(Qt::Key_Tab, Qt::ControlModifier); // the political tab: the name alone
    EXPECT_EQ(m.kartenmodus, Kartenmodus::politisch);
    taste(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(gesagt.back().name, m.laendernamen(nachbar));
    for (int i = 0; i < 3; ++i) taste(Qt::Key_Left, Qt::ShiftModifier);
    for (int i = 0; i < 3; ++i) taste(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(gesagt.back().name, "Wasser") << "x 5: left of the states";
    EXPECT_EQ(f->kartenmarke(), (Zelle{5, 45}));
    for (int i = 0; i < 3; ++i) taste(Qt::Key_Up, Qt::ShiftModifier);
    taste(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(gesagt.back().name, "Musterland");
    taste(Qt::Key_Space);
    EXPECT_EQ(f->Label3->text(), "Musterland");
    EXPECT_EQ(f->Label2->text(), beziehung) << "hidden, it keeps its text";
    EXPECT_TRUE(gesagt.back().fokussiert);
}

// Ctrl+Tab while the map has the focus: the marked cell's text follows the tab (the relation
// only on the information tab) and is told at once with the chosen tab, before any key on the
// map.
TEST_F(Diplomatietasten, StrgTabAufDerKarteErneuertDenZellentext) {
    auf(f->Picture1);
    while (f->kartenmarke().x >= 45) taste(Qt::Key_Left, Qt::ShiftModifier);
    while (f->kartenmarke().x > 35) taste(Qt::Key_Left);
    while (f->kartenmarke().y >= 25) taste(Qt::Key_Up, Qt::ShiftModifier);
    while (f->kartenmarke().y > 15) taste(Qt::Key_Up);
    const QString name = m.laendernamen(nachbar);
    const QString mitBeziehung =
        name + QString::fromUtf8("\r\nmomentaner diplomatischer Status: Krieg\r\n"
                                 "Waffenstillstandsabkommen, noch 7 Züge\r\n");
    ASSERT_EQ(f->Picture1->accessibleDescription(), mitBeziehung);
    const struct {
        Byte modus;
        const char* reiter;
        const QString& text;
    } faelle[] = {
        {Kartenmodus::politisch, "Politische Abkommen", name},
        {Kartenmodus::handel, "Handelsverträge", name},
        {Kartenmodus::information, "Informationen", mitBeziehung},
    };
    for (const auto& fall : faelle) {
        gesagt.clear();
        taste(Qt::Key_Tab, Qt::ControlModifier);
        SCOPED_TRACE(int(fall.modus));
        ASSERT_EQ(m.kartenmodus, fall.modus);
        ASSERT_EQ(QApplication::focusWidget(), f->Picture1);
        EXPECT_EQ(f->kartenmarke(), (Zelle{35, 15}));
        const QString text = QStringLiteral("Reiter: ") + QString::fromUtf8(fall.reiter) +
                             QStringLiteral("\r\n") + fall.text;
        EXPECT_EQ(f->Picture1->accessibleDescription(), text);
        std::vector<Gehoert> zelle;
        std::ranges::copy_if(gesagt, std::back_inserter(zelle),
                             [](const Gehoert& g) { return g.rolle == QAccessible::ListItem; });
        ASSERT_EQ(zelle.size(), 1u);
        EXPECT_EQ(zelle[0].name, text);
        EXPECT_TRUE(zelle[0].fokussiert);
    }
    taste(Qt::Key_Left);
    EXPECT_EQ(f->Picture1->accessibleDescription().left(7), name.left(7)) << "the tab goes";
}

// Ctrl+Tab on a command or an option: the focused control is told anew with the chosen tab in
// front; a command's own description comes back as the focus leaves it.
TEST_F(Diplomatietasten, StrgTabNebenDerLeisteSagtDenReiter) {
    reiter(100); // the political tab, which has options
    f->Command9->setAccessibleDescription("Eigene Beschreibung");
    const struct {
        QWidget* wo;
        QAccessible::Role rolle;
        const char* gesagt;
    } faelle[] = {
        {f->Command9, QAccessible::Button, "Reiter: Handelsverträge. Eigene Beschreibung"},
        {f->Picture2, QAccessible::ListItem, "Reiter: Handelsverträge\r\n"},
    };
    for (const auto& fall : faelle) {
        reiter(100);
        auf(fall.wo);
        gesagt.clear();
        taste(Qt::Key_Tab, Qt::ControlModifier);
        SCOPED_TRACE(fall.wo->objectName().toStdString());
        ASSERT_EQ(QApplication::focusWidget(), fall.wo);
        ASSERT_EQ(gesagt.size(), 1u);
        EXPECT_EQ(gesagt[0].rolle, fall.rolle);
        EXPECT_TRUE(gesagt[0].fokussiert);
        QAccessibleInterface* z = zugang(fall.wo);
        if (z->focusChild()) z = z->focusChild();
        const QString text = fall.rolle == QAccessible::Button ? z->text(QAccessible::Description)
                                                               : z->text(QAccessible::Name);
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(fall.gesagt))) << text.toStdString();
    }
    auf(f->Command9);
    taste(Qt::Key_Tab, Qt::ControlModifier);
    taste(Qt::Key_Tab);
    EXPECT_EQ(f->Command9->accessibleDescription(), "Eigene Beschreibung");
}

// The marked cell has the focus only while the map has it: once Tab leaves the map, a screen
// reader asking the cell left behind hears it has none, and the map names no focused part.
TEST_F(Diplomatietasten, VerlasseneZelleHatDenFokusNichtMehr) {
    auf(f->Picture1);
    QAccessibleInterface* karte = zugang(f->Picture1);
    QAccessibleInterface* zelle = karte->focusChild();
    ASSERT_NE(zelle, nullptr);
    EXPECT_EQ(zelle->role(), QAccessible::ListItem);
    EXPECT_TRUE(zelle->state().focused);
    taste(Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), f->Picture1);
    EXPECT_FALSE(zelle->state().focused);
    EXPECT_EQ(karte->focusChild(), nullptr);
    taste(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), f->Picture1);
    EXPECT_EQ(karte->focusChild(), zelle);
    EXPECT_TRUE(zelle->state().focused);
}

// The option line's placeholder is read as shown, as every caption is, but described as a
// placeholder; once an option is chosen, the line reads its name, described as the choice.
TEST_F(Diplomatietasten, PlatzhalterDerOptionIstBeschrieben) {
    QAccessibleInterface* zeile = zugang(f->Label4);
    EXPECT_EQ(zeile->text(QAccessible::Name), "Label4");
    EXPECT_EQ(zeile->text(QAccessible::Description),
              QString::fromUtf8("Platzhalter, noch keine Option gewählt"));
    reiter(300);
    auf(f->Picture2);
    taste(Qt::Key_Space);
    EXPECT_EQ(zeile->text(QAccessible::Name), "Boykott");
    EXPECT_EQ(zeile->text(QAccessible::Description), QString::fromUtf8("Gewählte Option"));
}

} // namespace
