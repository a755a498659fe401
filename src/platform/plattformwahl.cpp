/*
 * Reads two environment variables and returns a platform list only when an X display is named and
 * no platform was chosen.
 */
#include "platform/plattformwahl.h"

#include <QProcessEnvironment>

namespace tessaron {

QByteArray plattformliste(const QProcessEnvironment& umgebung) {
    const bool eigeneWahl = !umgebung.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty();
    const bool xServer = !umgebung.value(QStringLiteral("DISPLAY")).isEmpty();
    if (eigeneWahl || !xServer) return {};
    return QByteArrayLiteral("xcb;wayland");
}

} // namespace tessaron
