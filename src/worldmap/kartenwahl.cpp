/*
 * Turns a pointer position into a map cell, lets the current player pick an unowned country and
 * repaints the image to match, and builds the texts and announcements for a cell. kartezeichnen
 * paints the whole map once and afterwards only the current player's own country.
 */
#include "worldmap/kartenwahl.h"

#include "state/texte.h"

#include <QCoreApplication>
#include <cmath>

namespace tessaron {

// floor rather than truncation, so a point at -0.5 falls in pixel -1, not in pixel 0.
std::optional<Zelle> zelleUnterZeiger(double X, double Y) {
    // The pixel that holds the point: a cell's block starts on a whole pixel.
    return zelleUnterPixel(kartenbildmass, static_cast<int>(std::floor(X)),
                           static_cast<int>(std::floor(Y)));
}

std::optional<QString> kartenklick(Module1& m, QImage& bild, double X, double Y) {
    const std::optional<Zelle> zelle = zelleUnterZeiger(X, Y);
    if (!zelle) return std::nullopt;
    const int c = m.karte(zelle->x, zelle->y);

    // Any player already holding c, the current player included, makes it not free, so clicking
    // one's own country changes nothing.
    bool frei = true;
    for (int k = 1; k <= m.spieleranzahl; ++k)
        if (c == m.spielerstaat(k)) frei = false;

    const int ich = m.aktspieler;
    if (frei && ich >= 1 && ich <= spielerplaetze) {
        const int vorher = m.spielerstaat(ich);
        for (int x = 1; x <= kartenbreite; ++x) {
            for (int y = 1; y <= kartenhoehe; ++y) {
                const int land = m.karte(x, y);
                if (land == 0) continue;
                // The old country goes back to white before the new one takes the player's colour.
                if (land == vorher) zelleZeichnen(bild, x, y, weiss);
                if (land == c) zelleZeichnen(bild, x, y, m.spielerfarbe(ich));
            }
        }
        // The choice is stored only after repainting, as the loop needs the previous country.
        m.spielerstaat(ich) = static_cast<Byte>(c);
    }

    // The cell text is returned whether or not a country was taken.
    return zellentext(m, *zelle);
}

namespace {

QString kartentext(const char* text) {
    return QCoreApplication::translate("tessaron::Weltkarte", text);
}

} // namespace

QString zellentext(const Module1& m, Zelle zelle) {
    const int c = m.karte(zelle.x, zelle.y);
    const QString zeilenende = QStringLiteral("\r\n");
    QString text = kartentext(QT_TRANSLATE_NOOP("tessaron::Weltkarte", "Koordinate:%1 |%2"))
                       .arg(str(zelle.x), str(zelle.y)) +
                   zeilenende;
    // Water gets only the coordinate line, which still ends in a line break.
    if (c == 0) return text;
    text +=
        kartentext(QT_TRANSLATE_NOOP("tessaron::Weltkarte", "Land:%1")).arg(str(c)) + zeilenende +
        kartentext(QT_TRANSLATE_NOOP("tessaron::Weltkarte", "Größe:%1")).arg(str(m.landgroesse(c)));
    for (int k = 1; k <= m.spieleranzahl; ++k)
        if (c == m.spielerstaat(k))
            text += zeilenende +
                    kartentext(QT_TRANSLATE_NOOP("tessaron::Weltkarte", "Besitzer: Spieler%1"))
                        .arg(str(k));
    return text;
}

// For water, Wasser follows that trailing line break on a line of its own.
QString zellenansage(const Module1& m, Zelle zelle) {
    const QString text = zellentext(m, zelle);
    return m.karte(zelle.x, zelle.y) == 0
               ? text + kartentext(QT_TRANSLATE_NOOP("tessaron::Weltkarte", "Wasser"))
               : text;
}

QString klickansage(const Module1& m, Zelle zelle) {
    const int c = m.karte(zelle.x, zelle.y);
    // Empty for water and for land nobody holds.
    if (c == 0) return {};
    const int ich = m.aktspieler;
    // The current player's own choice is announced before any other holder is looked for.
    if (ich >= 1 && ich <= spielerplaetze && c == m.spielerstaat(ich))
        return kartentext(QT_TRANSLATE_NOOP("tessaron::Weltkarte", "Gewählt"));
    for (int k = 1; k <= m.spieleranzahl; ++k)
        if (c == m.spielerstaat(k))
            return kartentext(
                       QT_TRANSLATE_NOOP("tessaron::Weltkarte", "Schon vergeben an Spieler%1"))
                .arg(str(k));
    return {};
}

void kartezeichnen(Module1& m, QImage& bild) {
    // The first drawing paints the frame and all land white; later calls only paint the player's
    // country over what is there.
    const bool erstesMal = m.kartegezeichnet != wahr;
    if (erstesMal) kastenZeichnen(bild, weiss, schwarz);
    const int ich = m.aktspieler;
    // With no valid current player eigenes is 0, and as water is skipped, no cell is coloured.
    const int eigenes = ich >= 1 && ich <= spielerplaetze ? m.spielerstaat(ich) : 0;
    for (int x = 1; x <= kartenbreite; ++x) {
        for (int y = 1; y <= kartenhoehe; ++y) {
            const int land = m.karte(x, y);
            if (land == 0) continue;
            if (erstesMal) zelleZeichnen(bild, x, y, weiss);
            if (land == eigenes) zelleZeichnen(bild, x, y, m.spielerfarbe(ich));
        }
    }
    m.kartegezeichnet = wahr;
}

} // namespace tessaron
