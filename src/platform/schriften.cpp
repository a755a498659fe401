/*
 * Turns a design font description into a QFont: the family is swapped for an installed look-alike,
 * and the point size becomes a pixel size.
 */
#include "platform/schriften.h"

#include <QHash>
#include <cmath>

namespace tessaron {

QString schriftfamilie(const QString& designname) {
    // Metric-compatible where such a font exists; script faces for the decorative ones.
    static const QHash<QString, QString> ersatz = {
        {"Arial", "Liberation Sans"},         {"Times New Roman", "Liberation Serif"},
        {"Courier", "Liberation Mono"},       {"MS Sans Serif", "Liberation Sans"},
        {"Bookman Old Style", "URW Bookman"}, {"Papyrus", "Z003"},
        {"Viner Hand ITC", "Z003"},
    };
    // A design name without an entry is used unchanged.
    return ersatz.value(designname, designname);
}

QFont schrift(const Schrift& s) {
    QFont f(schriftfamilie(QString::fromUtf8(s.name)));
    // Points at 96 dots per inch become pixels, rounded to the nearest one. Example: the default
    // 8.25 pt gives 8.25 × 96 / 72 = 11 px.
    f.setPixelSize(static_cast<int>(std::lround(s.punkte * 96.0 / 72.0)));
    f.setBold(s.fett);
    f.setUnderline(s.unterstrichen);
    f.setItalic(s.kursiv);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

} // namespace tessaron
