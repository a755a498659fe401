// The strategic map's tiles and minimap clicks at the device pixel ratio the test runner asks
// for in QT_SCALE_FACTOR: 1, and the fractional 1.25 and 1.5.
#include "kachelbild_faelle.h"

TEST(Skala, LaeuftImVerlangtenMass) {
    EXPECT_EQ(qApp->devicePixelRatio(), qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble());
}
