// A whole game played with the keyboard alone, as a player without a mouse would: every key
// goes to the control that has the focus, Tab moves it, and no control is clicked or set by the
// test. Title, two players with countries picked by the map's marker, the purchase, then two
// turns with a research target, a diplomacy tab and a country, and the end of each turn.

#include "fixtures/spielzuege.h"
#include "menus/faf.h"
#include "menus/fah.h"
#include "platform/aufdownwahl.h"
#include "platform/bildflaeche.h"
#include "platform/reiterleiste.h"
#include "setup/faa.h"
#include "setup/fab.h"
#include "setup/fae.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

using namespace tessaron;

namespace {

struct Tastenspiel : Spielzuege {
    static QWidget* fokus() { return QApplication::focusWidget(); }
    // A key as the keyboard gives it, to the focused control; its release goes to whichever
    // control has the focus by then, as on a desktop when the key switched screens.
    void taste(int k, Qt::KeyboardModifiers mit = Qt::NoModifier) {
        for (bool druck : {true, false}) {
            QWidget* ziel = fokus() ? fokus() : QApplication::activeWindow();
            ASSERT_NE(ziel, nullptr);
            if (druck)
                QTest::keyPress(ziel, static_cast<Qt::Key>(k), mit);
            else
                QTest::keyRelease(ziel, static_cast<Qt::Key>(k), mit);
        }
    }
    void tabBis(QWidget* ziel) {
        for (int i = 0; i < 60 && fokus() != ziel; ++i) taste(Qt::Key_Tab);
        ASSERT_EQ(fokus(), ziel) << ziel->objectName().toStdString();
    }
    // A command key presses its button visibly, so the next screen comes a moment later.
    template <class T> T& aktiv() {
        EXPECT_TRUE(QTest::qWaitFor([this] { return sichtbar<T>(); }));
        T& s = schirm<T>();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&s)) << s.objectName().toStdString();
        return s;
    }
    // A map's marker walks the rows in a serpentine, so every cell comes in reach, until
    // `fertig` holds.
    template <class Ort, class Fertig> void wandern(Ort wo, Fertig fertig) {
        bool ostwaerts = true;
        for (int i = 0; i < kartenbreite * kartenhoehe && !fertig(); ++i) {
            const int x = wo().x;
            if ((ostwaerts && x == kartenbreite) || (!ostwaerts && x == 1)) {
                taste(Qt::Key_Down);
                ostwaerts = !ostwaerts;
            } else {
                taste(ostwaerts ? Qt::Key_Right : Qt::Key_Left);
            }
        }
    }
    // The world map's marker walks to a country no one holds, and Return picks it.
    void landPerTaste(int vergeben) {
        fad& k = aktiv<fad>();
        abwarten([&k] { return !k.erzeugtGerade(); });
        tabBis(k.flaeche);
        auto frei = [&] {
            const Zelle z = k.markierung();
            const int land = m.karte(z.x, z.y);
            return land != 0 && land != vergeben;
        };
        wandern([&k] { return k.markierung(); }, frei);
        ASSERT_TRUE(frei());
        const Zelle z = k.markierung();
        taste(Qt::Key_Return);
        ASSERT_EQ(m.spielerstaat(m.aktspieler), m.karte(z.x, z.y));
        tabBis(k.Command1); // "Okay"
        taste(Qt::Key_Space);
    }
    void zugBeenden(int zug) {
        taste(Qt::Key_Z, Qt::AltModifier);
        fzz& dialog = aktiv<fzz>();
        ASSERT_EQ(fokus(), dialog.Command1);
        taste(Qt::Key_Return);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(b->vorhanden<fzz>());
        aktiv<haupt>();
        EXPECT_EQ(m.zugnummer, zug);
    }
};

TEST_F(Tastenspiel, VomTitelDurchZweiZuege) {
    b->zeigen<faa>();
    aktiv<faa>();
    taste(Qt::Key_Space);

    fab& zahl = aktiv<fab>();
    tabBis(zahl.option1[0]);
    taste(Qt::Key_Down);
    ASSERT_TRUE(zahl.option1[1]->isChecked());
    taste(Qt::Key_Return);
    ASSERT_EQ(m.spieleranzahl, 2);

    // Player 1 keeps the names and colour the screen offers.
    fac& s = aktiv<fac>();
    tabBis(s.Command2); // "Landwahl..."
    taste(Qt::Key_Space);
    landPerTaste(0);
    ASSERT_TRUE(aktiv<fac>().isVisible());
    const int land1 = m.spielerstaat(1);
    tabBis(s.Command1); // "nächster..."
    taste(Qt::Key_Space);
    ASSERT_EQ(m.aktspieler, 2);

    // Player 2 begins in the emptied name field.
    ASSERT_EQ(fokus(), s.spielername);
    tastatur(fokus(), QString::fromUtf8("Jörg"));
    tabBis(s.spielerland);
    tastatur(fokus(), QString::fromUtf8("Weißland"));
    tabBis(s.VScroll2);
    for (int i = 0; i < 4; ++i) taste(Qt::Key_Down);
    tabBis(s.Command2);
    taste(Qt::Key_Space);
    landPerTaste(land1);
    aktiv<fac>();
    tabBis(s.Command1); // "weiter..."
    taste(Qt::Key_Space);
    ASSERT_TRUE(meldungen.empty()) << meldungen.front().titel.toStdString();
    EXPECT_EQ(m.laendernamen(m.spielerstaat(2)), QString::fromUtf8("Weißland"));

    fae& e = aktiv<fae>();
    for (int spieler = 1; spieler <= 2; ++spieler) {
        tabBis(e.Command1); // "Weiter..."
        taste(Qt::Key_Space);
    }
    haupt& h = aktiv<haupt>();
    EXPECT_EQ(m.aktspieler, 1);

    // Turn 1: a research target, then diplomacy's tabs and a country on its map.
    taste(Qt::Key_W, Qt::AltModifier);
    fah& w = aktiv<fah>();
    tabBis(w.List1);
    taste(Qt::Key_Down);
    ASSERT_NE(w.List1->currentItem(), nullptr);
    const QString ziel = w.List1->currentItem()->text();
    taste(Qt::Key_Return);
    ASSERT_NE(m.akterfindung(1), 0);
    EXPECT_TRUE(ziel.contains(m.erfindungsnamen(m.akterfindung(1))));

    taste(Qt::Key_D, Qt::AltModifier);
    faf& d = aktiv<faf>();
    auto* reiter = d.findChild<Reiterleiste*>();
    ASSERT_NE(reiter, nullptr);
    tabBis(reiter);
    const int vorher = reiter->gewaehlt();
    const int modus = m.kartenmodus;
    taste(vorher > 0 ? Qt::Key_Left : Qt::Key_Right);
    EXPECT_NE(reiter->gewaehlt(), vorher);
    EXPECT_NE(m.kartenmodus, modus);
    tabBis(d.Picture1);
    const QString leer = d.Label3->text();
    wandern([&d] { return d.kartenmarke(); },
            [&] { return m.karte(d.kartenmarke().x, d.kartenmarke().y) != 0; });
    taste(Qt::Key_Return);
    EXPECT_NE(d.Label3->text(), leer);
    zugBeenden(1);

    // Turn 2: the research has moved on, and the turn ends from the science screen.
    taste(Qt::Key_W, Qt::AltModifier);
    aktiv<fah>();
    EXPECT_NE(w.Label7->text(), QString::fromUtf8("Status:  0%"));
    zugBeenden(2);
    EXPECT_TRUE(h.isVisible());
}

} // namespace
