// The title screen's art and buttons at a device pixel ratio of 2, before the application
// exists, so every screen of this executable is created at that ratio.
#include "titelbild_faelle.h"

namespace {
const bool skalaZwei = qputenv("QT_SCALE_FACTOR", "2");
}

TEST(Skala, LaeuftWirklichDoppelt) {
    EXPECT_TRUE(skalaZwei);
    EXPECT_EQ(tessaron::skala(), 2);
}
