// The hexagonal grid: neighbours in offset rows, and the cell under a pixel at the three cell
// sizes the game draws (map screen, political map, strategic map).
#include "state/sechseckgitter.h"

#include <gtest/gtest.h>

#include <vector>

using namespace tessaron;

namespace {

using enum Gitterrichtung;

// Pairs a label for SCOPED_TRACE with one cell size, so a failure inside the whole-grid loops says
// which map it was on.
struct Mass {
    const char* name;
    Zellenmass mass;
};
// Both whole-grid tests below run once per entry, so adding a size here puts it through the same
// block and neighbour checks.
const Mass masse[] = {
    {"Weltkarte", kartenbildmass}, {"Politkarte", politmass}, {"Strategiekarte", strategiemass}};

} // namespace

// Neighbours depend on row parity. Odd rows sit half a cell left of even rows, so from (10,5) the
// upper-right neighbour is (10,4), while from (10,6) it is (11,5).
TEST(Nachbarn, VersetzteZeilen) {
    struct Fall {
        Zelle von;
        Gitterrichtung d;
        Zelle soll;
    };
    const Fall faelle[] = {
        {{10, 5}, links, {9, 5}},       {{10, 5}, rechts, {11, 5}},
        {{10, 5}, obenlinks, {9, 4}},   {{10, 5}, untenlinks, {9, 6}},
        {{10, 5}, obenrechts, {10, 4}}, {{10, 5}, untenrechts, {10, 6}},
        {{10, 6}, obenlinks, {10, 5}},  {{10, 6}, untenlinks, {10, 7}},
        {{10, 6}, obenrechts, {11, 5}}, {{10, 6}, untenrechts, {11, 7}},
    };
    for (const Fall& f : faelle) {
        // d is used as an index into gegen, so this relies on the six directions being numbered 0
        // to 5 in the order gegen lists their opposites.
        const int d = static_cast<int>(f.d);
        EXPECT_EQ(nachbar(f.von, f.d), f.soll) << f.von.x << "," << f.von.y << " d=" << d;
        // The opposite move leads back: 0<->1, 2<->5, 3<->4.
        constexpr Gitterrichtung gegen[] = {rechts,     links,      untenrechts,
                                            obenrechts, untenlinks, obenlinks};
        // Walking back catches a parity slip in which a move and its opposite disagree about the
        // shifted row.
        EXPECT_EQ(nachbar(f.soll, gegen[d]), f.von);
    }
}

// gitterrichtung(n) must agree with the gitterrichtungen table at every index. The two spot checks
// pin the ends of the numbering to links and untenrechts.
TEST(Nachbarn, RichtungsnummernWieGezogen) {
    for (int n = 0; n < 6; ++n) EXPECT_EQ(gitterrichtung(n), gitterrichtungen[std::size_t(n)]);
    EXPECT_EQ(gitterrichtung(0), links);
    EXPECT_EQ(gitterrichtung(5), untenrechts);
}

// The valid range is 1..104 across and 1..65 down. Column 0, row 0, column 105, row 66 and
// negative cells fall outside.
TEST(Gitter, Grenzen) {
    const struct {
        Zelle z;
        bool innen;
    } faelle[] = {{{1, 1}, true},  {{104, 65}, true}, {{0, 1}, false},  {{105, 1}, false},
                  {{1, 0}, false}, {{1, 66}, false},  {{52, 33}, true}, {{-1, -1}, false}};
    for (const auto& f : faelle) EXPECT_EQ(imGitter(f.z), f.innen) << f.z.x << "," << f.z.y;
}

// At size 4, even rows start 3 pixels in, so (2,4) lies in that gap and (3,4) is cell (1,2). Cell
// 104 of row 2 spans 3+4*103 = 415 to 418, so 419 is off the grid. 65 rows of 4 pixels end at
// pixel 259.
TEST(Gitter, ZelleUnterPixel) {
    const struct {
        Zellenmass mass;
        int px, py;
        std::optional<Zelle> zelle;
    } faelle[] = {
        // 4 pixels, even rows 3 further right
        {kartenbildmass, 0, 0, Zelle{1, 1}},
        {kartenbildmass, 3, 3, Zelle{1, 1}},
        {kartenbildmass, 4, 0, Zelle{2, 1}},
        {kartenbildmass, 2, 4, std::nullopt},
        {kartenbildmass, 3, 4, Zelle{1, 2}},
        {kartenbildmass, 7, 4, Zelle{2, 2}},
        {kartenbildmass, 415, 0, Zelle{104, 1}},
        {kartenbildmass, 416, 0, std::nullopt},
        {kartenbildmass, 418, 4, Zelle{104, 2}},
        {kartenbildmass, 419, 4, std::nullopt},
        {kartenbildmass, 0, 259, Zelle{1, 65}},
        {kartenbildmass, 0, 260, std::nullopt},
        {kartenbildmass, -1, 0, std::nullopt},
        // 6 pixels, even rows 3 further right
        {politmass, 2, 6, std::nullopt},
        {politmass, 3, 6, Zelle{1, 2}},
        {politmass, 9, 6, Zelle{2, 2}},
        {politmass, 623, 0, Zelle{104, 1}},
        {politmass, 624, 0, std::nullopt},
        {politmass, 626, 6, Zelle{104, 2}},
        {politmass, 627, 6, std::nullopt},
        {politmass, 0, 389, Zelle{1, 65}},
        {politmass, 0, 390, std::nullopt},
        {politmass, -6, 0, std::nullopt},
        {politmass, 0, -1, std::nullopt},
        // 30 pixels, even rows half a cell further right
        {strategiemass, 29, 29, Zelle{1, 1}},
        {strategiemass, 30, 0, Zelle{2, 1}},
        {strategiemass, 14, 30, std::nullopt},
        {strategiemass, 15, 30, Zelle{1, 2}},
        {strategiemass, 44, 59, Zelle{1, 2}},
        {strategiemass, 45, 30, Zelle{2, 2}},
        {strategiemass, 3119, 0, Zelle{104, 1}},
        {strategiemass, 3120, 0, std::nullopt},
        {strategiemass, 3134, 30, Zelle{104, 2}},
        {strategiemass, 3135, 30, std::nullopt},
        {strategiemass, 0, 1949, Zelle{1, 65}},
        {strategiemass, 0, 1950, std::nullopt},
        {strategiemass, -1, 0, std::nullopt},
    };
    // The cell size goes into the message to tell the three groups apart.
    for (const auto& f : faelle)
        EXPECT_EQ(zelleUnterPixel(f.mass, f.px, f.py), f.zelle)
            << f.mass.groesse << ": " << f.px << "," << f.py;
}

// Every pixel of a cell's block leads back to that cell.
TEST(Gitter, BlockFuehrtZuSeinerZelle) {
    for (const Mass& m : masse) {
        SCOPED_TRACE(m.name);
        // g is the edge of a cell's square block in pixels.
        const int g = m.mass.groesse;
        for (int y = 1; y <= kartenhoehe; ++y)
            for (int x = 1; x <= kartenbreite; ++x) {
                const Zelle z{x, y};
                const int links = zellenlinks(m.mass, z), oben = zellenoben(m.mass, z);
                // Every one of the g*g pixels from the corner given by zellenlinks and zellenoben
                // must map back to z. A gap or overlap between neighbouring blocks fails here.
                for (int j = 0; j < g; ++j)
                    for (int i = 0; i < g; ++i)
                        ASSERT_EQ(zelleUnterPixel(m.mass, links + i, oben + j), z)
                            << x << "," << y << " +" << i << "," << j;
            }
    }
}

// The pictures show the same grid the walks use: the pixel right of a block lies in the right
// neighbour, and the pixels under a block lie in exactly its two lower neighbours.
TEST(Gitter, AngrenzendeBloeckeSindNachbarn) {
    for (const Mass& m : masse) {
        SCOPED_TRACE(m.name);
        const int g = m.mass.groesse;
        // Both loops stop one short of the last row and column, so the pixels right of and below
        // each tested block still belong to the grid.
        for (int y = 1; y < kartenhoehe; ++y)
            for (int x = 1; x < kartenbreite; ++x) {
                const Zelle z{x, y};
                const int links = zellenlinks(m.mass, z), oben = zellenoben(m.mass, z);
                // The first pixel past the block's right edge must lie in the right neighbour.
                ASSERT_EQ(zelleUnterPixel(m.mass, links + g, oben), nachbar(z, rechts));
                std::vector<Zelle> darunter;
                for (int i = 0; i < g; ++i) {
                    const auto u = zelleUnterPixel(m.mass, links + i, oben + g);
                    // Pixels below that fall into a row's edge gap give no cell and are skipped.
                    if (!u) continue;
                    ASSERT_TRUE(benachbart(z, *u)) << x << "," << y << " +" << i;
                    // Only a change of cell is recorded, so a run of pixels in one cell adds one
                    // entry, and the list keeps left-to-right order.
                    if (darunter.empty() || darunter.back() != *u) darunter.push_back(*u);
                }
                // In column 1 an odd row's lower-left neighbour lies in column 0, off the grid.
                // The exact two-cell list is therefore checked only from column 2 on.
                if (x > 1) {
                    ASSERT_EQ(darunter,
                              (std::vector<Zelle>{nachbar(z, untenlinks), nachbar(z, untenrechts)}))
                        << x << "," << y;
                }
            }
    }
}
