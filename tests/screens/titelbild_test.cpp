// The title screen's art and buttons at a device pixel ratio of 1.
#include "titelbild_faelle.h"

TEST(Skala, LaeuftEinfach) {
    EXPECT_EQ(tessaron::skala(), 1);
}
