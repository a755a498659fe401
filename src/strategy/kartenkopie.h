#pragma once
// The second copy of the world picture goes through a file: saved as a 24-bit Windows
// bitmap (whatever the file's name says) and loaded back.

#include <QImage>
#include <QString>

namespace tessaron {

struct Kartenkopie {
    QImage bild;
    bool ueberDatei; // false: the file could not be written or read back, copied in memory
};

// Replaces any file of that name, whole or not at all. When the round trip fails (no right to
// write, a folder of that name, a full disk, a damaged file) the copy is made in memory, so
// the game goes on with the same picture twice. An empty name means no writable place: the
// copy is made in memory and no file is touched. The file is read back into `ziel` when it
// has the picture's size and is RGB32, so memory made ready beforehand is used.
Kartenkopie kartenkopie(const QImage& bild, const QString& datei, QImage ziel = {});

} // namespace tessaron
