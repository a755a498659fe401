// One game set up as a person would: title, two players with names, colours and countries
// chosen on the map, the purchase, and the strategic map.

#include "platform/aufdownwahl.h"
#include "platform/bildflaeche.h"
#include "setup/faa.h"
#include "setup/fab.h"
#include "setup/fac.h"
#include "setup/fae.h"
#include "spielumgebung.h"
#include "strategy/haupt.h"
#include "worldmap/fad.h"
#include "worldmap/kartenbild.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using namespace tessaron;

namespace {

struct Spielablauf : Spielumgebung {
    void landWaehlen(int nicht) {
        fac& s = schirm<fac>();
        QTest::mouseClick(s.Command2, Qt::LeftButton);
        fad& k = schirm<fad>();
        ASSERT_TRUE(k.isVisible());
        for (int x = 2; x <= 103; ++x)
            for (int y = 2; y <= 64; ++y)
                if (m.karte(x, y) != 0 && m.karte(x, y) != nicht) {
                    QTest::mouseClick(k.flaeche, Qt::LeftButton, {},
                                      QPoint(zellenspalte(x, y) + 2, 4 * y - 2));
                    QTest::mouseClick(k.Command1, Qt::LeftButton);
                    return;
                }
    }
    void eingeben(QLineEdit* feld, const QString& text) {
        feld->selectAll();
        tastatur(feld, text);
    }
};

TEST_F(Spielablauf, VomTitelBisZurStrategiekarte) {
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
    EXPECT_FALSE(e.isVisible());
    EXPECT_EQ(m.aktspieler, 1);
    EXPECT_TRUE(h.Label1->text().startsWith("Mustermann"));
}

} // namespace
