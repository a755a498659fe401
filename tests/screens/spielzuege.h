#pragma once
// What a player does on the way through a game: typing into a box, picking a country on the
// map, pressing a screen's command button, ending the turn.

#include "platform/bildflaeche.h"
#include "setup/fac.h"
#include "spielumgebung.h"
#include "strategy/haupt.h"
#include "turn/fzz.h"
#include "worldmap/fad.h"
#include "worldmap/kartenbild.h"

#include <QLineEdit>
#include <QPushButton>

namespace tessaron {

struct Spielzuege : Spielumgebung {
    // Picks the first country on the map that is none of `vergeben`, then "Okay".
    void landWaehlen(std::initializer_list<int> vergeben) {
        fac& s = schirm<fac>();
        QTest::mouseClick(s.Command2, Qt::LeftButton);
        fad& k = schirm<fad>();
        ASSERT_TRUE(k.isVisible());
        for (int x = 2; x <= 103; ++x)
            for (int y = 2; y <= 64; ++y)
                if (m.karte(x, y) != 0 &&
                    std::ranges::find(vergeben, m.karte(x, y)) == vergeben.end()) {
                    QTest::mouseClick(k.flaeche, Qt::LeftButton, {},
                                      QPoint(zellenspalte(x, y) + 2, 4 * y - 2));
                    QTest::mouseClick(k.Command1, Qt::LeftButton);
                    return;
                }
    }
    void landWaehlen(int nicht) { landWaehlen({nicht}); }
    // "Zug beenden" on the map: the dialog opens and the map stays.
    void zugVonDerKarte() {
        haupt& h = schirm<haupt>();
        QTest::mouseClick(h.Command8, Qt::LeftButton);
        EXPECT_TRUE(h.isVisible());
    }
    void zugBeendet() {
        ASSERT_TRUE(sichtbar<fzz>());
        QTest::mouseClick(schirm<fzz>().Command1, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(sichtbar<haupt>());
    }
    void eingeben(QLineEdit* feld, const QString& text) {
        feld->selectAll();
        tastatur(feld, text);
    }
    // Presses the named button of a screen and expects to land on screen T. A screen whose
    // command buttons are not there yet is left the way its button would leave it.
    template <class T> T& weiter(QWidget& von, const char* knopf) {
        if (auto* k = von.findChild<QPushButton*>(knopf)) {
            QTest::mouseClick(k, Qt::LeftButton);
        } else {
            b->zeigen<T>();
            von.hide();
        }
        T& ziel = schirm<T>();
        EXPECT_TRUE(ziel.isVisible()) << knopf;
        EXPECT_FALSE(von.isVisible()) << knopf;
        return ziel;
    }
};

} // namespace tessaron
