// Every screen of the game opened for real, at the device pixel ratio the test runner asks
// for (1, and 2): the design's controls under their design names, a name for everything a
// player reads or presses, no overlaps but the design's own, and the keyboard.

#include "fixtures/einspieler.h"
#include "fixtures/spielumgebung.h"
#include "menus/faf.h"
#include "menus/fag.h"
#include "menus/fah.h"
#include "platform/aufdownwahl.h"
#include "platform/bildflaeche.h"
#include "platform/knopf.h"
#include "platform/steuerelemente.h"
#include "schirmliste.h"
#include "setup/faa.h"
#include "setup/fab.h"
#include "setup/fac.h"
#include "setup/fae.h"
#include "state/sprache.h"
#include "strategy/haupt.h"
#include "turn/fzz.h"
#include "worldmap/fad.h"
#include "worldmap/kartenbild.h"
#include "worldmap/kartengenerator.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tessaron {

// One control of a screen's design: its name and its place in twips inside its parent.
// lesbar: a player reads or presses it, so it needs a name a screen reader can say.
struct Entwurf {
    const char* name;
    int x, y, b, h;
    bool lesbar = true;
};

struct Schirmfall {
    const char* schirm;
    std::function<Formular&(Bildschirme&)> oeffnen;
    std::vector<Entwurf> elemente;
    // Design names in the order Tab visits them from the control that has the focus first.
    std::vector<const char*> tabfolge;
};

// A case names its screen in the test list and in failures.
inline void PrintTo(const Schirmfall& f, std::ostream* os) {
    *os << f.schirm;
}

// The game as the turn screens find it: rule tables, a map, one player with a country.
inline void spielVorbereiten(Module1& m, Zufall& z) {
    tabellenaufbau(m);
    QImage bild = neuesKartenbild();
    Kartengenerator(m, z, bild).erzeugen();
    m.staatskasse(1) = 150;
    int staat = 0;
    for (int x = 1; x <= 104 && staat == 0; ++x)
        for (int y = 1; y <= 65 && staat == 0; ++y) staat = m.karte(x, y);
    fixtur::einSpieler(m, staat, {.farbe = 3});
}

template <class T> Formular& zeigen(Bildschirme& b) {
    return b.zeigen<T>();
}

inline Formular& karteZeigen(Bildschirme& b) {
    fad& k = b.holen<fad>();
    k.takt = 0;
    b.zeigen<fad>();
    abwarten([&k] { return !k.erzeugtGerade(); });
    return k;
}

// The command column of the turn screens: first button's name, then the rest, 600 apart.
inline std::vector<Entwurf> befehlsspalte(std::initializer_list<const char*> namen) {
    std::vector<Entwurf> e;
    int y = 720;
    for (const char* n : namen) {
        e.push_back({n, 10680, y, 1125, 540});
        y += 600;
    }
    return e;
}

inline std::vector<Entwurf> mit(std::vector<Entwurf> a, const std::vector<Entwurf>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// fae: every category's heading and its rows, as the design's two tables lay them out.
inline std::vector<Entwurf> einheitenauswahl() {
    const struct {
        const char* kopf;
        int n, x, y;
    } kat[8] = {{"lbinf", 12, 0, 1125},     {"Label13", 8, 3000, 1125}, {"Label22", 6, 6000, 1125},
                {"Label29", 6, 9000, 1125}, {"Label36", 5, 0, 6000},    {"Label42", 5, 3000, 6000},
                {"Label48", 3, 6000, 6000}, {"Label52", 4, 9000, 6000}};
    static std::deque<QByteArray> namen; // the table keeps pointers into it
    std::vector<Entwurf> e{{"Label57", 0, 0, 12000, 600}};
    for (int k = 1; k <= 8; ++k) {
        const auto& c = kat[k - 1];
        // The rows' special widths and the counters' column come from the screen's table.
        const Einheitenblock& block = einheitenbloecke[static_cast<std::size_t>(k - 1)];
        e.push_back({c.kopf, c.x, c.y == 1125 ? 750 : 5625, 3000, 375});
        for (int i = 0; i < c.n; ++i) {
            const int y = c.y + 300 * i;
            const int breite = block.namenbreite(i);
            const QByteArray nr = QByteArray::number(k) + "(" + QByteArray::number(i) + ")";
            namen.push_back("Label" + nr);
            e.push_back({namen.back().constData(), c.x + 150, y, breite, 300});
            namen.push_back("l" + nr);
            e.push_back({namen.back().constData(), c.x + 1950, y, 525, 300});
            namen.push_back("VScroll" + nr);
            e.push_back({namen.back().constData(), c.x + block.zaehlerabstand, y, 300, 300});
        }
    }
    e.push_back({"Command1", 9000, 8475, 3000, 525});
    return e;
}

inline std::vector<Schirmfall> alleSchirme() {
    const std::vector<Entwurf> zugspalte =
        befehlsspalte({"Command12", "Command1", "Command2", "Command3", "Command4", "Command5",
                       "Command6", "Command7", "Command8"});
    std::vector<Entwurf> diplomatiespalte = zugspalte;
    diplomatiespalte[0].name = "Command9";
    return {
        {"faa",
         zeigen<faa>,
         {{"Command2", 1000, 4200, 4000, 600},
          {"Command1", 7000, 4200, 4000, 600},
          {"Label3", 0, 1560, 12000, 975},
          {"Label2", 4200, 6600, 3600, 2295}},
         {}},
        {"fab",
         zeigen<fab>,
         {{"Label1", 0, 480, 12000, 855},
          {"option1(0)", 4500, 1500, 3000, 375},
          {"option1(1)", 4500, 2250, 3000, 375},
          {"option1(2)", 4500, 3000, 3000, 375},
          {"option1(3)", 4500, 3750, 3000, 375},
          {"Command1", 4500, 4500, 3000, 1095}},
         {"option1(0)", "Command1"}},
        {"fac",
         zeigen<fac>,
         {{"Label1", 0, 120, 12000, 975},
          {"LblSpielername", 2625, 1500, 3750, 450},
          {"spielername", 6375, 1500, 3000, 510},
          {"LblLandname", 2625, 2250, 3750, 450},
          {"spielerland", 6375, 2250, 3000, 510},
          {"LblRegierungsform", 2625, 3000, 3750, 450},
          {"regie", 6375, 3000, 2700, 450},
          {"VScroll1", 9075, 3000, 300, 450},
          {"LblFarbe", 2625, 3750, 3750, 450},
          {"farbe", 6375, 3750, 2700, 450},
          {"VScroll2", 9075, 3750, 300, 450},
          {"Command2", 4000, 5250, 4000, 600},
          {"Command1", 4000, 6720, 4000, 600}},
         {"spielername", "spielerland", "VScroll1", "VScroll2", "Command2", "Command1"}},
        {"fad",
         karteZeigen,
         {{"Command2", 0, 8400, 4000, 495},
          {"Command3", 4000, 8400, 4000, 495},
          {"Command1", 8000, 8400, 4000, 495},
          {"Label1", 9390, 0, 2595, 8385}},
         {"Command2", "Command3", "Command1", "Karte"}},
        {"fae",
         zeigen<fae>,
         einheitenauswahl(),
         {"VScroll1(0)", "VScroll1(1)", "VScroll6(0)", "Command1"}},
        {"haupt",
         zeigen<haupt>,
         mit({{"Label1", 0, 0, 12000, 600},
              {"Frame1", 150, 750, 9600, 6000, false},
              {"Picture1", -41880, 0, 46800, 29250},
              {"Picture2", 4920, 0, 46800, 29250},
              {"Picture3", 8625, 6900, 3135, 1950},
              {"Shape1", 240, 720, 630, 390, false},
              {"Shape2(0)", 2160, 720, 630, 390, false},
              {"Shape2(1)", 1200, 720, 630, 390, false},
              {"Command9", 7620, 6960, 900, 540},
              {"Command10", 7620, 7560, 900, 540},
              {"Command11", 7620, 8280, 885, 540},
              {"Label2", 120, 6900, 7500, 1950}},
             zugspalte),
         {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6", "Command7",
          "Command8", "Command9", "Command10", "Command11", "Picture1", "Picture3"}},
        {"faf",
         zeigen<faf>,
         mit({{"Label1", 0, 0, 12000, 450},
              {"Picture1", 150, 600, 9360, 5850},
              {"Label13", 1305, 6525, 3300, 300},
              {"Label3", 4605, 6525, 3750, 300},
              {"Label4", 8400, 6480, 2535, 375},
              {"Picture3", 150, 6825, 9360, 375},
              {"Picture2", 150, 7200, 9360, 1650},
              {"Label2", 0, 0, 9360, 1650}},
             diplomatiespalte),
         {"Command9", "Command2", "Command3", "Command4", "Command5", "Command6", "Command7",
          "Command8", "Picture1", "Picture3"}},
        {"fag",
         zeigen<fag>,
         {{"Label1", 0, 0, 11895, 495},
          {"Label2", 120, 600, 2295, 255},
          {"List1", 120, 960, 2295, 6495},
          {"Command1", 0, 8040, 1480, 615},
          {"Command2", 1480, 8040, 1480, 615},
          {"Command3", 2963, 8040, 1480, 615},
          {"Command4", 4448, 8040, 1480, 615},
          {"Command5", 5933, 8040, 1480, 615},
          {"Command6", 7418, 8040, 1480, 615},
          {"Command7", 8903, 8040, 1480, 615},
          {"Command8", 10390, 8040, 1480, 615}},
         {"List1", "Command1", "Command3", "Command4", "Command5", "Command6", "Command7",
          "Command8"}},
        {"fah",
         zeigen<fah>,
         mit({{"Label1", 0, 0, 12000, 600},
              {"Label2", 120, 1320, 2535, 615},
              {"Label4", 2640, 1320, 2535, 615},
              {"Label8(0)", 5160, 1320, 1455, 615},
              {"Label5", 6600, 1320, 735, 615},
              {"Label3", 7320, 1320, 2535, 615},
              {"Label8(1)", 9840, 1320, 1695, 615},
              {"List0", 120, 1920, 2535, 3960},
              {"List1", 2640, 1920, 4695, 3960},
              {"List2", 7320, 1920, 3345, 3960},
              {"Label13", 7440, 6000, 1815, 375},
              {"Label9", 9240, 6000, 1815, 375},
              {"List3", 7440, 6360, 1815, 1200},
              {"List4", 9240, 6360, 1815, 1200},
              {"Label11", 1320, 6240, 2655, 375},
              {"Label6", 3960, 6240, 2655, 375},
              {"Label7", 1320, 6600, 2655, 375},
              {"Shape1", 3975, 6600, 15, 375},
              {"Label10", 2400, 7320, 2295, 495}},
             zugspalte),
         {"List0", "List1", "List2", "List3", "List4", "Command12", "Command1", "Command2",
          "Command4", "Command5", "Command6", "Command7", "Command8"}},
        {"fzz",
         zeigen<fzz>,
         {{"Label1", 2040, 1320, 3255, 1215}, {"Command1", 2760, 3720, 1935, 1095}},
         {"Command1"}},
    };
}

inline const Schirmfall* fallFuer(const std::vector<Schirmfall>& faelle, std::string_view name) {
    const auto fall = std::ranges::find(
        faelle, name, [](const Schirmfall& f) { return std::string_view(f.schirm); });
    return fall == faelle.end() ? nullptr : &*fall;
}

// One case per registered screen, in the registry's order. A screen without a case gets one
// that cannot open, so a new screen fails here until it has its case.
inline std::vector<Schirmfall> registrierteSchirme() {
    const std::vector<Schirmfall> faelle = alleSchirme();
    std::vector<Schirmfall> r;
    for (const Schirmeintrag& e : schirmliste()) {
        const Schirmfall* fall = fallFuer(faelle, e.name);
        r.push_back(fall ? *fall : Schirmfall{e.name, nullptr, {}, {}});
    }
    return r;
}

struct Alleschirme : Spielumgebung, ::testing::WithParamInterface<Schirmfall> {
    Formular* f = nullptr;
    void SetUp() override {
        Spielumgebung::SetUp();
        ASSERT_TRUE(GetParam().oeffnen) << GetParam().schirm << " has no case in alleSchirme()";
        spielVorbereiten(m, zufall);
        f = &GetParam().oeffnen(*b);
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    }
    QWidget* element(const char* name) { return f->findChild<QWidget*>(name); }
};

inline QString vorgelesen(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}

inline QString ohneKuerzel(QString text) {
    return text.remove(QLatin1Char('&'));
}

TEST_P(Alleschirme, JedesElementUnterSeinemNamen) {
    for (const Entwurf& e : GetParam().elemente)
        EXPECT_EQ(f->findChildren<QWidget*>(e.name).size(), 1) << e.name;
    if (std::string(GetParam().schirm) == "haupt") {
        EXPECT_EQ(f->findChildren<QObject*>("Timer1").size(), 1);
        EXPECT_EQ(f->findChildren<QObject*>("PictureClip1").size(), 1);
    }
}

// Buttons standing in one row or column of three or more show their captions in one size,
// even where only some captions had to be set smaller to fit.
TEST_P(Alleschirme, KnopfreihenInEinerSchriftgroesse) {
    std::map<std::pair<char, int>, std::vector<Knopf*>> reihen;
    for (Knopf* k : f->findChildren<Knopf*>()) {
        reihen[{'x', k->x()}].push_back(k);
        reihen[{'y', k->y()}].push_back(k);
    }
    for (const auto& [ort, knoepfe] : reihen) {
        if (knoepfe.size() < 3) continue;
        for (Knopf* k : knoepfe)
            EXPECT_EQ(k->schriftpixel(), knoepfe.front()->schriftpixel())
                << k->objectName().toStdString() << " neben "
                << knoepfe.front()->objectName().toStdString();
    }
}

// What a screen reader says: a caption as shown (accelerator marks left out), a picture
// named by what it shows, and no control a player reads or presses without a name.
TEST_P(Alleschirme, AllesLesbareHatEinenNamen) {
    for (const Entwurf& e : GetParam().elemente) {
        QWidget* w = element(e.name);
        if (!w || !e.lesbar) continue;
        const QString name = vorgelesen(w);
        if (auto* l = qobject_cast<QLabel*>(w)) {
            EXPECT_EQ(name, l->text()) << e.name;
        } else if (auto* k = qobject_cast<QAbstractButton*>(w); k && !k->text().isEmpty()) {
            EXPECT_EQ(name, ohneKuerzel(k->text())) << e.name;
        } else {
            EXPECT_FALSE(name.isEmpty()) << e.name;
        }
    }
    // and everything that can be pressed or typed into, design control or part of one
    for (QWidget* w : f->findChildren<QWidget*>()) {
        const bool bedienbar = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                               qobject_cast<QListWidget*>(w) || qobject_cast<Bildflaeche*>(w) ||
                               qobject_cast<AufDownWahl*>(w);
        if (bedienbar && w->isVisibleTo(f)) {
            EXPECT_FALSE(vorgelesen(w).isEmpty()) << w->objectName().toStdString() << " in "
                                                  << w->parent()->objectName().toStdString();
        }
    }
}

// A screen reader's "read title" names the screen: every screen is a frame (the turn dialog a
// dialog) named by its title, where the toolkit's own would be a nameless filler.
TEST_P(Alleschirme, FensterMitTitelFuerDenLeser) {
    QAccessibleInterface* z = QAccessible::queryAccessibleInterface(f);
    ASSERT_NE(z, nullptr);
    const bool dialog = std::string(GetParam().schirm) == "fzz";
    EXPECT_EQ(z->role(), dialog ? QAccessible::Dialog : QAccessible::Window);
    EXPECT_FALSE(f->windowTitle().isEmpty());
    EXPECT_EQ(z->text(QAccessible::Name), f->windowTitle());
}

// Captions that tell a player nothing ("Label2", "Command1") get a description that does; the
// turn dialog's text is read with the dialog as it opens.
TEST_P(Alleschirme, NichtssagendesIstBeschrieben) {
    const std::map<std::string, std::vector<std::pair<const char*, const char*>>> faelle = {
        {"haupt", {{"Label2", "Platzhalter ohne Inhalt."}}},
        {"fad", {{"Command3", "Ohne Funktion."}}},
        {"fzz",
         {{"Command1", "Beendet den Zug und kehrt zur Karte zurück."},
          {nullptr, "Zug wird durchgeführt..."}}},
    };
    const auto fall = faelle.find(GetParam().schirm);
    if (fall == faelle.end()) return;
    for (const auto& [name, beschreibung] : fall->second) {
        QWidget* w = name ? element(name) : f;
        ASSERT_NE(w, nullptr) << name;
        // In the game's language: a screen's texts are translated under its class's name.
        const std::string kontext = std::string("tessaron::") + GetParam().schirm;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description),
                  QCoreApplication::translate(kontext.c_str(), beschreibung))
            << (name ? name : "window");
    }
}

// Two shown controls of one parent cover each other only where the design places them so.
// Controls that meet edge to edge in the design may share one pixel column or row: 15 twips
// to the pixel rounds a 4000-twip button to 267 pixels, as the design's own pictures are.
TEST_P(Alleschirme, KeineUeberdeckungAusserDenEntworfenen) {
    const auto& elemente = GetParam().elemente;
    for (std::size_t i = 0; i < elemente.size(); ++i)
        for (std::size_t j = i + 1; j < elemente.size(); ++j) {
            const Entwurf &a = elemente[i], &c = elemente[j];
            QWidget* wa = element(a.name);
            QWidget* wc = element(c.name);
            if (!wa || !wc || !wa->isVisibleTo(f) || !wc->isVisibleTo(f)) continue;
            if (wa->parentWidget() != wc->parentWidget()) continue;
            const QRect da(a.x, a.y, a.b, a.h), dc(c.x, c.y, c.b, c.h);
            if (da.intersects(dc)) continue; // the design's own
            const QRect ueber = wa->geometry() & wc->geometry();
            if (ueber.isEmpty()) continue;
            const bool angrenzend = da.adjusted(-1, -1, 1, 1).intersects(dc);
            EXPECT_TRUE(angrenzend && std::min(ueber.width(), ueber.height()) <= 1)
                << a.name << " covers " << c.name;
        }
}

// A label's lines (wrapped where it wraps) inside it at the font it is painted in. Lines, not
// pixels: the design gives many a line a little less than its font's spacing, and the letters
// still show whole.
bool labelGanz(const QLabel* l) {
    const QFontMetrics fm = l->fontMetrics();
    const QRect innen = l->contentsRect();
    const bool umbruch = l->wordWrap();
    const QRect noetig = fm.boundingRect(
        innen, int(l->alignment()) | (umbruch ? int(Qt::TextWordWrap) : 0), l->text());
    const double zeile = fm.lineSpacing();
    const long zeilen = std::lround(noetig.height() / zeile);
    const long platz = std::max(1L, std::lround(innen.height() / zeile));
    return noetig.width() <= (umbruch ? innen.width() : l->width() - 2) && zeilen <= platz;
}

// Every text shows whole in its control, in German as in English, near the design's size: a
// one-line label shrinks its font where the text would not fit, a button column takes the
// size its longest caption fits, but none so far that the game looks cramped. The German
// game's own smallest are the measure: its labels at 87 % of the design's font at least, its
// command column at 57 %.
TEST_P(Alleschirme, JederTextGanz) {
    f->grab(); // a label fits its font as it is painted
    for (QLabel* l : f->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(f) || l->text().isEmpty()) continue;
        const std::string was =
            l->objectName().toStdString() + " \"" + l->text().toStdString() + "\"";
        EXPECT_TRUE(labelGanz(l)) << was;
        EXPECT_GE(l->font().pixelSize(), 0.85 * entwurfspixel(l)) << was;
    }
    for (Knopf* k : f->findChildren<Knopf*>()) {
        if (!k->isVisibleTo(f)) continue;
        const std::string was =
            k->objectName().toStdString() + " \"" + k->text().toStdString() + "\"";
        EXPECT_TRUE(k->beschriftungPasst()) << was;
        EXPECT_GE(k->schriftpixel(), 0.55 * k->font().pixelSize()) << was;
    }
    for (QRadioButton* r : f->findChildren<QRadioButton*>()) {
        if (!r->isVisibleTo(f)) continue;
        EXPECT_LE(r->sizeHint().width(), r->width()) << r->text().toStdString();
    }
    for (QListWidget* l : f->findChildren<QListWidget*>())
        for (int i = 0; l->isVisibleTo(f) && i < l->count(); ++i)
            EXPECT_LE(l->fontMetrics().horizontalAdvance(l->item(i)->text()),
                      l->viewport()->width())
                << l->objectName().toStdString() << " \"" << l->item(i)->text().toStdString()
                << "\"";
}

// The German words of the game's own texts that no English text of it uses: read from the
// translation file, each source's words against every translation's.
QSet<QString> deutscheWoerter() {
    QFile datei(QStringLiteral(TESSARON_UEBERSETZUNG));
    if (!datei.open(QIODevice::ReadOnly)) return {};
    QXmlStreamReader xml(&datei);
    QSet<QString> deutsch, englisch;
    const QRegularExpression wort(QStringLiteral("[\\p{L}]{4,}"));
    auto woerter = [&](const QString& text, QSet<QString>& in) {
        for (const auto& w : wort.globalMatch(text)) in.insert(w.captured());
    };
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("source")) woerter(xml.readElementText(), deutsch);
        if (xml.name() == QLatin1String("translation")) woerter(xml.readElementText(), englisch);
    }
    return deutsch - englisch;
}

// In English, nothing a player reads or hears on a screen holds a German word of the game's
// own: captions, titles, tool tips, list rows, and every name and description a screen reader
// is told, of the controls and their parts.
TEST_P(Alleschirme, InDerSpielspracheOhneDeutsch) {
    if (spielsprache() != Sprache::englisch) GTEST_SKIP() << "German";
    QSet<QString> deutsch = deutscheWoerter();
    ASSERT_GT(deutsch.size(), 100);
    // What the players typed stays as typed.
    for (int p = 1; p <= spielerplaetze; ++p)
        for (const QString& name : {m.regentennamen(p), m.landnamen(p)}) deutsch.remove(name);
    const QRegularExpression wort(QStringLiteral("[\\p{L}]{4,}"));
    auto pruefen = [&](const QString& text, QObject* wo) {
        for (const auto& w : wort.globalMatch(text))
            EXPECT_FALSE(deutsch.contains(w.captured()))
                << wo->objectName().toStdString() << ": \"" << text.toStdString() << "\"";
    };
    auto leser = [&](QAccessibleInterface* z, QObject* wo) {
        if (!z) return;
        pruefen(z->text(QAccessible::Name), wo);
        pruefen(z->text(QAccessible::Description), wo);
    };
    pruefen(f->windowTitle(), f);
    for (QWidget* w : f->findChildren<QWidget*>()) {
        if (auto* l = qobject_cast<QLabel*>(w)) pruefen(l->text(), w);
        if (auto* k = qobject_cast<QAbstractButton*>(w)) pruefen(k->text(), w);
        if (auto* l = qobject_cast<QListWidget*>(w))
            for (int i = 0; i < l->count(); ++i) pruefen(l->item(i)->text(), w);
        pruefen(w->toolTip(), w);
        QAccessibleInterface* z = QAccessible::queryAccessibleInterface(w);
        leser(z, w);
        for (int i = 0; z && i < z->childCount(); ++i) leser(z->child(i), w);
    }
}

// Every control painted, at this scale, without a crash; the window keeps its design size.
TEST_P(Alleschirme, MaltSichVollstaendig) {
    const QImage bild = f->grab().toImage();
    EXPECT_FALSE(bild.isNull());
    EXPECT_EQ(bild.size(), f->size() * f->devicePixelRatio());
}

// No two buttons of a screen answer the same key, in German as in English: their shortcuts
// and the letters their captions mark.
TEST_P(Alleschirme, JedeTasteEinmal) {
    std::map<int, std::string> tasten;
    for (QAbstractButton* k : f->findChildren<QAbstractButton*>()) {
        if (!k->isVisibleTo(f)) continue;
        for (const QKeySequence& folge : {k->shortcut(), QKeySequence::mnemonic(k->text())}) {
            if (folge.isEmpty()) continue;
            const auto [stelle, neu] =
                tasten.emplace(folge[0].toCombined(), k->objectName().toStdString());
            EXPECT_TRUE(neu || stelle->second == k->objectName().toStdString())
                << folge.toString().toStdString() << ": " << stelle->second << " and "
                << k->objectName().toStdString();
        }
    }
}

// Tab runs through the controls that take the focus in the design's order, then round.
TEST_P(Alleschirme, TabfolgeWieEntworfen) {
    const auto& folge = GetParam().tabfolge;
    if (folge.empty()) return;
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    ASSERT_TRUE(QApplication::focusWidget()) << "nothing has the focus";
    std::vector<std::string> besucht;
    for (std::size_t i = 0; i <= folge.size(); ++i) {
        besucht.push_back(QApplication::focusWidget()->objectName().toStdString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    std::vector<std::string> erwartet(folge.begin(), folge.end());
    erwartet.push_back(folge.front());
    EXPECT_EQ(besucht, erwartet);
}

inline std::string fallname(const ::testing::TestParamInfo<Schirmfall>& info) {
    return info.param.schirm;
}

INSTANTIATE_TEST_SUITE_P(Schirme, Alleschirme, ::testing::ValuesIn(registrierteSchirme()),
                         fallname);

// The registry checked against itself: every id once, with no id left out below the highest
// one, each making the screen it is named after; and no case stands for a screen the registry
// does not know. Where a new id goes in `Schirm` is the page's business, not this test's.
TEST(Schirmliste, JederSchirmEinmalUnterSeinemNamen) {
    Module1 m;
    Zufall z;
    Weltvorrat v;
    Bildschirme b(m, z, v, schirmliste());
    std::set<int> ids;
    for (const Schirmeintrag& e : schirmliste()) {
        EXPECT_TRUE(ids.insert(static_cast<int>(e.id)).second) << e.name << " twice";
        EXPECT_EQ(std::string(b.holen(e.id).metaObject()->className()),
                  std::string("tessaron::") + e.name);
    }
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(*ids.begin(), 0);
    EXPECT_EQ(*ids.rbegin() + 1, static_cast<int>(ids.size())) << "an id has no entry";
    for (const Schirmfall& fall : alleSchirme())
        EXPECT_TRUE(std::ranges::any_of(schirmliste(), [&](const Schirmeintrag& e) {
            return std::string_view(e.name) == fall.schirm;
        })) << fall.schirm;
}

// Without a mouse, where the design has a control for it.
struct Tastatur : Spielumgebung {
    void SetUp() override {
        Spielumgebung::SetUp();
        spielVorbereiten(m, zufall);
    }
    template <class T> T& aktiv(T& f) {
        f.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        return f;
    }
    // Tab until the named control has the focus, then the key on it.
    void taste(QWidget& f, const char* name, Qt::Key k, Qt::KeyboardModifiers mod = {}) {
        for (int i = 0; i < 60 && QApplication::focusWidget() &&
                        QApplication::focusWidget()->objectName() != name;
             ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_TRUE(QApplication::focusWidget()) << name;
        ASSERT_EQ(QApplication::focusWidget()->objectName(), name);
        ASSERT_EQ(QApplication::focusWidget()->window(), &f);
        QTest::keyClick(QApplication::focusWidget(), k, mod);
    }
};

TEST_F(Tastatur, TitelJedeTaste) {
    faa& t = aktiv(b->zeigen<faa>());
    QTest::keyClick(&t, Qt::Key_F5);
    EXPECT_TRUE(sichtbar<fab>());
}

TEST_F(Tastatur, SpielerzahlMitPfeilenUndEnter) {
    fab& s = aktiv(b->zeigen<fab>());
    taste(s, "option1(0)", Qt::Key_Down);
    taste(s, "option1(1)", Qt::Key_Down);
    EXPECT_TRUE(s.option1[2]->isChecked());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(m.spieleranzahl, 3);
    EXPECT_TRUE(sichtbar<fac>());
}

TEST_F(Tastatur, SpielervorbereitungMitWaehlernUndKnoepfen) {
    m.spieleranzahl = 1;
    fac& s = aktiv(b->zeigen<fac>());
    taste(s, "spielername", Qt::Key_End);
    tastatur(QApplication::focusWidget(), "X");
    EXPECT_EQ(s.spielername->text(),
              QCoreApplication::translate("tessaron::fac", "Mustermann") + QStringLiteral("X"));
    taste(s, "VScroll1", Qt::Key_Down); // away from the top end: the next form
    QTest::keyClick(s.VScroll1, Qt::Key_Down);
    EXPECT_EQ(s.regie->text(), m.regierungsnamen(3));
    QTest::keyClick(s.VScroll1, Qt::Key_Up);
    EXPECT_EQ(s.regie->text(), m.regierungsnamen(2));
    taste(s, "VScroll2", Qt::Key_Down);
    EXPECT_EQ(s.farbe->text(), m.farbnamen(2));
    b->holen<fad>().takt = 0;
    taste(s, "Command2", Qt::Key_Return);
    ASSERT_TRUE(sichtbar<fad>());
    fad& k = aktiv(schirm<fad>());
    abwarten([&k] { return !k.erzeugtGerade(); });
    taste(k, "Command1", Qt::Key_Space);
    EXPECT_TRUE(sichtbar<fac>());
    EXPECT_TRUE(verschwunden(k));
}

TEST_F(Tastatur, EinheitenMitPfeilenUndEnter) {
    fae& e = aktiv(b->zeigen<fae>());
    taste(e, "VScroll1(0)", Qt::Key_Up);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(e.anzahlen[0][0]->text(), "2");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(e.anzahlen[0][0]->text(), "1");
    taste(e, "Command1", Qt::Key_Return);
    EXPECT_EQ(m.staatskasse(1), 150 - 13);
}

TEST_F(Tastatur, KarteKnoepfeMitEnter) {
    haupt& h = aktiv(b->zeigen<haupt>());
    taste(h, "Command3", Qt::Key_Return);
    EXPECT_TRUE(sichtbar<fah>());
    EXPECT_TRUE(verschwunden(h));
}

TEST_F(Tastatur, DiplomatieKnoepfeMitEnter) {
    faf& d = aktiv(b->zeigen<faf>());
    taste(d, "Command2", Qt::Key_Return);
    EXPECT_TRUE(sichtbar<fag>());
    EXPECT_TRUE(verschwunden(d));
}

// The trade screen's accelerators, each on a fresh game: Alt and the letter lead away. The
// German key, which the game's language may give another letter.
struct Kuerzel {
    const char* taste;
    const char* schirm;
    std::function<bool(Tastatur&)> ziel;
};

inline void PrintTo(const Kuerzel& k, std::ostream* os) {
    *os << k.taste << " -> " << k.schirm;
}

struct HandelKuerzel : Tastatur, ::testing::WithParamInterface<Kuerzel> {};

TEST_P(HandelKuerzel, FuehrtZumSchirm) {
    const Kuerzel& fall = GetParam();
    fag& h = aktiv(b->zeigen<fag>());
    const QKeySequence taste = QKeySequence::fromString(
        QCoreApplication::translate("tessaron::Zugschirm", fall.taste), QKeySequence::PortableText);
    ASSERT_EQ(taste.count(), 1);
    QTest::keyClick(&h, taste[0].key(), taste[0].keyboardModifiers());
    EXPECT_TRUE(QTest::qWaitFor([&] { return fall.ziel(*this); }, 2000));
    EXPECT_TRUE(verschwunden(h));
}

INSTANTIATE_TEST_SUITE_P(
    Tastatur, HandelKuerzel,
    ::testing::Values(Kuerzel{"Alt+D", "faf", [](Tastatur& t) { return t.sichtbar<faf>(); }},
                      Kuerzel{"Alt+W", "fah", [](Tastatur& t) { return t.sichtbar<fah>(); }},
                      Kuerzel{"Alt+Z", "fzz", [](Tastatur& t) { return t.sichtbar<fzz>(); }}),
    [](const ::testing::TestParamInfo<Kuerzel>& info) { return std::string(info.param.schirm); });

// A research target chosen and prerequisites shown with the arrow keys and Enter.
TEST_F(Tastatur, WissenschaftListenMitPfeilenUndEnter) {
    fah& w = aktiv(b->zeigen<fah>());
    taste(w, "List1", Qt::Key_Down); // the focus puts the list on its first row
    ASSERT_EQ(w.List1->currentRow(), 1);
    QTest::keyClick(w.List1, Qt::Key_Return);
    EXPECT_EQ(w.Label6->text(), m.erfindungsnamen(5));
    EXPECT_EQ(m.akterfindung(1), 5);
    taste(w, "List2", Qt::Key_Down);
    ASSERT_EQ(w.List2->currentRow(), 1);
    EXPECT_GT(w.List3->count(), 0);
    ASSERT_EQ(w.List4->count(), 1);
    const QString erste = w.List4->item(0)->text();
    QTest::keyClick(w.List2, Qt::Key_Down);
    ASSERT_EQ(w.List4->count(), 1);
    EXPECT_NE(w.List4->item(0)->text(), erste);
}

// The button that the keyboard would press can be told from the others.
// An option button with the focus is marked too, not only by its checked state.
TEST_F(Tastatur, FokussierteOptionSichtbar) {
    fab& f = aktiv(b->zeigen<fab>());
    taste(f, "option1(0)", Qt::Key_Shift);
    const QImage mit = f.option1[0]->grab().toImage();
    QTest::keyClick(f.option1[0], Qt::Key_Tab);
    ASSERT_TRUE(f.option1[0]->isChecked());
    ASSERT_FALSE(f.option1[0]->hasFocus());
    EXPECT_NE(f.option1[0]->grab().toImage(), mit);
}

TEST_F(Tastatur, FokussierterKnopfSichtbar) {
    karteZeigen(*b);
    fad& k = aktiv(schirm<fad>());
    const QImage ohne = k.Command1->grab().toImage();
    taste(k, "Command1", Qt::Key_Shift);
    EXPECT_NE(k.Command1->grab().toImage(), ohne);
    QTest::keyClick(k.Command1, Qt::Key_Tab);
    EXPECT_EQ(k.Command1->grab().toImage(), ohne);
}

TEST_F(Tastatur, ZugendeMitEnter) {
    fzz& z = aktiv(b->zeigen<fzz>());
    taste(z, "Command1", Qt::Key_Return);
    EXPECT_EQ(m.zugnummer, 1);
    EXPECT_TRUE(sichtbar<haupt>());
}

} // namespace tessaron
