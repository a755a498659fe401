/*
 * Paints the diplomacy screen's political map into a QImage. zeichenwut walks every map cell, asks
 * politfarbe for the colour of each owned cell and hands it to zelleFuellen, which writes a square
 * block straight into the image's scan lines; sea cells keep the fill from neuesPolitbild. The
 * colour comes from one of three sources, chosen by the map mode: a trade band from handelswert, a
 * treaty shade from the relation tables, or the country's own stored colour.
 */
#include "menus/politischekarte.h"

#include <algorithm>

namespace tessaron {

namespace {

// Each bound is inclusive: 25 gives bright red and 26 orange. Anything at or below 5, negatives
// included, gives the darkest red, and anything above 500 gives dark green.
QRgb handelsfarbe(int v) {
    if (v <= 5) return qRgb(120, 0, 0);
    if (v <= 25) return qRgb(220, 0, 0);
    if (v <= 60) return qRgb(240, 120, 0);
    if (v <= 110) return qRgb(230, 230, 0);
    if (v <= 230) return qRgb(210, 210, 210);
    if (v <= 500) return qRgb(30, 200, 30);
    return qRgb(0, 110, 0);
}

// The tables in their order; a later one that holds wins.
std::optional<QRgb> vertragsfarbe(const Module1& m, int s, int c) {
    // Starts empty, so a pair with no table set yields no colour. Example: war and alliance both
    // true give the alliance purple, because it is checked last.
    std::optional<QRgb> f;
    if (m.kriegsstatus(s, c) == wahr) f = qRgb(90, 90, 90);
    if (m.friedensstatus(s, c) == wahr) f = qRgb(240, 240, 210);
    if (m.waffenstillstandsstatus(s, c) == wahr) f = qRgb(180, 180, 180);
    if (m.paktstatus(s, c) == wahr) f = qRgb(200, 180, 240);
    if (m.allianzstatus(s, c) == wahr) f = qRgb(150, 60, 200);
    return f;
}

// An s of 0 counts as no state. zeichenwut passes 0 when the current player lies outside
// 1..spielerplaetze.
bool staat(int s) {
    return s >= 1 && s <= laenderzahl;
}

void zelleFuellen(QImage& bild, int i, int j, QRgb farbe) {
    const int links = politspalte(i, j);
    // The block is cut at politbreite, so a block at the right edge never writes past its scan
    // line. Rows are not cut.
    const int rechts = std::min(links + politzelle, politbreite);
    const int oben = zellenoben(politmass, {i, j});
    for (int y = oben; y < oben + politzelle; ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        std::fill(zeile + links, zeile + rechts, farbe);
    }
}

} // namespace

QImage neuesPolitbild() {
    QImage bild(politbreite, polithoehe, QImage::Format_RGB32);
    bild.fill(meerfarbe);
    return bild;
}

std::optional<QRgb> politfarbe(const Module1& m, int modus, int s, int c) {
    switch (modus) {
    case Kartenmodus::handel:
        // Without an own state (no player has picked one) there is no relation to show.
        return staat(s) ? handelsfarbe(m.handelswert(s, c)) : std::optional<QRgb>{};
    case Kartenmodus::politisch:
        return staat(s) ? vertragsfarbe(m, s, c) : std::nullopt;
    case Kartenmodus::information:
        // Each channel is the stored value times 16. Example: stored (8, 4, 15) gives RGB(128, 64,
        // 240).
        return qRgb(16 * m.laenderfarben(c, 1), 16 * m.laenderfarben(c, 2),
                    16 * m.laenderfarben(c, 3));
    default:
        return std::nullopt;
    }
}

void zeichenwut(const Module1& m, QImage& bild) {
    const int modus = m.kartenmodus;
    // Any mode outside handel..information leaves the picture exactly as it was drawn before.
    if (modus < Kartenmodus::handel || modus > Kartenmodus::information) return;
    const int s =
        m.aktspieler >= 1 && m.aktspieler <= spielerplaetze ? m.spielerstaat(m.aktspieler) : 0;
    // A cell no table decides keeps the colour of the cell drawn just before it.
    QRgb zuletzt = qRgb(0, 0, 0);
    // Columns run outer and rows inner. So "the cell just before" is the land cell above in the
    // same column, or the last land cell of an earlier column.
    for (int i = 1; i <= kartenbreite; ++i)
        for (int j = 1; j <= kartenhoehe; ++j) {
            const int c = m.karte(i, j);
            // Country 0 is sea: it keeps the sea fill and does not change zuletzt.
            if (c == 0) continue;
            zuletzt = politfarbe(m, modus, s, c).value_or(zuletzt);
            zelleFuellen(bild, i, j, zuletzt);
        }
}

std::optional<Zelle> zelleUnterPunkt(int x, int y) {
    // Uses the same politmass geometry as drawing, so a hit matches the block that was painted.
    return zelleUnterPixel(politmass, x, y);
}

} // namespace tessaron
