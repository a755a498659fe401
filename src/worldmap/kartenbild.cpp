/*
 * Draws on the indexed map picture, where each pixel byte is a palette number. Cells become 4 x 4
 * blocks placed by the hex grid, the frame is four straight lines, and the box fills whole rows
 * inside it. The flood fill paints span by span from a stack of seeds. Pixels outside the picture
 * are dropped when written and read back as -1 by bildpunkt.
 */
#include "worldmap/kartenbild.h"

#include "state/palette.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace tessaron {

namespace {

bool imBild(const QImage& bild, int px, int py) {
    return px >= 0 && py >= 0 && px < bild.width() && py < bild.height();
}

// Writes the byte straight into its row, so callers may draw partly off the edge.
void setzen(QImage& bild, int px, int py, int farbe) {
    if (imBild(bild, px, py)) bild.scanLine(py)[px] = static_cast<uchar>(farbe);
}

// Both ends are included: x1 = 2, x2 = 4 sets three pixels, and a reversed range sets none.
void waagrecht(QImage& bild, int x1, int x2, int py, int farbe) {
    for (int px = x1; px <= x2; ++px) setzen(bild, px, py, farbe);
}

void senkrecht(QImage& bild, int px, int y1, int y2, int farbe) {
    for (int py = y1; py <= y2; ++py) setzen(bild, px, py, farbe);
}

} // namespace

QImage neuesKartenbild() {
    QImage bild(bildbreite, bildhoehe, QImage::Format_Indexed8);
    bild.setColorTable(palettentabelle());
    kartenbildLeeren(bild);
    return bild;
}

void kartenbildLeeren(QImage& bild) {
    bild.fill(schwarz);
}

void zelleZeichnen(QImage& bild, int x, int y, int farbe) {
    const int links = zellenspalte(x, y);
    const int oben = zellenoben(kartenbildmass, {x, y});
    // When the whole block lies inside, four 4-byte memsets draw it. Otherwise each pixel goes
    // through setzen, which clips it.
    if (links >= 0 && oben >= 0 && links + 4 <= bild.width() && oben + 4 <= bild.height()) {
        for (int py = oben; py < oben + 4; ++py) std::memset(bild.scanLine(py) + links, farbe, 4);
        return;
    }
    for (int py = oben; py < oben + 4; ++py)
        for (int px = links; px < links + 4; ++px) setzen(bild, px, py, farbe);
}

void rahmenZeichnen(QImage& bild, int farbe) {
    waagrecht(bild, rahmenlinks, rahmenrechts, rahmenoben, farbe);
    waagrecht(bild, rahmenlinks, rahmenrechts, rahmenunten, farbe);
    senkrecht(bild, rahmenlinks, rahmenoben, rahmenunten, farbe);
    senkrecht(bild, rahmenrechts, rahmenoben, rahmenunten, farbe);
}

void kastenZeichnen(QImage& bild, int rand, int fuellung) {
    // Whole rows at once: this runs at the start of every map.
    const int links = std::max(rahmenlinks + 1, 0);
    const int rechts = std::min(rahmenrechts - 1, bild.width() - 1);
    const int unten = std::min(rahmenunten - 1, bild.height() - 1);
    // The fill stays one pixel inside the frame lines. With the frame at 1..416 by 1..261, rows
    // 2..260 get columns 2..415, and then the outline is drawn.
    for (int py = std::max(rahmenoben + 1, 0); py <= unten && links <= rechts; ++py)
        std::memset(bild.scanLine(py) + links, fuellung,
                    static_cast<std::size_t>(rechts - links + 1));
    rahmenZeichnen(bild, rand);
}

int bildpunkt(const QImage& bild, int px, int py) {
    return imBild(bild, px, py) ? bild.constScanLine(py)[px] : -1;
}

// Uses a scratch buffer made for this one fill.
void flutfuellen(QImage& bild, int px, int py, int farbe, int randfarbe) {
    std::vector<uchar> marken;
    flutfuellen(bild, px, py, farbe, randfarbe, marken);
}

void flutfuellen(QImage& bild, int px, int py, int farbe, int randfarbe,
                 std::vector<uchar>& marken) {
    if (!imBild(bild, px, py)) return;
    const int b = bild.width();
    const int h = bild.height();
    const auto zeilenlaenge = static_cast<std::size_t>(bild.bytesPerLine());
    uchar* const bits = bild.bits(); // detaches once, not at every row
    // Visited marks keep the fill finite even where a pixel already has the fill colour.
    marken.assign(static_cast<std::size_t>(b) * static_cast<std::size_t>(h), 0);
    // A pixel is open while this fill has not reached it and it is not of the border colour.
    auto innen = [&](int x, int y) {
        return marken[static_cast<std::size_t>(y) * b + x] == 0 &&
               bits[y * zeilenlaenge + x] != randfarbe;
    };
    // A start on a border pixel, or outside the picture, fills nothing.
    if (!innen(px, py)) return;

    std::vector<Zelle> keime{{px, py}};
    while (!keime.empty()) {
        const Zelle k = keime.back();
        keime.pop_back();
        // An earlier span may have covered this seed since it was pushed.
        if (!innen(k.x, k.y)) continue;
        // Widens from the seed to the whole open run on its row.
        int links = k.x;
        while (links > 0 && innen(links - 1, k.y)) --links;
        int rechts = k.x;
        while (rechts + 1 < b && innen(rechts + 1, k.y)) ++rechts;
        const auto laenge = static_cast<std::size_t>(rechts - links + 1);
        std::memset(bits + k.y * zeilenlaenge + links, farbe, laenge);
        std::memset(marken.data() + static_cast<std::size_t>(k.y) * b + links, 1, laenge);
        // One seed per run of open pixels in the rows above and below the span.
        for (int ny : {k.y - 1, k.y + 1}) {
            if (ny < 0 || ny >= h) continue;
            bool imLauf = false;
            // If row ny is open at x = 3..4 and 7 under the span 3..8, seeds go to (3, ny) and (7,
            // ny).
            for (int x = links; x <= rechts; ++x) {
                const bool offen = innen(x, ny);
                if (offen && !imLauf) keime.push_back({x, ny});
                imLauf = offen;
            }
        }
    }
}

} // namespace tessaron
