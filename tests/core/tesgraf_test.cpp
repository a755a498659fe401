// The picture files the game reads from TesGraf/: painted at build time next to the executable,
// with each option face filling exactly its clickable area and the chosen tab marked.
#include "menus/diplomatie.h"
#include "menus/diplomatieoptionen.h"

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>
#include <span>

using namespace tessaron;

namespace {

QImage lade(const QString& name) {
    return QImage(QStringLiteral(TESSARON_SPIELORDNER "/") + name)
        .convertToFormat(QImage::Format_RGB32);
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
    for (const auto& d : dateien) {
        QFile f(QStringLiteral(TESSARON_SPIELORDNER "/") + d.name);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << d.name.toStdString();
        const QByteArray kopf = f.read(30);
        EXPECT_TRUE(kopf.startsWith("BM"));
        EXPECT_EQ(quint8(kopf[28]), 24) << d.name.toStdString();
        EXPECT_EQ(lade(d.name).size(), d.groesse) << d.name.toStdString();
    }
}

// A face's dark outline runs on the first and last pixels inside the rectangle; the border
// pixels themselves belong to the panel.
TEST(TesGraf, KnoepfeGenauInIhrenRechtecken) {
    const QRgb umriss = qRgb(60, 36, 8);
    const struct {
        QString datei;
        std::span<const Optionsfeld> felder;
    } panels[] = {{"TesGraf/handelfa.bmp", handelsoptionen},
                  {"TesGraf/vertragfneu.bmp", vertragsoptionen}};
    for (const auto& p : panels) {
        const QImage bild = lade(p.datei);
        ASSERT_FALSE(bild.isNull());
        for (const Optionsfeld& o : p.felder) {
            const int ym = (o.oben + o.unten) / 2, xm = (o.links + o.rechts) / 2;
            for (QPoint innen : {QPoint(o.links + 1, ym), QPoint(o.rechts - 1, ym),
                                 QPoint(xm, o.oben + 1), QPoint(xm, o.unten - 1)})
                EXPECT_EQ(bild.pixel(innen), umriss)
                    << o.name << " " << innen.x() << "," << innen.y();
            for (QPoint aussen : {QPoint(o.links, ym), QPoint(o.rechts, ym), QPoint(xm, o.oben),
                                  QPoint(xm, o.unten)})
                EXPECT_NE(bild.pixel(aussen), umriss)
                    << o.name << " " << aussen.x() << "," << aussen.y();
        }
    }
}

TEST(TesGraf, GewaehlterReiterHebtSichAb) {
    const int grenzen[] = {0, reitergrenze1, reitergrenze2, 624};
    const int xs[] = {100, 300, 500};
    for (int k = 0; k < 3; ++k) {
        const QImage bild = lade(reiterUnterPunkt(xs[k]).streifenbild);
        for (int j = 0; j < 3; ++j) {
            if (j == k) continue;
            EXPECT_GT(helligkeit(bild, grenzen[k], grenzen[k + 1]),
                      helligkeit(bild, grenzen[j], grenzen[j + 1]) + 20)
                << k << " " << j;
        }
        // the bands are cut apart: the strip's dark ground shows at each border
        for (int g : {reitergrenze1, reitergrenze2})
            EXPECT_LT(qGray(bild.pixel(g, 12)), 60) << k << " " << g;
    }
}
