#include "strategy/kartenkopie.h"

#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

namespace tessaron {

namespace {

// Written to a temporary file beside `datei` and renamed over it only when complete: a full
// disk leaves the old file as it was, and no half-written picture. The file in the way is
// never opened, so a pipe of that name cannot block the game.
bool schreiben(const QImage& bild, const QString& datei) {
    QSaveFile ziel(datei);
    if (!ziel.open(QIODevice::WriteOnly)) return false;
    QImageWriter schreiber(&ziel, "BMP");
    return schreiber.write(bild) && ziel.commit(); // uncommitted, the temporary file goes
}

QImage zuruecklesen(const QString& datei) {
    if (!QFileInfo(datei).isFile()) return {}; // replaced meanwhile by something that may block
    QImageReader leser(datei);                 // by content: the name does not say bitmap
    return leser.read();
}

} // namespace

Kartenkopie kartenkopie(const QImage& bild, const QString& datei) {
    if (!datei.isEmpty() && schreiben(bild, datei)) {
        QImage geladen = zuruecklesen(datei);
        if (geladen.size() == bild.size()) {
            if (geladen.format() != bild.format()) geladen = geladen.convertToFormat(bild.format());
            return {std::move(geladen), true};
        }
    }
    return {bild, false}; // shared until one of them is drawn on
}

} // namespace tessaron
