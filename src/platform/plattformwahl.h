#pragma once
// Which of Qt's window systems the game asks for, decided before the application exists.
// Under a Wayland desktop a native window cannot place itself, so the centred, borderless
// screens would land wherever the compositor puts them and each would get a title bar drawn by
// Qt; through the desktop's X11 server they keep their places, as under X11.

#include <QByteArray>

class QProcessEnvironment;

namespace tessaron {

// "xcb;wayland" (X11 first, native Wayland if X11 cannot be reached) when DISPLAY names an X
// server and the player chose no platform; empty where Qt's own choice stands: the player's
// QT_QPA_PLATFORM, or no DISPLAY (natively on Wayland). A variable set but empty counts as
// unset, as Qt itself reads it.
QByteArray plattformliste(const QProcessEnvironment& umgebung);

} // namespace tessaron
