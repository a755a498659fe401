#pragma once
// The file name of a design picture's finer twin, "name@2x.ext" beside "name.ext". The build's
// painter writes the twins under these names and the screens look them up by them, so both
// read this one header (the painter links no game library).

#include <QString>

namespace tessaron {

// "bilder/titel.jpg", 2 -> "bilder/titel@2x.jpg"; factor 1 gives the path itself.
inline QString variantenpfad(const QString& pfad, int faktor) {
    if (faktor == 1) return pfad;
    const int punkt = pfad.lastIndexOf(QLatin1Char('.'));
    const int strich = pfad.lastIndexOf(QLatin1Char('/'));
    const QString zusatz = QStringLiteral("@%1x").arg(faktor);
    if (punkt <= strich) return pfad + zusatz;
    return pfad.left(punkt) + zusatz + pfad.mid(punkt);
}

} // namespace tessaron
