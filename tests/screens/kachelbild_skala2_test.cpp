// The strategic map's tiles and minimap clicks at a device pixel ratio of 2, set before the
// application exists, so every screen of this executable is created at that ratio.
#include "kachelbild_faelle.h"

namespace {
const bool skalaZwei = qputenv("QT_SCALE_FACTOR", "2");
}

TEST(Skala, LaeuftWirklichDoppelt) {
    EXPECT_TRUE(skalaZwei);
    EXPECT_EQ(tessaron::skala(), 2);
}
