// The diplomacy screen's pictures and clicks at a device pixel ratio of 1.
#include "diplomatiebild_faelle.h"

TEST(Skala, LaeuftEinfach) {
    EXPECT_EQ(tessaron::skala(), 1);
}
