// Every screen at a device pixel ratio of 1.
#include "alleschirme_faelle.h"

TEST(Skala, LaeuftEinfach) {
    EXPECT_EQ(qApp->devicePixelRatio(), 1);
}
