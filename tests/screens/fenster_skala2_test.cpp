// Every screen on a desktop smaller than the screens: at a scale factor of 2 the offscreen
// desktop of 800 x 600 pixels is 400 x 300 wide, and centring would place the screens'
// top-left corners, with their title lines and first controls, beyond its top-left edge.

#include "fensterfaelle.h"

#include <QScreen>

using namespace tessaron;

namespace {

const bool skalaZwei = qputenv("QT_SCALE_FACTOR", "2");

TEST_P(Fenster, ObenLinksAufDemDesktop) {
    ASSERT_TRUE(skalaZwei);
    Formular& f = GetParam().oeffnen(*b);
    const QRect desktop = f.screen()->availableGeometry();
    ASSERT_LT(desktop.width(), 800);
    EXPECT_TRUE(desktop.contains(f.frameGeometry().topLeft()))
        << f.frameGeometry().topLeft().x() << "," << f.frameGeometry().topLeft().y();
}

INSTANTIATE_TEST_SUITE_P(Schirme, Fenster, ::testing::ValuesIn(jederSchirm()), fensterfallname);

} // namespace
