// The picture files the game reads from TesGraf/: painted at build time next to the executable,
// with each option face filling exactly its clickable area and the chosen tab marked.
#include "menus/diplomatie.h"
#include "menus/diplomatieoptionen.h"

#include <QFile>
#include <QImage>
#include <cmath>
#include <gtest/gtest.h>
#include <span>

using namespace tessaron;

namespace {

// "TesGraf/handelfa.bmp" at scale 2 is its twin "TesGraf/handelfa@2x.bmp".
QString datei(const QString& name, int skala = 1) {
    QString pfad = QStringLiteral(TESSARON_SPIELORDNER "/") + name;
    if (skala != 1) pfad.insert(pfad.lastIndexOf('.'), QStringLiteral("@%1x").arg(skala));
    return pfad;
}

QImage lade(const QString& name, int skala = 1) {
    return QImage(datei(name, skala)).convertToFormat(QImage::Format_RGB32);
}

// Mean brightness of a band of the strip.
double helligkeit(const QImage& bild, int von, int bis) {
    double summe = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = von; x < bis; ++x) summe += qGray(bild.pixel(x, y));
    return summe / (bild.height() * (bis - von));
}

} // namespace

TEST(TesGraf, DateienMitGroesseUnd24Bit) {
    const struct {
        QString name;
        QSize groesse;
    } dateien[] = {
        {reiterUnterPunkt(0).panelbild, {624, 110}},
        {reiterUnterPunkt(0).streifenbild, {624, 25}},
        {reiterUnterPunkt(300).panelbild, {624, 110}},
        {reiterUnterPunkt(300).streifenbild, {624, 25}},
        {reiterUnterPunkt(500).streifenbild, {624, 25}},
    };
    for (int skala : {1, 2})
        for (const auto& d : dateien) {
            QFile f(datei(d.name, skala));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
            const QByteArray kopf = f.read(30);
            EXPECT_TRUE(kopf.startsWith("BM"));
            EXPECT_EQ(quint8(kopf[28]), 24) << f.fileName().toStdString();
            EXPECT_EQ(lade(d.name, skala).size(), d.groesse * skala) << f.fileName().toStdString();
        }
}

// A face's dark outline runs on the first and last pixels inside the rectangle; the border
// pixels themselves belong to the panel. In the twice-as-fine twin each of those design
// pixels is a whole 2 x 2 block.
TEST(TesGraf, KnoepfeGenauInIhrenRechtecken) {
    const QRgb umriss = qRgb(60, 36, 8);
    const struct {
        QString datei;
        std::span<const Optionsfeld> felder;
    } panels[] = {{"TesGraf/handelfa.bmp", handelsoptionen},
                  {"TesGraf/vertragfneu.bmp", vertragsoptionen}};
    for (int skala : {1, 2})
        for (const auto& p : panels) {
            const QImage bild = lade(p.datei, skala);
            ASSERT_FALSE(bild.isNull());
            // every device pixel of design pixel q
            auto alle = [&](QPoint q, auto&& pruefe) {
                for (int dy = 0; dy < skala; ++dy)
                    for (int dx = 0; dx < skala; ++dx)
                        pruefe(bild.pixel(q * skala + QPoint(dx, dy)));
            };
            for (const Optionsfeld& o : p.felder) {
                const int ym = (o.oben + o.unten) / 2, xm = (o.links + o.rechts) / 2;
                for (QPoint innen : {QPoint(o.links + 1, ym), QPoint(o.rechts - 1, ym),
                                     QPoint(xm, o.oben + 1), QPoint(xm, o.unten - 1)})
                    alle(innen, [&](QRgb f) {
                        EXPECT_EQ(f, umriss)
                            << o.name << " " << innen.x() << "," << innen.y() << " x" << skala;
                    });
                for (QPoint aussen : {QPoint(o.links, ym), QPoint(o.rechts, ym), QPoint(xm, o.oben),
                                      QPoint(xm, o.unten)})
                    alle(aussen, [&](QRgb f) {
                        EXPECT_NE(f, umriss)
                            << o.name << " " << aussen.x() << "," << aussen.y() << " x" << skala;
                    });
            }
        }
}

TEST(TesGraf, GewaehlterReiterHebtSichAb) {
    const int grenzen[] = {0, reitergrenze1, reitergrenze2, 624};
    const int xs[] = {100, 300, 500};
    for (int s : {1, 2})
        for (int k = 0; k < 3; ++k) {
            const QImage bild = lade(reiterUnterPunkt(xs[k]).streifenbild, s);
            for (int j = 0; j < 3; ++j) {
                if (j == k) continue;
                EXPECT_GT(helligkeit(bild, grenzen[k] * s, grenzen[k + 1] * s),
                          helligkeit(bild, grenzen[j] * s, grenzen[j + 1] * s) + 20)
                    << k << " " << j << " x" << s;
            }
            // the bands are cut apart: the strip's dark ground shows at each border
            for (int g : {reitergrenze1, reitergrenze2})
                EXPECT_LT(qGray(bild.pixel(g * s, 12 * s)), 60) << k << " " << g << " x" << s;
        }
}

// The twin shows the same picture as the plain file, only finer: shrunk to the design's size
// it differs from the plain file by little on average.
TEST(TesGraf, ZwillingZeigtDasselbeBild) {
    for (const char* name :
         {"TesGraf/vertragfneu.bmp", "TesGraf/politisches Abkommen.bmp", "TesGraf/handelfa.bmp",
          "TesGraf/Handelsverträge.bmp", "TesGraf/Informationen.bmp"}) {
        const QImage schlicht = lade(QString::fromUtf8(name));
        const QImage fein =
            lade(QString::fromUtf8(name), 2)
                .scaled(schlicht.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        double abstand = 0;
        for (int y = 0; y < schlicht.height(); ++y)
            for (int x = 0; x < schlicht.width(); ++x)
                abstand += std::abs(qGray(schlicht.pixel(x, y)) - qGray(fein.pixel(x, y)));
        EXPECT_LT(abstand / (schlicht.width() * schlicht.height()), 12) << name;
    }
}
