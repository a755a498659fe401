/*
 * Counts land and water cells, adds each land cell to its country's landgroesse, picks the largest
 * country, and turns these figures into the six-line statistics text. kartenstatistik must run on
 * a map whose landgroesse is zero, as it only adds; statistiktext formats what it returns.
 */
#include "worldmap/kartenstatistik.h"

#include "state/texte.h"

#include <QCoreApplication>

namespace tessaron {

Kartenstatistik kartenstatistik(Module1& m) {
    Kartenstatistik s;
    for (int x = 1; x <= kartenbreite; ++x) {
        for (int y = 1; y <= kartenhoehe; ++y) {
            const int land = m.karte(x, y);
            if (land != 0) {
                // Adds on top of what is there, so a second call on the same map would double
                // every size.
                ++m.landgroesse(land);
                ++s.landfelder;
            } else {
                ++s.wasserfelder;
            }
        }
    }
    // Starts at country 1 and replaces only on a strictly larger size: with countries 3 and 7 both
    // at 40 cells and none larger, 3 is kept.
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
    // A double, so the land share divides in floating point before the multiplication by 100.
    const double zellen = kartenbreite * kartenhoehe;
    // Each line a text of its own, a number after its fixed text as everywhere in the game.
    auto zeile = [](const char* text, const QString& wert) {
        // Each line is looked up under the Kartenstatistik context, then its %1 gets the value.
        return QCoreApplication::translate("tessaron::Kartenstatistik", text).arg(wert);
    };
    return zeile(QT_TRANSLATE_NOOP("tessaron::Kartenstatistik", "Landfelder:%1"),
                 str(s.landfelder)) +
           zeilenende +
           zeile(QT_TRANSLATE_NOOP("tessaron::Kartenstatistik", "Landanteil: %1%"),
                 format(s.landfelder / zellen * 100, 2, ort)) +
           zeilenende +
           zeile(QT_TRANSLATE_NOOP("tessaron::Kartenstatistik", "Wasserfelder:%1"),
                 str(s.wasserfelder)) +
           zeilenende +
           zeile(QT_TRANSLATE_NOOP("tessaron::Kartenstatistik", "größtes Land:%1"),
                 str(s.groesstesLand)) +
           zeilenende +
           zeile(QT_TRANSLATE_NOOP("tessaron::Kartenstatistik", "Größe: %1"), str(s.groesse)) +
           zeilenende +
           zeile(QT_TRANSLATE_NOOP("tessaron::Kartenstatistik", "Durchschnitt: %1"),
                 format(static_cast<double>(s.landfelder) / laenderzahl, 1, ort));
}

} // namespace tessaron
