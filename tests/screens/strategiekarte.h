#pragma once
// The strategic map's test bench: a generated world with one player, "map.jpg" written into a
// folder of its own, and pointer moves delivered as the window system does.

#include "platform/bildflaeche.h"
#include "spielumgebung.h"
#include "strategy/haupt.h"
#include "worldmap/kartenbild.h"
#include "worldmap/kartengenerator.h"

#include <QDir>
#include <QMouseEvent>
#include <QTemporaryDir>

namespace tessaron {

struct Strategiekarte : Spielumgebung {
    QTemporaryDir ordner;
    QString vorher = QDir::currentPath();
    int beendet = 0;

    void SetUp() override {
        Spielumgebung::SetUp();
        ASSERT_TRUE(ordner.isValid());
        QDir::setCurrent(ordner.path());
        b->beenden = [this] { ++beendet; };
        tabellenaufbau(m);
        QImage bild = neuesKartenbild();
        Kartengenerator(m, zufall, bild).erzeugen();
        m.spieleranzahl = 1;
        m.regentennamen(1) = "Regent";
        m.landnamen(1) = "Staat";
        m.spielerfarbe(1) = 4;
        m.regierungsform(1) = 2;
        m.spielerstaat(1) = 40;
    }
    void TearDown() override {
        Spielumgebung::TearDown();
        QDir::setCurrent(vorher);
    }
    haupt& laden() { return b->zeigen<haupt>(); }
    // A pointer move as the window system delivers it, with mouse tracking and propagation.
    void bewegen(QWidget* w, QPoint p, Qt::MouseButtons knoepfe = Qt::NoButton) {
        QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, knoepfe, {});
        QSpontaneKeyEvent::setSpontaneous(&e);
        QApplication::sendEvent(w, &e);
    }
    // The picture pixel that shows window point (wx, wy) of Frame1.
    QPoint inBild(Bildflaeche* bild, int wx, int wy) { return QPoint(wx, wy) - bild->pos(); }
};

} // namespace tessaron
