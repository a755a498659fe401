// The strategic map's tiles and minimap clicks at a device pixel ratio of 1.
#include "kachelbild_faelle.h"

TEST(Skala, LaeuftEinfach) {
    EXPECT_EQ(tessaron::skala(), 1);
}
