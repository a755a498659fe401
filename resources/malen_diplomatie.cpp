// The diplomacy screen's pictures: tab strips and option panels. The buttons are laid out by
// the same table the screen's click test reads, so each face fills exactly its clickable area.

#include "malen.h"
#include "menus/diplomatieoptionen.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <span>

namespace {

constexpr int panelbreite = 624, panelhoehe = 110, streifenhoehe = 25;

// Dark olive leather: soft mottling, fine grain and a darker rim.
QImage leder(int b, int h, QRgb grund, std::uint32_t saat) {
    QImage bild(b, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int x = 0; x < b; ++x) {
            const double fleck = fraktal(x / 55.0, y / 55.0, 4, saat) - 0.5;
            const double korn = rauschen(x * 0.8, y * 0.8, saat + 3) - 0.5;
            const double rx = std::min(x, b - 1 - x), ry = std::min(y, h - 1 - y);
            const double rand = std::min(1.0, std::min(rx, ry) / 14.0);
            const double f = (0.78 + 0.22 * rand) * (1.0 + 0.28 * fleck + 0.10 * korn);
            zeile[x] = faerbe(grund, f, f, f);
        }
    }
    return bild;
}

QFont schrift(int pixel, bool fett) {
    QFont f("Liberation Serif");
    f.setPixelSize(pixel);
    f.setBold(fett);
    return f;
}

// The largest font up to groesste that sets text inside feld, broken at blanks if need be.
QFont passend(const QString& text, const QRectF& feld, int groesste, bool fett) {
    for (int px = groesste; px > 7; --px) {
        const QFont f = schrift(px, fett);
        const QRect r =
            QFontMetrics(f).boundingRect(feld.toRect(), Qt::AlignCenter | Qt::TextWordWrap, text);
        if (r.width() <= feld.width() && r.height() <= feld.height()) return f;
    }
    return schrift(7, fett);
}

// A single long word that would only fit very small is split over two lines with a hyphen,
// where that gives the larger letters; of equal splits the most even one.
QString getrennt(const QString& text, const QRectF& feld, int groesste) {
    QString beste = text;
    int groesse = passend(text, feld, groesste, true).pixelSize();
    if (text.contains(' ') || groesse >= 12) return text;
    qsizetype schiefe = text.size();
    for (qsizetype i = 4; i + 4 <= text.size(); ++i) {
        const QString versuch = text.left(i) + "-\n" + text.mid(i);
        const int g = passend(versuch, feld, groesste, true).pixelSize();
        const qsizetype s = std::abs(text.size() - 2 * i);
        if (g > groesse || (g == groesse && s < schiefe)) groesse = g, beste = versuch, schiefe = s;
    }
    return beste;
}

// Lettering pressed into the surface: a light edge below the dark cut.
void praegen(QPainter& p, const QRectF& feld, const QString& text, const QColor& tinte,
             const QColor& licht) {
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    p.setPen(licht);
    p.drawText(feld.translated(0.8, 0.8), flags, text);
    p.setPen(tinte);
    p.drawText(feld, flags, text);
}

// A brass plaque covering exactly the pixels of the option's clickable area.
void maleOptionsknopf(QPainter& p, const tessaron::Optionsfeld& o, std::uint32_t saat) {
    const QRect flaeche(o.links + 1, o.oben + 1, o.rechts - o.links - 1, o.unten - o.oben - 1);
    QImage messing(flaeche.size(), QImage::Format_RGB32);
    for (int y = 0; y < messing.height(); ++y)
        for (int x = 0; x < messing.width(); ++x) {
            const double t = double(y) / (messing.height() - 1);
            const QRgb grund = mische(qRgb(246, 214, 140), qRgb(150, 104, 40), t);
            const double strich = fraktal((x + o.links) / 30.0, y * 1.5, 3, saat) - 0.5;
            const double f = 1.0 + 0.14 * strich;
            messing.setPixel(x, y, faerbe(grund, f, f, f));
        }
    p.drawImage(flaeche.topLeft(), messing);

    // bevel: lit from the upper left, two pixels deep
    const QRectF r = QRectF(flaeche).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QColor(60, 36, 8));
    p.drawRect(flaeche.adjusted(0, 0, -1, -1));
    p.setPen(QColor(255, 246, 210));
    p.drawLine(flaeche.left() + 1, flaeche.top() + 1, flaeche.right() - 1, flaeche.top() + 1);
    p.drawLine(flaeche.left() + 1, flaeche.top() + 1, flaeche.left() + 1, flaeche.bottom() - 1);
    p.setPen(QColor(110, 70, 20));
    p.drawLine(flaeche.left() + 1, flaeche.bottom() - 1, flaeche.right() - 1, flaeche.bottom() - 1);
    p.drawLine(flaeche.right() - 1, flaeche.top() + 1, flaeche.right() - 1, flaeche.bottom() - 1);
    p.setRenderHint(QPainter::Antialiasing);

    // a soft sheen on the upper half
    QLinearGradient schein(r.topLeft(), QPointF(r.left(), r.center().y()));
    schein.setColorAt(0, QColor(255, 255, 235, 90));
    schein.setColorAt(1, QColor(255, 255, 235, 0));
    p.fillRect(
        r.adjusted(2, 2, -2, 0).intersected(QRectF(r.left(), r.top(), r.width(), r.height() / 2)),
        schein);

    const QRectF feld = QRectF(flaeche).adjusted(4, 3, -4, -3);
    const QString text = getrennt(QString::fromUtf8(o.name), feld, 14);
    p.setFont(passend(text, feld, 14, true));
    praegen(p, feld, text, QColor(58, 30, 4), QColor(255, 240, 190, 200));
}

// A thin gilded line around the panel, set in a little from the edge.
void goldrahmen(QPainter& p, const QRectF& r) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 36, 8), 1));
    p.drawRoundedRect(r.translated(1, 1), 4, 4);
    p.setPen(QPen(QColor(214, 178, 90), 1));
    p.drawRoundedRect(r, 4, 4);
}

struct Legendenzeile {
    QColor farbe;
    const char* text;
};

// Colour swatches with their meaning, in the column left of the buttons.
void maleLegende(QPainter& p, std::span<const Legendenzeile> zeilen, double breite, double oben,
                 double hoehe) {
    const double schritt = hoehe / double(zeilen.size());
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const double y = oben + schritt * double(i);
        const QRectF feld(8, y + (schritt - 10) / 2, 14, 10);
        p.setPen(QPen(QColor(20, 18, 4), 1));
        p.setBrush(zeilen[i].farbe);
        p.drawRect(feld.translated(0.5, 0.5));
        p.setPen(QColor(255, 255, 255, 110));
        p.drawLine(feld.topLeft() + QPointF(1.5, 1.5), feld.topRight() + QPointF(-0.5, 1.5));
        const QString text = QString::fromUtf8(zeilen[i].text);
        const QRectF schriftfeld(26, y, breite - 28, schritt);
        p.setFont(passend(text, schriftfeld, 11, true));
        p.setPen(QColor(20, 18, 2, 200));
        p.drawText(schriftfeld.translated(0.8, 0.8), Qt::AlignLeft | Qt::AlignVCenter, text);
        p.setPen(QColor(250, 236, 180));
        p.drawText(schriftfeld, Qt::AlignLeft | Qt::AlignVCenter, text);
    }
}

const Legendenzeile vertragslegende[] = {
    {QColor(90, 90, 90), "Krieg"},      {QColor(180, 180, 180), "Waffenstillstand"},
    {QColor(240, 240, 210), "Frieden"}, {QColor(200, 180, 240), "Nichtangriffspakt"},
    {QColor(150, 60, 200), "Allianz"},
};

const Legendenzeile handelslegende[] = {
    {QColor(120, 0, 0), "bis 5"},         {QColor(220, 0, 0), "6 – 25"},
    {QColor(240, 120, 0), "26 – 60"},     {QColor(230, 230, 0), "61 – 110"},
    {QColor(210, 210, 210), "111 – 230"}, {QColor(30, 200, 30), "231 – 500"},
    {QColor(0, 110, 0), "über 500"},
};

QImage malePanel(int hoehe, std::span<const tessaron::Optionsfeld> felder,
                 std::span<const Legendenzeile> legende, double legendenbreite,
                 std::uint32_t saat) {
    QImage bild = leder(panelbreite, hoehe, qRgb(104, 100, 30), saat);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    goldrahmen(p, QRectF(3.5, 3.5, panelbreite - 8, panelhoehe - 8));
    if (hoehe > panelhoehe)
        goldrahmen(p, QRectF(3.5, panelhoehe + 3.5, panelbreite - 8, hoehe - panelhoehe - 8));
    // a groove between the legend and the buttons
    p.setPen(QPen(QColor(40, 36, 8), 1));
    p.drawLine(QPointF(legendenbreite - 4.5, 12), QPointF(legendenbreite - 4.5, 98));
    p.setPen(QPen(QColor(200, 180, 100, 160), 1));
    p.drawLine(QPointF(legendenbreite - 3.5, 12), QPointF(legendenbreite - 3.5, 98));
    maleLegende(p, legende, legendenbreite - 8, 9, 92);
    for (const auto& o : felder) maleOptionsknopf(p, o, saat + 17);
    return bild;
}

// One tab of the strip, cut into its band with a gap at the band's borders.
void maleReiter(QPainter& p, int links, int rechts, const QString& text, bool gewaehlt,
                std::uint32_t saat) {
    const double l = links + 1.5, r = rechts - 1.5;
    const double oben = gewaehlt ? 1.5 : 4.5;
    QPainterPath form;
    form.moveTo(l, streifenhoehe);
    form.lineTo(l + 4, oben + 4);
    form.quadTo(l + 5, oben, l + 10, oben);
    form.lineTo(r - 10, oben);
    form.quadTo(r - 5, oben, r - 4, oben + 4);
    form.lineTo(r, streifenhoehe);
    form.closeSubpath();

    QLinearGradient licht(0, oben, 0, streifenhoehe);
    if (gewaehlt) {
        licht.setColorAt(0, QColor(196, 190, 88));
        licht.setColorAt(1, QColor(116, 112, 34));
    } else {
        licht.setColorAt(0, QColor(112, 100, 62));
        licht.setColorAt(1, QColor(58, 50, 28));
    }
    p.fillPath(form, licht);
    // grain over the face, lighter on the chosen tab
    p.save();
    p.setClipPath(form);
    for (int y = 0; y < streifenhoehe; ++y)
        for (int x = links; x < rechts; ++x) {
            const double n = fraktal(x / 20.0, y / 3.0, 3, saat) - 0.5;
            p.setPen(n > 0 ? QColor(255, 250, 210, int(n * 70)) : QColor(0, 0, 0, int(-n * 70)));
            p.drawPoint(x, y);
        }
    p.restore();
    p.setPen(QPen(gewaehlt ? QColor(240, 214, 120) : QColor(150, 132, 80), 1));
    p.drawPath(form);
    if (gewaehlt) {
        // the chosen tab opens into the panel below: no line at its foot, a gilded top edge
        p.setPen(QPen(QColor(255, 240, 170), 1.4));
        p.drawLine(QPointF(l + 10, oben + 1), QPointF(r - 10, oben + 1));
    } else {
        p.setPen(QPen(QColor(20, 16, 4), 1));
        p.drawLine(QPointF(l - 1, streifenhoehe - 0.5), QPointF(r + 1, streifenhoehe - 0.5));
    }
    const QRectF feld(l + 8, oben + 1, r - l - 16, streifenhoehe - oben - 1);
    QFont f = schrift(gewaehlt ? 15 : 14, gewaehlt);
    p.setFont(f);
    if (gewaehlt)
        praegen(p, feld, text, QColor(40, 24, 2), QColor(255, 244, 196, 200));
    else
        praegen(p, feld, text, QColor(226, 214, 170), QColor(0, 0, 0, 160));
}

} // namespace

QImage maleReiterstreifen(int gewaehlt) {
    QImage bild(panelbreite, streifenhoehe, QImage::Format_RGB32);
    // the strip's ground is the black of the screen, darkened leather showing between tabs
    for (int y = 0; y < streifenhoehe; ++y)
        for (int x = 0; x < panelbreite; ++x) {
            const double n = rauschen(x * 0.5, y * 0.5, 41) * 14;
            bild.setPixel(x, y, qRgb(klemme(10 + n), klemme(10 + n), klemme(4 + n / 2)));
        }
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const int grenzen[] = {0, tessaron::reitergrenze1, tessaron::reitergrenze2, panelbreite};
    const char* namen[] = {"Politische Abkommen", "Handelsverträge", "Informationen"};
    // the chosen one last, so it stands in front
    for (int k : {0, 1, 2})
        if (k != gewaehlt)
            maleReiter(p, grenzen[k], grenzen[k + 1], QString::fromUtf8(namen[k]), false, 60);
    maleReiter(p, grenzen[gewaehlt], grenzen[gewaehlt + 1], QString::fromUtf8(namen[gewaehlt]),
               true, 61);
    return bild;
}

QImage maleVertragspanel(int hoehe) {
    return malePanel(hoehe, tessaron::vertragsoptionen, vertragslegende, 120, 71);
}

QImage maleHandelspanel() {
    return malePanel(panelhoehe, tessaron::handelsoptionen, handelslegende, 110, 73);
}

bool maleDiplomatiebilder(const QString& ordner) {
    return speichere(maleReiterstreifen(0), ordner + "/reiter_politik.bmp", "BMP") &&
           speichere(maleVertragspanel(191), ordner + "/panel_politik.bmp", "BMP");
}

bool pruefeDiplomatiebilder(const QString& ordner) {
    return pruefe(ordner + "/reiter_politik.bmp", QSize(panelbreite, streifenhoehe), true) &&
           pruefe(ordner + "/panel_politik.bmp", QSize(panelbreite, 191), true);
}

namespace {
struct TesGrafDatei {
    const char* name;
    QSize groesse;
};
const TesGrafDatei tesgrafdateien[] = {
    {"vertragfneu.bmp", {panelbreite, panelhoehe}},
    {"politisches Abkommen.bmp", {panelbreite, streifenhoehe}},
    {"handelfa.bmp", {panelbreite, panelhoehe}},
    {"Handelsverträge.bmp", {panelbreite, streifenhoehe}},
    {"Informationen.bmp", {panelbreite, streifenhoehe}},
};
} // namespace

bool maleTesGraf(const QString& ordner) {
    const QImage bilder[] = {maleVertragspanel(panelhoehe), maleReiterstreifen(0),
                             maleHandelspanel(), maleReiterstreifen(1), maleReiterstreifen(2)};
    for (std::size_t i = 0; i < std::size(bilder); ++i)
        if (!speichere(bilder[i], ordner + "/" + QString::fromUtf8(tesgrafdateien[i].name), "BMP"))
            return false;
    return true;
}

bool pruefeTesGraf(const QString& ordner) {
    for (const TesGrafDatei& d : tesgrafdateien)
        if (!pruefe(ordner + "/" + QString::fromUtf8(d.name), d.groesse, true)) return false;
    return true;
}
