// The texts of the turn screens and their rules pass through Qt's translation under their
// contexts: a translator that brackets every text it is asked for shows which ones reach it,
// and that the game still works on the translated texts.
#include "fixtures/strategiekarte.h"
#include "fixtures/zweistaaten.h"
#include "menus/diplomatie.h"
#include "menus/faf.h"
#include "menus/fag.h"
#include "menus/fah.h"
#include "platform/fortschrittsbalken.h"
#include "strategy/ansicht.h"
#include "strategy/haupt.h"
#include "turn/forschung.h"
#include "turn/zugknoepfe.h"

#include <QAccessible>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QTranslator>

using namespace tessaron;

namespace {

// Answers only for its contexts, so a text asked for under another context stays German.
class Klammern : public QTranslator {
  public:
    QSet<QByteArray> kontexte{"tessaron::Diplomatie", "tessaron::Ansicht", "tessaron::Forschung",
                              "tessaron::Zugschirm",  "tessaron::faf",     "tessaron::fag",
                              "tessaron::fah",        "tessaron::haupt",   "tessaron::fzz"};
    QString translate(const char* kontext, const char* text, const char*, int) const override {
        if (!kontexte.contains(QByteArray(kontext))) return {};
        // A command's key stays a key; the English game's keys are tested in English.
        if (QByteArray(text).startsWith("Alt+")) return QString::fromLatin1(text);
        return QLatin1Char('[') + QString::fromUtf8(text) + QLatin1Char(']');
    }
    bool isEmpty() const override { return false; }
};

// In place from before the screens are made until after they are gone.
struct Eingesetzt {
    Klammern klammern;
    Eingesetzt() { QCoreApplication::installTranslator(&klammern); }
    ~Eingesetzt() { QCoreApplication::removeTranslator(&klammern); }
};

struct Uebersetzt : Spielumgebung {
    Eingesetzt uebersetzung;
    void SetUp() override {
        Spielumgebung::SetUp();
        zweiStaaten(m, 7, 40);
    }
};

struct UebersetzteKarte : Strategiekarte {
    Eingesetzt uebersetzung;
};

QString u8(const char* text) {
    return QString::fromUtf8(text);
}

TEST_F(Uebersetzt, Diplomatieregeln) {
    Module1 d;
    d.kriegsstatus(2, 3) = wahr;
    d.waffenstillstandsstatus(2, 3) = wahr;
    d.waffenstillstandszuege(2, 3) = 7;
    EXPECT_EQ(beziehungstext(d, 2, 3), u8("[momentaner diplomatischer Status: ][Krieg]\r\n"
                                          "[Waffenstillstandsabkommen, noch 7 Züge]\r\n"));
    EXPECT_EQ(reitername(1), u8("[Handelsverträge]"));
    EXPECT_EQ(optionen(Kartenmodus::politisch).front().name, u8("[Kriegserklärung]"));
    EXPECT_EQ(optionUnterPunkt(Kartenmodus::handel, 150, 30), u8("[Boykott]"));
    EXPECT_EQ(politzellentext(d, {1, 1}, false), u8("[Wasser]"));
    d.karte(1, 1) = 12;
    EXPECT_EQ(politzellentext(d, {1, 1}, false), u8("[Land: 12]"));
}

TEST_F(Uebersetzt, AnsichtUndForschung) {
    Module1 k;
    k.karte(19, 31) = 7;
    k.gelaende(19, 31) = 6;
    k.bewaldet(19, 31) = wahr;
    k.spieleranzahl = 1;
    k.spielerstaat(1) = 7;
    EXPECT_EQ(gelaendename(k, {19, 31}), u8("[[Grasland], bewaldet]"));
    EXPECT_EQ(gelaendename(k, {1, 1}), u8("[Wasser]"));
    Ansicht a;
    a.Shape1 = {240, 720};
    a.ausschnittsetzen();
    EXPECT_EQ(ansichtstext(k, a), u8("[Spalten 9 bis 30, Zeilen 25 bis 38. Mitte: Feld 19 | 31, "
                                     "[[Grasland], bewaldet]][ (Spieler 1)]"));
    EXPECT_EQ(statuszeile(42.5f), u8("[Status:  42%]"));
}

// The option line tells its placeholder from a choice by what was chosen, not by its text.
TEST_F(Uebersetzt, Diplomatieschirm) {
    faf& f = b->zeigen<faf>();
    EXPECT_EQ(f.windowTitle(), u8("[Tessaron - Strategischer Zug - Menü Diplomatie]"));
    EXPECT_EQ(f.Label13->text(), u8("[Diplomatische Verträge mit]"));
    EXPECT_EQ(f.Picture1->accessibleName(), u8("[Politische Karte]"));
    EXPECT_EQ(f.Command9->text(), u8("[Karte]"));
    EXPECT_EQ(f.Command1->text(), u8("[Diplomatie]"));
    EXPECT_EQ(f.Command8->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Z));
    EXPECT_EQ(f.Command4->accessibleDescription(), u8("[Ohne Wirkung]"));
    EXPECT_EQ(f.Label4->accessibleDescription(), u8("[Platzhalter, noch keine Option gewählt]"));
    QTest::mouseClick(f.Picture3, Qt::LeftButton, {}, QPoint(300, 12));
    QTest::mouseClick(f.Picture2, Qt::LeftButton, {}, QPoint(150, 30));
    EXPECT_EQ(f.Label4->text(), u8("[Boykott]"));
    EXPECT_EQ(f.Label4->accessibleDescription(), u8("[Gewählte Option]"));
}

TEST_F(Uebersetzt, HandelUndWissenschaft) {
    fag& g = b->zeigen<fag>();
    EXPECT_EQ(g.Label2->text(), u8("[Vorhandene Staaten]"));
    EXPECT_EQ(g.Command2->text(), u8("[&Handel]"));
    EXPECT_EQ(g.Command2->shortcut(), QKeySequence(Qt::ALT | Qt::Key_H));
    fah& h = b->zeigen<fah>();
    EXPECT_EQ(h.windowTitle(), u8("[Tessaron - Strategischer Zug - Menü Wissenschaft]"));
    EXPECT_EQ(h.Label8[1]->text(), u8("[Noch benötigte WP's]"));
    EXPECT_EQ(h.Shape1->accessibleName(), u8("[Forschungsfortschritt]"));
    EXPECT_TRUE(h.List2->accessibleDescription().startsWith(u8("[Klick oder Pfeiltasten")));
    // A translated row is still the row the rules know.
    ASSERT_GT(h.List1->count(), 0);
    h.List1->setCurrentRow(0);
    h.List1_DblClick();
    EXPECT_TRUE(h.Label7->text().startsWith(u8("[Status: "))) << h.Label7->text().toStdString();
    EXPECT_FALSE(h.Label6->text().isEmpty());
}

TEST_F(UebersetzteKarte, Strategiekarte) {
    haupt& h = laden();
    EXPECT_EQ(h.windowTitle(), u8("[Tessaron - Strategischer Zug]"));
    EXPECT_EQ(h.Picture3->accessibleName(), u8("[Übersichtskarte]"));
    EXPECT_EQ(h.Command9->text(), u8("[Nächstes Feld]"));
    EXPECT_EQ(h.Command7->accessibleDescription(),
              u8("[Beendet das Spiel sofort, ohne Rückfrage; nichts wird gespeichert]"));
    QWidget* fokus = h.focusWidget();
    ASSERT_TRUE(fokus);
    EXPECT_TRUE(fokus->accessibleDescription().startsWith(u8("[Zug 0]")))
        << fokus->accessibleDescription().toStdString();
}

} // namespace
