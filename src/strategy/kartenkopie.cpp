#include "strategy/kartenkopie.h"

#include <QImageReader>
#include <QImageWriter>

namespace tessaron {

Kartenkopie kartenkopie(const QImage& bild, const QString& datei) {
    QImageWriter schreiber(datei, "BMP");
    if (schreiber.write(bild)) {
        QImageReader leser(datei); // by content: the name does not say bitmap
        QImage geladen = leser.read();
        if (geladen.size() == bild.size()) {
            if (geladen.format() != bild.format()) geladen = geladen.convertToFormat(bild.format());
            return {std::move(geladen), true};
        }
    }
    return {bild, false}; // shared until one of them is drawn on
}

} // namespace tessaron
