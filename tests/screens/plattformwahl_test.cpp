// Which window system the game asks Qt for, from the environment it was started in.
#include "platform/plattformwahl.h"

#include <QProcessEnvironment>
#include <gtest/gtest.h>
#include <optional>

using namespace tessaron;

namespace {

using Wert = std::optional<const char*>; // nullopt: the variable is not set at all

QProcessEnvironment umgebung(Wert qpa, Wert display, Wert wayland, Wert sitzung) {
    QProcessEnvironment u;
    const std::pair<const char*, Wert> werte[] = {{"QT_QPA_PLATFORM", qpa},
                                                  {"DISPLAY", display},
                                                  {"WAYLAND_DISPLAY", wayland},
                                                  {"XDG_SESSION_TYPE", sitzung}};
    for (const auto& [name, wert] : werte)
        if (wert) u.insert(QString::fromLatin1(name), QString::fromLatin1(*wert));
    return u;
}

} // namespace

TEST(Plattformwahl, X11ZuerstWoEsErreichbarIstUndDerSpielerNichtsGewaehltHat) {
    const auto nie = std::nullopt;
    const struct {
        Wert qpa, display, wayland, sitzung;
        const char* erwartet;
    } faelle[] = {
        // No choice of the player's: X11 first wherever DISPLAY names a server.
        {nie, ":0", "wayland-0", "wayland", "xcb;wayland"}, // a Wayland desktop with XWayland
        {nie, ":0", nie, "wayland", "xcb;wayland"},         // Wayland on its default socket
        {nie, ":0", nie, nie, "xcb;wayland"},               // a plain X11 desktop
        {nie, ":1", "wayland-1", "x11", "xcb;wayland"},
        {"", ":0", "wayland-0", "wayland", "xcb;wayland"}, // set but empty: no choice
        // No DISPLAY, or an empty one: Qt's own choice, native Wayland.
        {nie, nie, "wayland-0", "wayland", ""},
        {nie, "", "wayland-0", "wayland", ""},
        {"", nie, "wayland-0", nie, ""},
        {nie, nie, nie, nie, ""},
        // The player's own choice always wins.
        {"wayland", ":0", "wayland-0", "wayland", ""},
        {"xcb", ":0", "wayland-0", "wayland", ""},
        {"wayland", nie, "wayland-0", nie, ""},
        {"offscreen", ":0", nie, nie, ""},
        {"wayland;xcb", ":0", "wayland-0", nie, ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << "QT_QPA_PLATFORM=" << f.qpa.value_or("(unset)")
                                        << " DISPLAY=" << f.display.value_or("(unset)")
                                        << " WAYLAND_DISPLAY=" << f.wayland.value_or("(unset)")
                                        << " XDG_SESSION_TYPE=" << f.sitzung.value_or("(unset)"));
        EXPECT_EQ(plattformliste(umgebung(f.qpa, f.display, f.wayland, f.sitzung)),
                  QByteArray(f.erwartet));
    }
}
