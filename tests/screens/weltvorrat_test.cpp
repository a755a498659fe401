// The strategic map's memory made ready ahead: the map comes out the same however far the
// preparation got, and the purchase screen gets it done while the player buys.
#include "fixtures/einspieler.h"
#include "fixtures/spielumgebung.h"
#include "fixtures/strategiekarte.h"
#include "setup/fae.h"
#include "strategy/kacheln.h"
#include "strategy/weltvorrat.h"

#include <QTest>
#include <QTimer>
#include <algorithm>

using namespace tessaron;

namespace {

// The world as painted on a fresh blank from a freshly decoded sheet.
QImage erwarteteWelt(const Module1& m) {
    QImage welt(weltbreite, welthoehe, QImage::Format_RGB32);
    welt.fill(QColor(0, 0, 128));
    weltbildMalen(kachelplan(m), QImage(":/bilder/kachelbogen.bmp"), welt);
    return welt;
}

int alleSchritte() {
    Weltvorrat v;
    int n = 0;
    while (v.schritt()) ++n;
    return n;
}

TEST(Weltvorrat, JederStandGibtDieselbenBilder) {
    const QImage bogen(":/bilder/kachelbogen.bmp");
    QImage blau(weltbreite, welthoehe, QImage::Format_RGB32);
    blau.fill(QColor(0, 0, 128));
    const int alle = alleSchritte();
    ASSERT_GT(alle, 10); // really in small steps
    for (int schritte : {0, 1, 2, 5, alle - 1, alle}) {
        SCOPED_TRACE(schritte);
        Weltvorrat v;
        for (int i = 0; i < schritte; ++i) ASSERT_TRUE(v.schritt());
        EXPECT_EQ(v.fertig(), schritte == alle);
        EXPECT_TRUE(v.kachelbogen() == bogen);
        EXPECT_TRUE(v.blankoWelt() == blau);
        const QImage ziel = v.leseziel();
        EXPECT_EQ(ziel.size(), blau.size());
        EXPECT_EQ(ziel.format(), QImage::Format_RGB32);
        EXPECT_FALSE(v.fertig()); // handed over, nothing kept
    }
}

TEST_F(Strategiekarte, KarteGleichObVorbereitetOderNicht) {
    const QImage erwartet = erwarteteWelt(m);
    Weltvorrat& v = vorrat;
    for (int i = 0; i < 7; ++i) v.schritt(); // half way, as after a quick purchase
    haupt& h = laden();
    EXPECT_TRUE(h.Picture2->bild() == erwartet);
    EXPECT_TRUE(h.Picture1->bild() == erwartet);
    EXPECT_TRUE(h.kopieUeberDatei());
    EXPECT_FALSE(v.fertig());
}

TEST_F(Spielumgebung, KaufschirmBereitetDieKarteVor) {
    tabellenaufbau(m);
    fixtur::einSpieler(m, 40);
    m.staatskasse(1) = 150;
    fae& e = b->zeigen<fae>();
    EXPECT_TRUE(QTest::qWaitFor([this] { return vorrat.fertig(); }, 10000));
    e.hide(); // the map's memory stays ready for the click
    QTest::qWait(50);
    EXPECT_TRUE(vorrat.fertig());
}

// Behind the map the purchase screen prepares nothing: its steps stop as it is hidden, so the
// store the map has emptied is not filled again.
TEST_F(Spielumgebung, VerborgenerKaufschirmBereitetNichtsMehrVor) {
    tabellenaufbau(m);
    fixtur::einSpieler(m, 40);
    m.staatskasse(1) = 150;
    fae& e = b->zeigen<fae>();
    e.hide();
    auto schrittLaeuft = [&e] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return std::ranges::any_of(e.findChildren<QTimer*>(), &QTimer::isActive);
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return !schrittLaeuft(); }, 30000));
    EXPECT_FALSE(vorrat.fertig());
}

} // namespace
