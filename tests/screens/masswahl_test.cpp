// The scale the screens get on each monitor: the desktop's where a whole 800 x 600 screen fits
// on the monitor, the largest quarter step that fits where not, and the player's own always.
#include "platform/masswahl.h"

#include <QProcessEnvironment>
#include <gtest/gtest.h>
#include <vector>

using namespace tessaron;

namespace {

TEST(Masswahl, GroesstesMassBeiDemDerGanzeSchirmAufDenMonitorPasst) {
    const struct {
        QSize frei;     // the monitor's free area, device pixels
        qreal desktop;  // the desktop's scale (Xft.dpi / 96)
        qreal erwartet; // the scale the screens are shown at
    } faelle[] = {
        // Common monitors at Xft.dpi 96, 120, 144 and 192.
        {{1280, 720}, 1, 1},
        {{1280, 720}, 1.25, 1},
        {{1280, 720}, 1.5, 1},
        {{1280, 720}, 2, 1},
        {{1366, 768}, 1, 1},
        {{1366, 768}, 1.25, 1.25},
        {{1366, 768}, 1.5, 1.25},
        {{1366, 768}, 2, 1.25},
        {{1280, 1024}, 1, 1},
        {{1280, 1024}, 1.25, 1.25},
        {{1280, 1024}, 1.5, 1.5},
        {{1280, 1024}, 2, 1.5},
        {{1920, 1080}, 1, 1},
        {{1920, 1080}, 1.25, 1.25},
        {{1920, 1080}, 1.5, 1.5},
        {{1920, 1080}, 2, 1.75},
        {{2560, 1600}, 1, 1},
        {{2560, 1600}, 1.25, 1.25},
        {{2560, 1600}, 1.5, 1.5},
        {{2560, 1600}, 2, 2},
        // A panel takes rows: 1366 x 768 at 1.25 no longer holds 750 rows.
        {{1366, 741}, 1.25, 1},
        {{1920, 1050}, 2, 1.75},
        // Exactly fitting counts as fitting, one pixel less does not.
        {{1600, 1200}, 2, 2},
        {{1599, 1200}, 2, 1.75},
        // The desktop's own scale stands where it fits, fractional or not a quarter step.
        {{1920, 1080}, 1.1, 1.1},
        {{1920, 1080}, 1.8, 1.8},
        {{3840, 2160}, 3, 3},
        {{3840, 2160}, 4, 3.5},
        // Never below 1: a monitor too small even for the design size keeps it.
        {{1024, 576}, 1, 1},
        {{1024, 576}, 2, 1},
        {{640, 480}, 1.5, 1},
        // A desktop that shrinks is left to it.
        {{640, 480}, 0.75, 0.75},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message()
                     << f.frei.width() << "x" << f.frei.height() << " bei " << f.desktop);
        EXPECT_EQ(passendesMass(f.frei, f.desktop), f.erwartet);
    }
}

QProcessEnvironment umgebung(std::initializer_list<std::pair<const char*, const char*>> werte) {
    QProcessEnvironment u;
    for (const auto& [name, wert] : werte) u.insert(name, wert);
    return u;
}

TEST(Masswahl, JederMonitorSeinMassUndDasEigeneDesSpielersGewinnt) {
    const std::vector<Monitor> zweiMonitore{{{1280, 1024}, 2}, {{3840, 2160}, 2}};
    const std::vector<Monitor> passend{{{1920, 1080}, 1.5}, {{1280, 1024}, 1}};
    const struct {
        QProcessEnvironment umgebung;
        const std::vector<Monitor>& monitore;
        const char* erwartet;
    } faelle[] = {
        {umgebung({}), zweiMonitore, "1.5;2"},
        {umgebung({{"QT_SCALE_FACTOR", ""}, {"QT_SCREEN_SCALE_FACTORS", ""}}), zweiMonitore,
         "1.5;2"},
        {umgebung({}), passend, ""}, // every monitor keeps the desktop's scale
        {umgebung({{"QT_SCALE_FACTOR", "2"}}), zweiMonitore, ""},
        {umgebung({{"QT_SCREEN_SCALE_FACTORS", "2;2"}}), zweiMonitore, ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.erwartet);
        EXPECT_EQ(massliste(f.umgebung, f.monitore), QByteArray(f.erwartet));
    }
}

} // namespace
