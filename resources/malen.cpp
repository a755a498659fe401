// Paints the title picture, the two button faces, the tile sheet and the diplomacy screen's
// first pictures at build time.
// Usage: malen <zielordner>          writes titel.jpg, command2.bmp, command1.bmp, their
//                                    twice-as-fine twins titel@2x.jpg, command2@2x.bmp, ...,
//                                    the diplomacy screen's first tab strip and option panel
//                                    and kachelbogen.bmp with its twin kachelbogen@2x.bmp
//        malen --pruefen <ordner>    only checks the files that are there
//        malen --tesgraf <ordner>    writes the picture files the game reads at run time
//        malen --tesgraf-pruefen <ordner>
//        malen --symbol <ordner>     writes the program's icon, tessaron_16.png .. _256.png

#include "malen_bilder.h"
#include "malen_grund.h"

#include <QDir>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTranslator>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Five shades of one metal: hell, mitte and dunkel form the top-to-bottom ramp of buersteMetall,
// schrift inks the lettering and diamond outlines, and glanz is the light copy drawn offset below
// and right of each cut.
struct Metall {
    QColor hell, mitte, dunkel, schrift, glanz;
};

// Brushed metal: a vertical light falloff plus fine horizontal streaks.
void buersteMetall(QImage& bild, const Metall& m, std::uint32_t saat, int skala) {
    // t runs from 0 at the top design row to 1 at the bottom, with hell to mitte over the first
    // 45% and mitte to dunkel over the rest; at height 40, y = 19.5 gives t = 0.5 and so mixes
    // mitte to dunkel at 0.05 / 0.55 ≈ 0.09.
    const int h = bild.height() / skala;
    for (int py = 0; py < bild.height(); ++py) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(py));
        const double y = logisch(py, skala);
        const double t = std::clamp(y / (h - 1), 0.0, 1.0);
        const QRgb grund = t < 0.45 ? mische(m.hell.rgb(), m.mitte.rgb(), t / 0.45)
                                    : mische(m.mitte.rgb(), m.dunkel.rgb(), (t - 0.45) / 0.55);
        for (int px = 0; px < bild.width(); ++px) {
            const double x = logisch(px, skala);
            // Dividing x by 40 and multiplying y by 1.7 makes the noise change slowly across and
            // fast downward, which gives horizontal streaks; korn adds a finer grain, and f scales
            // the ramp colour around 1.
            const double strich = fraktal(x / 40.0, y * 1.7, 3, saat) - 0.5;
            const double korn = rauschen(x * 0.9, y * 0.9, saat + 7) - 0.5;
            const double f = 1.0 + 0.16 * strich + 0.06 * korn;
            // klemme rounds each scaled channel and clamps it to 0..255, so bright streaks on hell
            // cannot wrap.
            zeile[px] =
                qRgb(klemme(qRed(grund) * f), klemme(qGreen(grund) * f), klemme(qBlue(grund) * f));
        }
    }
}

void maleNiete(QPainter& p, QPointF mitte, const Metall& m) {
    // The gradient centre sits 1.2 up and left of the rivet, which puts its highlight on the
    // upper-left side.
    QRadialGradient g(mitte + QPointF(-1.2, -1.2), 4.5);
    g.setColorAt(0, QColor(255, 250, 225));
    g.setColorAt(0.45, m.mitte);
    g.setColorAt(1, m.dunkel.darker(160));
    p.setPen(QPen(m.dunkel.darker(220), 0.8));
    p.setBrush(g);
    p.drawEllipse(mitte, 3.6, 3.6);
}

void maleRaute(QPainter& p, QPointF mitte, const Metall& m) {
    QPolygonF raute({mitte + QPointF(0, -4.5), mitte + QPointF(6, 0), mitte + QPointF(0, 4.5),
                     mitte + QPointF(-6, 0)});
    p.setPen(QPen(m.glanz, 1.0));
    p.setBrush(Qt::NoBrush);
    // The glanz outline goes first, shifted 0.8; the dark filled diamond over it leaves only a
    // light rim below and to the right.
    p.drawPolygon(raute.translated(0.8, 0.8));
    p.setPen(QPen(m.schrift, 1.0));
    p.setBrush(m.dunkel);
    p.drawPolygon(raute);
}

QImage maleKnopf(const QString& text, const Metall& m, std::uint32_t saat, int skala) {
    QImage bild(267 * skala, 40 * skala, QImage::Format_RGB32);
    // The brushing writes device pixels directly and overwrites everything, so it has to run
    // before any painter drawing.
    buersteMetall(bild, m, saat, skala);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    // From here on all coordinates are design units on the 267 x 40 face, whatever the scale.
    skaliere(p, skala);
    const QRectF ganz(0, 0, 267, 40);

    // soft sheen across the upper half, as if lit from above
    QRadialGradient schein(QPointF(133, -6), 150, QPointF(133, -6));
    schein.setColorAt(0, QColor(255, 255, 240, 110));
    schein.setColorAt(1, QColor(255, 255, 240, 0));
    p.fillRect(ganz, schein);

    // raised bevel: light on the top and left, shadow on the bottom and right
    for (int i = 0; i < 3; ++i) {
        // Three rings, with light alpha 150, 105 and 60 and shadow alpha 180, 135 and 90; the
        // half-pixel offsets put each one-pixel line on pixel centres.
        const int a = 150 - i * 45;
        p.setPen(QPen(QColor(255, 250, 220, a), 1));
        p.drawLine(QPointF(i + 0.5, i + 0.5), QPointF(266.5 - i, i + 0.5));
        p.drawLine(QPointF(i + 0.5, i + 0.5), QPointF(i + 0.5, 39.5 - i));
        p.setPen(QPen(QColor(30, 15, 0, a + 30), 1));
        p.drawLine(QPointF(i + 0.5, 39.5 - i), QPointF(266.5 - i, 39.5 - i));
        p.drawLine(QPointF(266.5 - i, i + 0.5), QPointF(266.5 - i, 39.5 - i));
    }
    // The dark outline covers the outermost bevel ring last.
    p.setPen(QPen(QColor(25, 12, 0), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, 266, 39));

    // engraved inner border
    const QRectF innen(5.5, 5.5, 256, 29);
    p.setPen(QPen(m.glanz, 1));
    p.drawRoundedRect(innen.translated(1, 1), 3, 3);
    p.setPen(QPen(m.dunkel.darker(170), 1));
    p.drawRoundedRect(innen, 3, 3);

    // The rivets (15 and 252) and the diamonds (34 and 233) each add up to 267, so they mirror
    // about the face's middle.
    maleNiete(p, QPointF(15, 20), m);
    maleNiete(p, QPointF(252, 20), m);
    maleRaute(p, QPointF(34, 20), m);
    maleRaute(p, QPointF(233, 20), m);

    // engraved lettering: a light edge below, the dark cut above it
    QFont schrift("Liberation Serif");
    schrift.setBold(true);
    schrift.setPixelSize(23);
    schrift.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
    p.setFont(schrift);
    // The text field starts at y = 1, which nudges the lettering one pixel down; glanz is drawn
    // one pixel further down and right, then schrift over it.
    const QRectF feld(0, 1, 267, 40);
    p.setPen(m.glanz);
    p.drawText(feld.translated(1, 1), Qt::AlignCenter, text);
    p.setPen(m.schrift);
    p.drawText(feld, Qt::AlignCenter, text);
    return bild;
}

} // namespace

namespace {

// The title screen's two button faces, in the language of the translation in place.
bool maleKnoepfe(const QString& ordner) {
    const Metall gold{QColor(250, 222, 140), QColor(205, 154, 62), QColor(120, 72, 22),
                      QColor(52, 26, 4), QColor(255, 240, 190, 200)};
    const Metall bronze{QColor(196, 170, 130), QColor(150, 118, 80), QColor(88, 64, 40),
                        QColor(42, 28, 16), QColor(225, 205, 170, 170)};
    // Seeds 11 and 12 give the two faces different streaks; the texts go through the
    // "tessaron::faa" context, so an installed translator replaces them, and the first failed
    // write ends the loop.
    for (int skala : {1, 2})
        if (!speichere(maleKnopf(QCoreApplication::translate("tessaron::faa", "Neues Spiel"), gold,
                                 11, skala),
                       dateiname(ordner, "command2", "bmp", skala), "BMP") ||
            !speichere(maleKnopf(QCoreApplication::translate("tessaron::faa", "Optionen"), bronze,
                                 12, skala),
                       dateiname(ordner, "command1", "bmp", skala), "BMP"))
            return false;
    return true;
}

bool pruefeTitelbilder(const QString& ordner) {
    for (int skala : {1, 2}) {
        // Both scales: the title as an 800 x 600 JPEG, the buttons as 267 x 40 BMPs; the first
        // mismatch returns false.
        if (!pruefe(dateiname(ordner, "titel", "jpg", skala), QSize(800, 600) * skala, false) ||
            !pruefe(dateiname(ordner, "command2", "bmp", skala), QSize(267, 40) * skala, true) ||
            !pruefe(dateiname(ordner, "command1", "bmp", skala), QSize(267, 40) * skala, true))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments();
    // The folder is always the last argument: a lone folder means paint everything, a flag plus a
    // folder picks one mode, and --uebersetzt also takes the .qm file as args[2].
    const bool nurPruefen = args.size() == 3 && args[1] == "--pruefen";
    const bool tesgraf = args.size() == 3 && args[1] == "--tesgraf";
    const bool tesgrafPruefen = args.size() == 3 && args[1] == "--tesgraf-pruefen";
    const bool symbol = args.size() == 3 && args[1] == "--symbol";
    // The pictures with words once more, in the language of a compiled translation.
    const bool uebersetzt = args.size() == 4 && args[1] == "--uebersetzt";
    if (args.size() != 2 && !nurPruefen && !tesgraf && !tesgrafPruefen && !symbol && !uebersetzt) {
        std::fprintf(stderr, "Aufruf: malen [--pruefen | --tesgraf | --tesgraf-pruefen | --symbol "
                             "| --uebersetzt <datei.qm>] <ordner>\n");
        return 2;
    }
    const QString ordner = args.last();
    // The checking modes return before mkpath, so a check never creates the folder; the tile
    // sheets must be 1890 x 60 and 3780 x 120.
    if (tesgrafPruefen) return pruefeTesGraf(ordner) ? 0 : 1;
    if (nurPruefen)
        return pruefeTitelbilder(ordner) && pruefeDiplomatiebilder(ordner) &&
                       pruefe(dateiname(ordner, "kachelbogen", "bmp", 1), QSize(1890, 60), true) &&
                       pruefe(dateiname(ordner, "kachelbogen", "bmp", 2), QSize(3780, 120), true)
                   ? 0
                   : 1;
    if (!QDir().mkpath(ordner)) {
        std::fprintf(stderr, "malen: kann %s nicht anlegen\n", qPrintable(ordner));
        return 1;
    }
    // A missing font only warns; painting goes on with a substitute, so the pictures come out
    // different.
    if (!QFontInfo(QFont("Liberation Serif")).family().startsWith("Liberation"))
        std::fprintf(stderr, "malen: Warnung: Liberation Serif fehlt, Schrift weicht ab\n");
    // TesGraf returns before any translator is installed, so its words stay in the untranslated
    // source text.
    if (tesgraf) return maleTesGraf(ordner) ? 0 : 1;
    QTranslator uebersetzung;
    if (uebersetzt) {
        // The translator is a local of main and outlives every call below; this mode repaints only
        // the pictures with words, and its TesGraf names are in plain letters.
        if (!uebersetzung.load(args[2]) || !QCoreApplication::installTranslator(&uebersetzung)) {
            std::fprintf(stderr, "malen: kann %s nicht laden\n", qPrintable(args[2]));
            return 1;
        }
        return maleKnoepfe(ordner) && maleDiplomatiebilder(ordner) && maleTesGraf(ordner, true) ? 0
                                                                                                : 1;
    }
    if (symbol) return maleSymbole(ordner) ? 0 : 1;

    // Titles at both scales come first and a failure there returns before anything else is
    // painted; the chain below likewise stops at its first failing step.
    for (int skala : {1, 2})
        if (!speichere(maleTitel(skala), dateiname(ordner, "titel", "jpg", skala), "JPG")) return 1;
    return maleKnoepfe(ordner) && maleDiplomatiebilder(ordner) &&
                   speichere(maleKachelbogen(), dateiname(ordner, "kachelbogen", "bmp", 1),
                             "BMP") &&
                   speichere(maleKachelbogen(2), dateiname(ordner, "kachelbogen", "bmp", 2), "BMP")
               ? 0
               : 1;
}
