// A player's name stands in the title line as typed and in its place: a right-to-left name
// keeps its own direction and turns neither the line nor the words beside it around.

#include "fixtures/spielumgebung.h"
#include "setup/fae.h"
#include "state/titelzeile.h"

#include <QGlyphRun>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTextLayout>
#include <string>

using namespace tessaron;

namespace {

struct Titelnamen : Spielumgebung {};

// Where the glyphs of the characters [anfang, ende) stand on the laid-out line.
QRectF glyphenflaeche(const QTextLayout& satz, qsizetype anfang, qsizetype ende) {
    QRectF r;
    for (const QGlyphRun& g : satz.glyphRuns(int(anfang), int(ende - anfang)))
        r |= g.boundingRect();
    return r;
}

TEST_F(Titelnamen, NamenStehenAnIhremPlatzUndInIhrerRichtung) {
    const struct {
        const char* regent;
        const char* land;
    } faelle[] = {
        {"שלום", "مرحبا"},    {"שלום", "Musterland"},       {"Mustermann", "مرحبا"},
        {"מלך 2", "!مصر 12"}, {"Mustermann", "Musterland"},
    };
    tabellenaufbau(m);
    m.spieleranzahl = 1;
    m.staatskasse(1) = 150;
    m.spielerfarbe(1) = 3;
    m.regierungsform(1) = 1;
    for (const auto& f : faelle) {
        const QString regent = QString::fromUtf8(f.regent);
        const QString land = QString::fromUtf8(f.land);
        SCOPED_TRACE(f.regent + std::string(" / ") + f.land);
        m.regentennamen(1) = regent;
        m.landnamen(1) = land;
        QLabel* titel = b->zeigen<fae>().Label57;
        EXPECT_EQ(titel->text(), regent + ", im Gebiet von " + land + " im Zug  0");

        // The label paints the shown line, left to right, in its box, font and colour.
        const Titelzeile t = titelzeilendaten(m, 1);
        const QImage gezeigt = titel->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QImage erwartet(gezeigt.size(), QImage::Format_RGB32);
        erwartet.setDevicePixelRatio(gezeigt.devicePixelRatio());
        erwartet.fill(t.hintergrund);
        QPainter maler(&erwartet);
        maler.setFont(titel->font());
        maler.setPen(t.schrift);
        maler.drawText(titel->contentsRect(), int(titel->alignment()) | Qt::TextForceLeftToRight,
                       t.gezeigt);
        maler.end();
        EXPECT_TRUE(gezeigt == erwartet) << "the label paints another line";

        // That line, laid out in the label's font in the direction it takes itself: one line,
        // its pieces in the design's order from the left, each name in its own direction.
        QTextLayout satz(t.gezeigt, titel->font());
        satz.beginLayout();
        int zeilen = 0;
        for (QTextLine z = satz.createLine(); z.isValid(); z = satz.createLine()) {
            z.setLineWidth(1e6);
            ++zeilen;
        }
        satz.endLayout();
        EXPECT_EQ(zeilen, 1);
        const QString teile[] = {regent, ", im Gebiet von ", land, " im Zug  0"};
        qsizetype ab = 0;
        qreal bisher = -1e9;
        for (const QString& teil : teile) {
            const qsizetype anfang = t.gezeigt.indexOf(teil, ab);
            ASSERT_GE(anfang, 0) << teil.toStdString();
            ab = anfang + teil.size();
            const QRectF stueck = glyphenflaeche(satz, anfang, ab);
            EXPECT_GE(stueck.left(), bisher - 0.5) << teil.toStdString();
            bisher = stueck.right();
            const bool linksBeginnt = glyphenflaeche(satz, anfang, anfang + 1).center().x() <
                                      glyphenflaeche(satz, ab - 1, ab).center().x();
            EXPECT_EQ(linksBeginnt, !teil.isRightToLeft()) << teil.toStdString();
        }
        b->entladen<fae>();
    }
}

} // namespace
