#include "worldmap/kartenstatistik.h"

#include "state/texte.h"

namespace tessaron {

Kartenstatistik kartenstatistik(Module1& m) {
    Kartenstatistik s;
    for (int x = 1; x <= kartenbreite; ++x) {
        for (int y = 1; y <= kartenhoehe; ++y) {
            const int land = m.karte(x, y);
            if (land != 0) {
                ++m.landgroesse(land);
                ++s.landfelder;
            } else {
                ++s.wasserfelder;
            }
        }
    }
    s.groesstesLand = 1;
    s.groesse = m.landgroesse(1);
    for (int k = 2; k <= laenderzahl; ++k) {
        if (m.landgroesse(k) > s.groesse) {
            s.groesse = m.landgroesse(k);
            s.groesstesLand = k;
        }
    }
    return s;
}

QString statistiktext(const Kartenstatistik& s, const QLocale& ort) {
    const QString zeilenende = QStringLiteral("\r\n");
    const double zellen = kartenbreite * kartenhoehe;
    return QStringLiteral("Landfelder:") + str(s.landfelder) + zeilenende +
           QStringLiteral("Landanteil: ") + format(s.landfelder / zellen * 100, 2, ort) +
           QStringLiteral("%") + zeilenende + QStringLiteral("Wasserfelder:") +
           str(s.wasserfelder) + zeilenende + QStringLiteral("größtes Land:") +
           str(s.groesstesLand) + zeilenende + QStringLiteral("Größe: ") + str(s.groesse) +
           zeilenende + QStringLiteral("Durchschnitt: ") +
           format(static_cast<double>(s.landfelder) / laenderzahl, 1, ort);
}

} // namespace tessaron
