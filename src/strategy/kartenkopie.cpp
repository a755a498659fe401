#include "strategy/kartenkopie.h"

#include <QFileInfo>
#include <QTemporaryFile>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <vector>

namespace tessaron {

namespace {

// A 24-bit Windows bitmap is a 54-byte header and bottom-up rows of blue, green, red, each
// row padded to four bytes. Written and read here row by row straight from and into the
// pictures' memory: no converted copy of the whole picture, no decoder guessing the format.
constexpr int kopfgroesse = 54;
constexpr qint64 blockgroesse = 1 << 16; // bytes moved per call to the file

int zeilenbytes(int breite) {
    return (breite * 3 + 3) / 4 * 4;
}

using Kopf = std::array<char, kopfgroesse>;

Kopf bitmapkopf(const QImage& bild) {
    Kopf k{};
    const auto setzen = [&k](int ort, auto wert) { qToLittleEndian(wert, k.data() + ort); };
    const quint32 daten = quint32(zeilenbytes(bild.width())) * quint32(bild.height());
    k[0] = 'B', k[1] = 'M';
    setzen(2, quint32(kopfgroesse + daten));
    setzen(10, quint32(kopfgroesse));
    setzen(14, quint32(40)); // the info header's own size
    setzen(18, qint32(bild.width()));
    setzen(22, qint32(bild.height())); // positive: bottom row first
    setzen(26, quint16(1));            // planes
    setzen(28, quint16(24));           // bits per pixel
    setzen(34, daten);
    setzen(38, qint32(bild.dotsPerMeterX()));
    setzen(42, qint32(bild.dotsPerMeterY()));
    return k;
}

// An RGB32 pixel in memory is blue, green, red, 0xff: the file's three bytes and one more.
// Four pixels are twelve file bytes, moved as two words instead of byte by byte.
void zeileDicht(const QRgb* ein, int breite, char* aus) {
    int x = 0;
    for (; x + 4 <= breite; x += 4, aus += 12) {
        const quint64 a = ein[x] & 0xffffff, b = ein[x + 1] & 0xffffff, c = ein[x + 2] & 0xffffff,
                      d = ein[x + 3] & 0xffffff;
        const quint64 vorn = a | b << 24 | c << 48;
        const quint32 hinten = quint32(c >> 16 | d << 8);
        std::memcpy(aus, &vorn, 8);
        std::memcpy(aus + 8, &hinten, 4);
    }
    for (; x < breite; ++x, aus += 3) {
        aus[0] = char(qBlue(ein[x]));
        aus[1] = char(qGreen(ein[x]));
        aus[2] = char(qRed(ein[x]));
    }
}

void zeileWeit(const char* ein, int breite, QRgb* aus) {
    int x = 0;
    for (; x + 4 <= breite; x += 4, ein += 12) {
        quint64 vorn;
        quint32 hinten;
        std::memcpy(&vorn, ein, 8);
        std::memcpy(&hinten, ein + 8, 4);
        aus[x] = 0xff000000 | quint32(vorn & 0xffffff);
        aus[x + 1] = 0xff000000 | quint32(vorn >> 24 & 0xffffff);
        aus[x + 2] = 0xff000000 | quint32(vorn >> 48) | (hinten & 0xff) << 16;
        aus[x + 3] = 0xff000000 | hinten >> 8;
    }
    const auto* b = reinterpret_cast<const uchar*>(ein);
    for (; x < breite; ++x, b += 3) aus[x] = qRgb(b[2], b[1], b[0]);
}

// Whole rows per call to the file, bottom row first.
int zeilenProBlock(qint64 zeile) {
    return int(std::max<qint64>(1, blockgroesse / zeile));
}

bool bitmapSchreiben(const QImage& bild, QIODevice& ziel) {
    const Kopf kopf = bitmapkopf(bild);
    if (ziel.write(kopf.data(), kopfgroesse) != kopfgroesse) return false;
    const int breite = bild.width();
    const qint64 z = zeilenbytes(breite);
    const int proBlock = zeilenProBlock(z);
    std::vector<char> block(std::size_t(z * proBlock), 0); // the padding stays zero
    for (int unten = bild.height() - 1; unten >= 0; unten -= proBlock) {
        const int n = std::min(proBlock, unten + 1);
        for (int i = 0; i < n; ++i) {
            zeileDicht(reinterpret_cast<const QRgb*>(bild.constScanLine(unten - i)), breite,
                       block.data() + z * i);
        }
        if (ziel.write(block.data(), z * n) != z * n) return false;
    }
    return true;
}

// Reads back a bitmap written for a picture like `vorbild`; anything else in the file (it
// may have been replaced meanwhile) gives a null picture.
QImage bitmapLesen(QIODevice& quelle, const QImage& vorbild) {
    Kopf kopf{};
    if (quelle.read(kopf.data(), kopfgroesse) != kopfgroesse || kopf != bitmapkopf(vorbild))
        return {};
    QImage bild(vorbild.size(), QImage::Format_RGB32); // every pixel is read below
    if (bild.isNull()) return {};
    const int breite = bild.width();
    const qint64 z = zeilenbytes(breite);
    const int proBlock = zeilenProBlock(z);
    std::vector<char> block(std::size_t(z * proBlock));
    for (int unten = bild.height() - 1; unten >= 0; unten -= proBlock) {
        const int n = std::min(proBlock, unten + 1);
        if (quelle.read(block.data(), z * n) != z * n) return {};
        for (int i = 0; i < n; ++i) {
            zeileWeit(block.data() + z * i, breite,
                      reinterpret_cast<QRgb*>(bild.scanLine(unten - i)));
        }
    }
    return bild;
}

// Written to a temporary file beside `datei` and renamed to it only when complete: a full
// disk leaves the old file as it was, and no half-written picture. The file in the way is
// never opened, so a pipe of that name cannot block the game; it is removed just before the
// rename, because renaming over a file makes the file system write the new one out at once,
// which costs more than the whole rest of the copy. For the same reason nothing is synced:
// the game reads the file back at once and needs it no longer.
bool schreiben(const QImage& bild, const QString& datei) {
    QTemporaryFile ziel(datei + QStringLiteral(".XXXXXX")); // removed unless renamed
    if (!ziel.open() || !bitmapSchreiben(bild, ziel)) return false;
    ziel.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                        QFileDevice::ReadOther);
    ziel.close();
    QFile::remove(datei); // a folder of that name stays, and the rename fails
    std::error_code fehler;
    std::filesystem::rename(QFile::encodeName(ziel.fileName()).toStdString(),
                            QFile::encodeName(datei).toStdString(), fehler);
    if (fehler) return false;
    ziel.setAutoRemove(false);
    return true;
}

QImage zuruecklesen(const QString& datei, const QImage& vorbild) {
    if (!QFileInfo(datei).isFile()) return {}; // replaced meanwhile by something that may block
    QFile quelle(datei);
    if (!quelle.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return {};
    return bitmapLesen(quelle, vorbild);
}

} // namespace

Kartenkopie kartenkopie(const QImage& bild, const QString& datei) {
    if (datei.isEmpty() || bild.isNull()) return {bild, false};
    // The game's pictures are RGB32 already; anything else goes through the file as RGB32.
    const QImage rgb =
        bild.format() == QImage::Format_RGB32 ? bild : bild.convertToFormat(QImage::Format_RGB32);
    if (schreiben(rgb, datei)) {
        QImage geladen = zuruecklesen(datei, rgb);
        if (!geladen.isNull()) {
            if (bild.format() != geladen.format()) geladen = geladen.convertToFormat(bild.format());
            return {std::move(geladen), true};
        }
    }
    return {bild, false}; // shared until one of them is drawn on
}

} // namespace tessaron
