// The second copy of the world picture through "map.jpg": the file's bytes, the picture read
// back, and what becomes of the file and its folder when writing fails or something else
// stands in its place.
#include "state/dateiorte.h"
#include "strategy/kacheln.h"
#include "strategy/kartenkopie.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace tessaron;

namespace {

// Every pixel gets a random colour from a generator seeded with saat, so the same seed always
// gives the same picture. The top byte is forced to 0xff, fully opaque, so the picture can come
// back equal from a 24-bit bitmap, which keeps no alpha.
QImage zufallsbild(int breite, int hoehe, quint32 saat) {
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    QRandomGenerator zufall(saat);
    for (int y = 0; y < hoehe; ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int x = 0; x < breite; ++x) zeile[x] = 0xff000000u | (zufall.generate() & 0xffffffu);
    }
    return bild;
}

// The bytes the game has always written: a 24-bit bitmap from Qt's own writer.
QByteArray bisherigeBytes(const QImage& bild) {
    // Encodes into an in-memory buffer with Qt's BMP writer; a failed write marks the test as
    // failed but still returns whatever bytes the buffer holds.
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(QImageWriter(&puffer, "BMP").write(bild));
    return puffer.data();
}

// A file that cannot be opened gives an empty array, so a missing file never matches any non-empty
// expected content.
QByteArray inhalt(const QString& datei) {
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Hidden and system entries are listed too, so a leftover hidden temporary file or pipe shows up;
// with one entry the result is just its name, with none it is "".
std::string alleEintraege(const QString& ordner) {
    return QDir(ordner)
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
        .join(' ')
        .toStdString();
}

// Files may grow to 1 MB only, as on a disk that is full after its first megabyte; writing
// beyond fails instead of ending the process.
class VollePlatte {
  public:
    VollePlatte() {
        getrlimit(RLIMIT_FSIZE, &vorher);
        // Ignoring SIGXFSZ is what makes an over-limit write fail with an error instead of the
        // signal's default of ending the process; the old handler is kept for the destructor.
        alterHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit knapp = vorher;
        // Only the soft limit is lowered, to 1 << 20 = 1048576 bytes, and the hard limit is kept,
        // so the destructor can raise it back.
        knapp.rlim_cur = 1 << 20;
        setrlimit(RLIMIT_FSIZE, &knapp);
    }
    // Undoes the constructor: the limit first, then the signal handler, so no limited write can
    // run with the signal still ignored.
    ~VollePlatte() {
        setrlimit(RLIMIT_FSIZE, &vorher);
        std::signal(SIGXFSZ, alterHandler);
    }

  private:
    rlimit vorher{};
    void (*alterHandler)(int) = nullptr;
};

TEST(Kartenkopie, DateiBytesWieBisherUndBildPixelgleich) {
    // Widths 1..4 need 3, 2, 1 and 0 bytes of row padding; the last is the world picture.
    const std::vector<QSize> groessen{{1, 1}, {2, 3}, {3, 2}, {4, 5},
                                      {5, 7}, {7, 1}, {1, 9}, {weltbreite, welthoehe}};
    QTemporaryDir ordner;
    const QString datei = QDir(ordner.path()).filePath(kartendateiname);
    // Each size gets its own seed and so its own picture.
    quint32 saat = 1;
    for (QSize g : groessen) {
        SCOPED_TRACE(testing::Message() << g.width() << " x " << g.height());
        const QImage bild = zufallsbild(g.width(), g.height(), saat++);
        // The same path is written in every round, so each call has to replace the previous
        // round's file.
        const Kartenkopie kopie = kartenkopie(bild, datei);
        EXPECT_TRUE(kopie.ueberDatei);
        EXPECT_TRUE(inhalt(datei) == bisherigeBytes(bild));
        EXPECT_EQ(kopie.bild.format(), QImage::Format_RGB32);
        EXPECT_TRUE(kopie.bild == bild);
        EXPECT_NE(kopie.bild.constBits(), bild.constBits()); // really read back, not shared
    }
}

// The returned picture keeps the input's format, while the file always holds the bytes of the
// RGB32 version.
TEST(Kartenkopie, AndereFormateKommenInIhremFormatZurueck) {
    const QImage rgb = zufallsbild(13, 6, 11);
    QTemporaryDir ordner;
    const QString datei = QDir(ordner.path()).filePath(kartendateiname);
    for (QImage::Format format : {QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied,
                                  QImage::Format_RGB888, QImage::Format_RGB16}) {
        SCOPED_TRACE(format);
        const QImage bild = rgb.convertToFormat(format);
        const Kartenkopie kopie = kartenkopie(bild, datei);
        EXPECT_TRUE(kopie.ueberDatei);
        EXPECT_EQ(kopie.bild.format(), format);
        EXPECT_TRUE(kopie.bild == bild);
        // The input's format makes no difference to the file, which matches the bitmap of the
        // RGB32 conversion.
        EXPECT_TRUE(inhalt(datei) == bisherigeBytes(bild.convertToFormat(QImage::Format_RGB32)));
    }
}

// Memory made ready beforehand is read into when it fits, and only then; the file and the
// picture stay the same either way.
TEST(Kartenkopie, LiestInsBereiteZielWennEsPasst) {
    const QImage bild = zufallsbild(9, 4, 21);
    QTemporaryDir ordner;
    const QString datei = QDir(ordner.path()).filePath(kartendateiname);
    const struct {
        const char* name;
        QSize groesse;
        QImage::Format format;
        bool hineingelesen;
    } faelle[] = {
        {"passend", {9, 4}, QImage::Format_RGB32, true},
        {"zu schmal", {8, 4}, QImage::Format_RGB32, false},
        {"zu niedrig", {9, 3}, QImage::Format_RGB32, false},
        {"anderes Format", {9, 4}, QImage::Format_ARGB32, false},
        {"leer", {}, QImage::Format_Invalid, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        QImage ziel(f.groesse, f.format);
        // The target starts out red so that a read that left it unchanged would fail the picture
        // comparison; a null target is not filled.
        if (!ziel.isNull()) ziel.fill(Qt::red);
        // Taken before the move; comparing it with the returned picture's memory shows whether the
        // result was read into this very buffer. For the empty case it is null and can never
        // match.
        const uchar* speicher = ziel.constBits();
        const Kartenkopie kopie = kartenkopie(bild, datei, std::move(ziel));
        EXPECT_TRUE(kopie.ueberDatei);
        EXPECT_TRUE(inhalt(datei) == bisherigeBytes(bild));
        EXPECT_TRUE(kopie.bild == bild);
        EXPECT_EQ(kopie.bild.constBits() == speicher, f.hineingelesen);
    }
}

enum class Danach { Bitmap, AlterInhalt, Fehlt };

struct Ortfall {
    const char* name;
    std::function<void(const QString& datei)> vorbereiten;
    bool vollePlatte;
    bool ueberDatei;
    Danach danach;
};

TEST(Kartenkopie, GanzOderGarNichtUndNieEinRestDaneben) {
    const QByteArray alt("alter Inhalt");
    // A fatal assertion in the lambda returns only from the lambda, so the test itself goes on and
    // reports the later failures too.
    const auto altesBild = [&](const QString& datei) {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(alt);
    };
    const auto nichts = [](const QString&) {};
    // A FIFO at the path: opening it for writing would block while no reader is there, so a call
    // that opened it instead of replacing it would hang the test.
    const auto rohr = [](const QString& datei) {
        ASSERT_EQ(mkfifo(QFile::encodeName(datei).constData(), 0600), 0);
    };
    const std::vector<Ortfall> faelle{
        {"neu", nichts, false, true, Danach::Bitmap},
        {"altes ersetzt", altesBild, false, true, Danach::Bitmap},
        {"benanntes Rohr ersetzt, nie geoeffnet", rohr, false, true, Danach::Bitmap},
        {"volle Platte, altes bleibt", altesBild, true, false, Danach::AlterInhalt},
        {"volle Platte, keine Datei", nichts, true, false, Danach::Fehlt},
    };
    // The full-disk cases expect writing to fail, so this picture's bitmap has to be larger than
    // the 1 MB limit.
    const QImage bild = zufallsbild(weltbreite, welthoehe, 7);
    for (const Ortfall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // A fresh folder for each case, so files left behind by one case cannot affect the next.
        QTemporaryDir ordner;
        const QString datei = QDir(ordner.path()).filePath(kartendateiname);
        fall.vorbereiten(datei);
        Kartenkopie kopie;
        if (fall.vollePlatte) {
            // The limit is set only for the call and is lifted at the closing brace, before the
            // file is checked.
            VollePlatte platte;
            kopie = kartenkopie(bild, datei);
        } else {
            kopie = kartenkopie(bild, datei);
        }
        EXPECT_EQ(kopie.ueberDatei, fall.ueberDatei);
        // Even when writing fails, the picture is still returned, taken from memory.
        EXPECT_TRUE(kopie.bild == bild);
        switch (fall.danach) {
        case Danach::Bitmap:
            EXPECT_TRUE(QFileInfo(datei).isFile());
            EXPECT_TRUE(inhalt(datei) == bisherigeBytes(bild));
            break;
        case Danach::AlterInhalt:
            EXPECT_EQ(inhalt(datei), alt);
            break;
        case Danach::Fehlt:
            EXPECT_FALSE(QFileInfo::exists(datei));
            break;
        }
        // No temporary file survives, written or not.
        EXPECT_EQ(alleEintraege(ordner.path()),
                  fall.danach == Danach::Fehlt ? "" : kartendateiname.toStdString());
    }
}

// Changing into the temporary folder makes any file written under an empty or relative name land
// there, where the last check would find it.
TEST(Kartenkopie, OhneNamenImSpeicherUndKeineDatei) {
    QTemporaryDir ordner;
    const QString vorher = QDir::currentPath();
    QDir::setCurrent(ordner.path());
    const QImage bild = zufallsbild(31, 17, 3);
    const Kartenkopie kopie = kartenkopie(bild, QString());
    // Restored right after the call so that later tests run in the old working directory.
    QDir::setCurrent(vorher);
    EXPECT_FALSE(kopie.ueberDatei);
    EXPECT_TRUE(kopie.bild == bild);
    EXPECT_EQ(alleEintraege(ordner.path()), "");
}

} // namespace

// The map file is the player's to read and share, whatever the process's mask and however
// the temporary file it was written as was created.
TEST(Kartenkopie, DateiFuerAlleLesbarNurFuerDenEigentuemerSchreibbar) {
    QTemporaryDir ordner;
    const QString datei = ordner.filePath("map.jpg");
    QImage bild(7, 4, QImage::Format_RGB32);
    bild.fill(Qt::darkBlue);
    // Under mask 0 a plainly created file would get 0666, under 077 it would get 0600. Expecting
    // 0644 for every mask means the mode has to be set explicitly.
    for (const mode_t maske : {mode_t(0), mode_t(077), mode_t(022)}) {
        // umask returns the previous mask, which is put back right after the call so the rest of
        // the process keeps its own mask.
        const mode_t vorher = ::umask(maske);
        const Kartenkopie kopie = kartenkopie(bild, datei);
        ::umask(vorher);
        ASSERT_TRUE(kopie.ueberDatei);
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(datei).constData(), &st), 0);
        // 07777 keeps the permission bits along with the setuid, setgid and sticky bits, so any of
        // those would also fail the check.
        EXPECT_EQ(st.st_mode & 07777, mode_t(0644)) << "umask " << maske;
    }
}
