// The way into the strategic map on a real display: plays one player through the setup
// screens as the game runs them, then times the last "Weiter..." of the unit purchase until
// the first paint of a map picture has reached the window. Prints the milliseconds alone.
#include "platform/bildflaeche.h"
#include "platform/bildschirme.h"
#include "schirmliste.h"
#include "setup/faa.h"
#include "setup/fab.h"
#include "setup/fac.h"
#include "setup/fae.h"
#include "state/zufall.h"
#include "strategy/haupt.h"
#include "strategy/weltvorrat.h"
#include "worldmap/fad.h"
#include "worldmap/kartenbild.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <cstdio>

using namespace tessaron;

namespace {

template <class T> T& erschienen(Bildschirme& b) {
    T& s = b.holen<T>();
    if (!QTest::qWaitForWindowExposed(&s, 10000)) qFatal("%s erscheint nicht", typeid(T).name());
    return s;
}

// The first paint of either map picture; the window is flushed within the same update, so
// a zero timer fires after the pixels have gone to the display.
class Malwaechter : public QObject {
  public:
    QElapsedTimer uhr;
    qint64 gemalt = -1;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (gemalt < 0 && e->type() == QEvent::Paint && qobject_cast<Bildflaeche*>(o) &&
            o->objectName().startsWith("Picture") && o->objectName() != "Picture3") {
            gemalt = 0;
            QTimer::singleShot(0, this, [this] {
                gemalt = uhr.nsecsElapsed();
                QCoreApplication::quit();
            });
        }
        return false;
    }
};

void landWaehlen(Module1& m, Bildschirme& b) {
    QTest::mouseClick(b.holen<fac>().Command2, Qt::LeftButton);
    fad& k = erschienen<fad>(b);
    for (int y = 2; y <= 64; ++y)
        for (int x = 2; x <= 103; ++x)
            if (m.karte(x, y) != 0) {
                QTest::mouseClick(k.flaeche, Qt::LeftButton, {},
                                  QPoint(zellenspalte(x, y) + 2, 4 * y - 2));
                QTest::mouseClick(k.Command1, Qt::LeftButton);
                return;
            }
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Module1 m;
    Zufall zufall;
    Weltvorrat vorrat;
    Bildschirme b(m, zufall, vorrat, schirmliste());
    b.meldung = [](QWidget*, const QString& titel, const QString&) {
        qFatal("Meldung: %s", qPrintable(titel));
    };
    QTest::keyClick(&b.zeigen<faa>(), Qt::Key_Space);
    fab& zahl = erschienen<fab>(b);
    QTest::mouseClick(zahl.option1[0], Qt::LeftButton);
    QTest::keyClick(&zahl, Qt::Key_Return);
    erschienen<fac>(b);
    landWaehlen(m, b);
    QTest::mouseClick(erschienen<fac>(b).Command1, Qt::LeftButton);
    fae& kauf = erschienen<fae>(b);
    QTest::qWait(300); // let the purchase screen settle, as a player reads it

    Malwaechter waechter;
    app.installEventFilter(&waechter);
    waechter.uhr.start();
    QTest::mouseClick(kauf.Command1, Qt::LeftButton);
    const qint64 geladen = waechter.uhr.nsecsElapsed();
    QTimer::singleShot(30000, &app, [] { qFatal("keine Karte nach 30 s"); });
    app.exec();
    // On the error channel, for the curious: how much of it the click itself took (the load).
    std::fprintf(stderr, "Laden %.1f ms, Barrierefreiheit %s\n", double(geladen) / 1e6,
                 QAccessible::isActive() ? "an" : "aus");
    std::printf("%.1f\n", double(waechter.gemalt) / 1e6);
    return 0;
}
