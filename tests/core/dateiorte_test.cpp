// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game reads its pictures and writes "map.jpg", and which picture files count as
// whole.
#include "state/bildvariante.h"
#include "state/dateiorte.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>
#include <sys/stat.h>

using namespace tessaron;

namespace {

const QString handelfa = QStringLiteral("TesGraf/handelfa.bmp");

// A small 24-bit bitmap, whole.
QByteArray bitmap() {
    QImage bild(5, 3, QImage::Format_RGB32);
    bild.fill(Qt::darkGreen);
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "BMP");
    return daten;
}

// A bitmap as the format lays it out: file header, info header, the colour masks when the
// pixels are bit fields, then the rows, each padded to four bytes. Pixel bytes are filled in
// only when `ganz`; otherwise the headers are followed by zeros up to 4,096 bytes, more than
// any small picture's rows take at any depth, so only its header can make it fail.
QByteArray bitmapAus(qint32 breite, qint32 hoehe, quint16 bits, quint32 kompression,
                     bool ganz = true) {
    const bool masken = kompression == 3;
    const quint32 anfang = 14 + 40 + (masken ? 12 : 0);
    const qint64 zeile = (qint64(breite) * bits + 31) / 32 * 4;
    const qint64 pixel = ganz ? zeile * qAbs(qint64(hoehe)) : 0;
    QByteArray d;
    QDataStream s(&d, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    s.writeRawData("BM", 2);
    s << quint32(anfang + pixel) << quint32(0) << anfang;
    s << quint32(40) << breite << hoehe << quint16(1) << bits << kompression << quint32(pixel)
      << qint32(2835) << qint32(2835) << quint32(0) << quint32(0);
    if (masken) s << quint32(0xff0000) << quint32(0x00ff00) << quint32(0x0000ff);
    for (qint64 i = 0; i < pixel; ++i) s << quint8(i * 37);
    return ganz ? d : d.leftJustified(4096, '\0');
}

void schreibe(const QString& pfad, const QByteArray& inhalt) {
    QDir().mkpath(QFileInfo(pfad).path());
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(inhalt);
}

// Four folders as the game may find them: where it was started, the player's data folder,
// the installed pictures and the program's folder.
struct Ordner : ::testing::Test {
    QTemporaryDir wurzel;
    Ordnerlage lage;
    void SetUp() override {
        ASSERT_TRUE(wurzel.isValid());
        lage = {wurzel.filePath("start"), wurzel.filePath("heim/.local/share/tessaron"),
                wurzel.filePath("usr/share/games/tessaron"), wurzel.filePath("usr/games")};
        QDir().mkpath(lage.startordner);
    }
    QStringList inhalt(const QString& ordner) {
        return QDir(ordner).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    }
};

} // namespace

TEST(Datenordner, AusXdgOderHeim) {
    const struct {
        const char* xdg;
        const char* erwartet;
    } faelle[] = {
        {"/daten", "/daten/tessaron"},
        {"/daten/", "/daten/tessaron"},
        {"", "/home/spieler/.local/share/tessaron"},
        {"relativ/pfad", "/home/spieler/.local/share/tessaron"}, // not absolute: ignored
    };
    for (const auto& f : faelle)
        EXPECT_EQ(datenordnerAus(f.xdg, "/home/spieler"), f.erwartet) << f.xdg;
}

TEST_F(Ordner, StartordnerMitTesGrafBleibtArbeitsordner) {
    QDir().mkpath(lage.startordner + "/TesGraf");
    const Dateiorte orte = dateiorteWaehlen(lage);
    EXPECT_EQ(orte.kartenpfad, lage.startordner + "/map.jpg");
    EXPECT_EQ(orte.bildordner, QStringList{lage.startordner});
    EXPECT_FALSE(QDir(lage.datenordner).exists()); // nothing made elsewhere
}

// Only a folder of that name holds pictures: a plain file "TesGraf" (or a broken link)
// leaves the start folder alone.
TEST_F(Ordner, DateiNamensTesGrafMachtKeinenArbeitsordner) {
    schreibe(lage.startordner + "/TesGraf", "kein Ordner");
    const Dateiorte orte = dateiorteWaehlen(lage);
    EXPECT_EQ(orte.kartenpfad, lage.datenordner + "/map.jpg");
    EXPECT_EQ(orte.bildordner,
              (QStringList{lage.datenordner, lage.installiert, lage.programmordner}));
    EXPECT_EQ(inhalt(lage.startordner), QStringList{"TesGraf"});
}

TEST_F(Ordner, OhneTesGrafImDatenordnerUndNichtsImStartordner) {
    const Dateiorte orte = dateiorteWaehlen(lage);
    EXPECT_TRUE(QDir(lage.datenordner).exists());
    EXPECT_EQ(orte.kartenpfad, lage.datenordner + "/map.jpg");
    EXPECT_EQ(orte.bildordner,
              (QStringList{lage.datenordner, lage.installiert, lage.programmordner}));
    EXPECT_TRUE(inhalt(lage.startordner).isEmpty());
}

// Each picture comes from the first folder that holds it whole: the player's own, then the
// installed one, then the one beside the program; with none, its place in the first folder.
TEST_F(Ordner, BildAusDemErstenOrdnerDerEsGanzHat) {
    const Dateiorte orte = dateiorteWaehlen(lage);
    const QString eigen = lage.datenordner + "/" + handelfa;
    const QString installiert = lage.installiert + "/" + handelfa;
    const QString daneben = lage.programmordner + "/" + handelfa;
    const struct {
        const char* fall;
        QStringList ganz, kaputt;
        QString erwartet;
        QByteArray kaputtesBild = bitmap().left(40);
    } faelle[] = {
        {"keine", {}, {}, eigen},
        {"nur daneben", {daneben}, {}, daneben},
        {"installiert vor daneben", {installiert, daneben}, {}, installiert},
        {"eigenes vor installiertem", {eigen, installiert, daneben}, {}, eigen},
        {"kaputtes eigenes zaehlt nicht", {installiert}, {eigen}, installiert},
        {"nur kaputte", {}, {eigen, installiert}, eigen},
        // as long as its header asks, but of a depth bitmaps lack
        {"eigenes mit 64 Bit zaehlt nicht",
         {installiert},
         {eigen},
         installiert,
         bitmapAus(5, 3, 64, 0)},
    };
    for (const auto& f : faelle) {
        for (const QString& p : {eigen, installiert, daneben}) QFile::remove(p);
        for (const QString& p : f.ganz) schreibe(p, bitmap());
        for (const QString& p : f.kaputt) schreibe(p, f.kaputtesBild);
        EXPECT_EQ(bildpfad(handelfa, orte), f.erwartet) << f.fall;
    }
}

// A data folder that cannot be made (a file stands in its way) leaves no place to write:
// "map.jpg" stays in memory, and the pictures still come from the installed folder.
TEST_F(Ordner, DatenordnerNichtAnlegbar) {
    schreibe(wurzel.filePath("heim/.local/share"), "kein Ordner");
    schreibe(lage.installiert + "/" + handelfa, bitmap());
    const Dateiorte orte = dateiorteWaehlen(lage);
    EXPECT_TRUE(orte.kartenpfad.isEmpty());
    EXPECT_EQ(bildpfad(handelfa, orte), lage.installiert + "/" + handelfa);
    EXPECT_TRUE(inhalt(lage.startordner).isEmpty());
}

// One call finds the file a screen reads: the folder by its whole plain picture, then in that
// folder the finest whole variant that fits the screen's ratio; the read picture carries the
// variant's factor, so its logical size is the plain one's.
TEST_F(Ordner, BildFindenWaehltOrdnerUndVariante) {
    const Dateiorte orte = dateiorteWaehlen(lage);
    const QString eigen = lage.datenordner + "/" + handelfa;
    const QString installiert = lage.installiert + "/" + handelfa;
    auto fein = [](const QString& p, int f) { return variantenpfad(p, f); };
    const struct {
        const char* fall;
        qreal dpr;
        QStringList ganz, kaputt;
        QString pfad;
        int faktor;
    } faelle[] = {
        {"schlicht bei 1", 1.0, {eigen, fein(eigen, 2)}, {}, eigen, 1},
        {"doppelt bei 2", 2.0, {eigen, fein(eigen, 2)}, {}, fein(eigen, 2), 2},
        {"doppelt bei 1.5", 1.5, {eigen, fein(eigen, 2)}, {}, fein(eigen, 2), 2},
        {"groesste darunter bei 3", 3.0, {eigen, fein(eigen, 2)}, {}, fein(eigen, 2), 2},
        {"kaputte Variante zaehlt nicht", 2.0, {eigen}, {fein(eigen, 2)}, eigen, 1},
        {"Variante nur im Ordner des schlichten",
         2.0,
         {installiert, fein(eigen, 2)},
         {},
         installiert,
         1},
        {"keines", 2.0, {}, {}, eigen, 1},
    };
    for (const auto& f : faelle) {
        for (const QString& p : {eigen, installiert})
            for (int n : {1, 2}) QFile::remove(fein(p, n));
        for (const QString& p : f.ganz) schreibe(p, bitmap());
        for (const QString& p : f.kaputt) schreibe(p, bitmap().left(40));
        const Bildfund fund = bildFinden(handelfa, f.dpr, orte);
        EXPECT_EQ(fund.pfad, f.pfad) << f.fall;
        EXPECT_EQ(fund.faktor, f.faktor) << f.fall;
        const QImage bild = bildLesen(fund);
        EXPECT_EQ(bild.isNull(), !f.ganz.contains(f.pfad)) << f.fall;
        if (!bild.isNull()) {
            EXPECT_EQ(bild.devicePixelRatio(), f.faktor) << f.fall;
        }
    }
}

TEST(Bilddatei, NurGanzeRegulaereDateien) {
    QTemporaryDir ordner;
    const QByteArray ganz = bitmap();
    const QString pfad = ordner.filePath("bild.bmp");
    const struct {
        const char* fall;
        QByteArray inhalt;
        bool ganz;
    } faelle[] = {
        {"ganz", ganz, true},
        {"ohne letztes Byte", ganz.left(ganz.size() - 1), false},
        {"halb", ganz.left(ganz.size() / 2), false},
        {"nur Kopf", ganz.left(54), false},
        {"abgebrochener Kopf", ganz.left(20), false},
        {"leer", {}, true}, // no bitmap at all: the decoder refuses it
        {"mit Anhang", ganz + "xyz", true},
    };
    for (const auto& f : faelle) {
        schreibe(pfad, f.inhalt);
        EXPECT_EQ(ganzeBilddatei(pfad), f.ganz) << f.fall;
        EXPECT_EQ(!bildLesen(pfad).isNull(), f.ganz && !f.inhalt.isEmpty()) << f.fall;
    }
    EXPECT_EQ(bildLesen(pfad).size(), QSize(5, 3));
}

TEST(Bilddatei, OrdnerPipeUndFehlendeSindKeinBild) {
    QTemporaryDir ordner;
    const QString pipe = ordner.filePath("pipe.bmp");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QDir().mkdir(ordner.filePath("ordner.bmp"));
    for (const QString& pfad :
         {pipe, ordner.filePath("ordner.bmp"), ordner.filePath("fehlt.bmp")}) {
        EXPECT_FALSE(ganzeBilddatei(pfad)) << pfad.toStdString();
        EXPECT_TRUE(bildLesen(pfad).isNull()) << pfad.toStdString();
    }
}

// Headers a damaged or crafted file may carry: none may pass as whole, nor make the length
// check overflow (the sanitizer build runs these).
TEST(Bilddatei, UnmoeglicheKoepfeSindKeinBild) {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("handelfa.bmp");
    constexpr qint32 groesste = std::numeric_limits<qint32>::max();
    constexpr qint32 kleinste = std::numeric_limits<qint32>::min();
    const struct {
        const char* fall;
        qint32 breite, hoehe;
        quint16 bits;
    } faelle[] = {
        {"riesige Breite", groesste, 1, 32},
        {"riesige Hoehe", 1, groesste, 32},
        {"beides riesig", groesste, groesste, 32},
        {"beides riesig, von oben", groesste, -groesste, 32},
        {"kleinste Hoehe", 1, kleinste, 32},
        {"Breite null", 0, 3, 24},
        {"Hoehe null", 5, 0, 24},
        {"beides null", 0, 0, 24},
        {"negative Breite", -5, 3, 24},
        {"Farbtiefe null", 5, 3, 0},
        {"Farbtiefe 64", 5, 3, 64},
    };
    for (const auto& f : faelle)
        for (quint32 kompression : {0u, 3u}) {
            schreibe(pfad, bitmapAus(f.breite, f.hoehe, f.bits, kompression, false));
            EXPECT_FALSE(ganzeBilddatei(pfad)) << f.fall << ", Kompression " << kompression;
            EXPECT_TRUE(bildLesen(pfad).isNull()) << f.fall;
        }
}

// The layouts besides the bottom-up rows: rows stored top-down, and pixels as bit fields with
// colour masks. Whole they are read; one byte or one row short they are damaged.
TEST(Bilddatei, VonObenUndMitFarbmaskenGanzOderBeschaedigt) {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("handelfa.bmp");
    const struct {
        const char* fall;
        qint32 hoehe;
        quint16 bits;
        quint32 kompression;
    } faelle[] = {
        {"von oben, 24 Bit", -3, 24, 0},    {"von oben, 32 Bit", -3, 32, 0},
        {"Farbmasken, 32 Bit", 3, 32, 3},   {"Farbmasken, 16 Bit", 3, 16, 3},
        {"Farbmasken von oben", -3, 32, 3},
    };
    for (const auto& f : faelle) {
        const QByteArray ganz = bitmapAus(5, f.hoehe, f.bits, f.kompression);
        const qsizetype zeile = (5 * f.bits + 31) / 32 * 4;
        schreibe(pfad, ganz);
        EXPECT_TRUE(ganzeBilddatei(pfad)) << f.fall;
        EXPECT_EQ(bildLesen(pfad).size(), QSize(5, 3)) << f.fall;
        for (qsizetype kuerzer : {qsizetype(1), zeile}) {
            schreibe(pfad, ganz.left(ganz.size() - kuerzer));
            EXPECT_FALSE(ganzeBilddatei(pfad)) << f.fall << ", " << kuerzer << " Bytes kuerzer";
            EXPECT_TRUE(bildLesen(pfad).isNull()) << f.fall;
        }
    }
}
