// The diplomacy screen's pictures: tab strips and option panels. The buttons are laid out by
// the same table the screen's click test reads, so each face fills exactly its clickable area.

#include "malen_bilder.h"
#include "malen_grund.h"
#include "menus/diplomatieoptionen.h"
#include "state/sprache.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <span>

namespace {

constexpr int panelbreite = 624, panelhoehe = 110, streifenhoehe = 25;

// The words on the pictures, in the language of the translation the painter was given.
QString diplomatietext(const char* text) {
    return QCoreApplication::translate("tessaron::Diplomatie", text);
}

// Dark olive leather: soft mottling, fine grain and a darker rim.
QImage leder(int b, int h, QRgb grund, std::uint32_t saat, int skala) {
    QImage bild(b * skala, h * skala, QImage::Format_RGB32);
    for (int py = 0; py < bild.height(); ++py) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(py));
        const double y = logisch(py, skala);
        for (int px = 0; px < bild.width(); ++px) {
            const double x = logisch(px, skala);
            const double fleck = fraktal(x / 55.0, y / 55.0, 4, saat) - 0.5;
            const double korn = rauschen(x * 0.8, y * 0.8, saat + 3) - 0.5;
            const double rx = std::min(x, b - 1 - x), ry = std::min(y, h - 1 - y);
            const double rand = std::min(1.0, std::min(rx, ry) / 14.0);
            const double f = (0.78 + 0.22 * rand) * (1.0 + 0.28 * fleck + 0.10 * korn);
            zeile[px] = faerbe(grund, f, f, f);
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

// One design pixel wide, from a to b inclusive along a row or a column: whole device pixels
// at any scale.
void linie(QPainter& p, QPoint a, QPoint b, const QColor& farbe) {
    p.fillRect(QRect(a, b), farbe);
}

// A brass plaque covering exactly the pixels of the option's clickable area.
void maleOptionsknopf(QPainter& p, const tessaron::Optionsfeld& o, std::uint32_t saat, int skala) {
    const QRect flaeche(o.links + 1, o.oben + 1, o.rechts - o.links - 1, o.unten - o.oben - 1);
    QImage messing(flaeche.size() * skala, QImage::Format_RGB32);
    for (int py = 0; py < messing.height(); ++py)
        for (int px = 0; px < messing.width(); ++px) {
            const double x = logisch(px, skala), y = logisch(py, skala);
            const double t = std::clamp(y / (flaeche.height() - 1), 0.0, 1.0);
            const QRgb grund = mische(qRgb(246, 214, 140), qRgb(150, 104, 40), t);
            const double strich = fraktal((x + o.links) / 30.0, y * 1.5, 3, saat) - 0.5;
            const double f = 1.0 + 0.14 * strich;
            messing.setPixel(px, py, faerbe(grund, f, f, f));
        }
    p.drawImage(QRectF(flaeche), messing);

    // bevel: lit from the upper left, two pixels deep
    const QRectF r = QRectF(flaeche).adjusted(0.5, 0.5, -0.5, -0.5);
    const int l = flaeche.left(), ob = flaeche.top(), re = flaeche.right(), u = flaeche.bottom();
    const QColor umriss(60, 36, 8), licht(255, 246, 210), schatten(110, 70, 20);
    linie(p, {l, ob}, {re, ob}, umriss);
    linie(p, {l, u}, {re, u}, umriss);
    linie(p, {l, ob}, {l, u}, umriss);
    linie(p, {re, ob}, {re, u}, umriss);
    linie(p, {l + 1, ob + 1}, {re - 1, ob + 1}, licht);
    linie(p, {l + 1, ob + 1}, {l + 1, u - 1}, licht);
    linie(p, {l + 1, u - 1}, {re - 1, u - 1}, schatten);
    linie(p, {re - 1, ob + 1}, {re - 1, u - 1}, schatten);

    // a soft sheen on the upper half
    QLinearGradient schein(r.topLeft(), QPointF(r.left(), r.center().y()));
    schein.setColorAt(0, QColor(255, 255, 235, 90));
    schein.setColorAt(1, QColor(255, 255, 235, 0));
    p.fillRect(
        r.adjusted(2, 2, -2, 0).intersected(QRectF(r.left(), r.top(), r.width(), r.height() / 2)),
        schein);

    const QRectF feld = QRectF(flaeche).adjusted(4, 3, -4, -3);
    const QString text = getrennt(diplomatietext(o.name), feld, 14);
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
        const QString text = diplomatietext(zeilen[i].text);
        const QRectF schriftfeld(26, y, breite - 28, schritt);
        p.setFont(passend(text, schriftfeld, 11, true));
        p.setPen(QColor(20, 18, 2, 200));
        p.drawText(schriftfeld.translated(0.8, 0.8), Qt::AlignLeft | Qt::AlignVCenter, text);
        p.setPen(QColor(250, 236, 180));
        p.drawText(schriftfeld, Qt::AlignLeft | Qt::AlignVCenter, text);
    }
}

const Legendenzeile vertragslegende[] = {
    {QColor(90, 90, 90), QT_TRANSLATE_NOOP("tessaron::Diplomatie", "Krieg")},
    {QColor(180, 180, 180), QT_TRANSLATE_NOOP("tessaron::Diplomatie", "Waffenstillstand")},
    {QColor(240, 240, 210), QT_TRANSLATE_NOOP("tessaron::Diplomatie", "Frieden")},
    {QColor(200, 180, 240), QT_TRANSLATE_NOOP("tessaron::Diplomatie", "Nichtangriffspakt")},
    {QColor(150, 60, 200), QT_TRANSLATE_NOOP("tessaron::Diplomatie", "Allianz")},
};

const Legendenzeile handelslegende[] = {
    {QColor(120, 0, 0), QT_TRANSLATE_NOOP("tessaron::Diplomatie", "bis 5")},
    {QColor(220, 0, 0), "6 – 25"},
    {QColor(240, 120, 0), "26 – 60"},
    {QColor(230, 230, 0), "61 – 110"},
    {QColor(210, 210, 210), "111 – 230"},
    {QColor(30, 200, 30), "231 – 500"},
    {QColor(0, 110, 0), QT_TRANSLATE_NOOP("tessaron::Diplomatie", "über 500")},
};

QImage malePanel(int hoehe, std::span<const tessaron::Optionsfeld> felder,
                 std::span<const Legendenzeile> legende, double legendenbreite, std::uint32_t saat,
                 int skala) {
    QImage bild = leder(panelbreite, hoehe, qRgb(104, 100, 30), saat, skala);
    QPainter p(&bild);
    skaliere(p, skala);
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
    for (const auto& o : felder) maleOptionsknopf(p, o, saat + 17, skala);
    return bild;
}

// One tab of the strip, cut into its band with a gap at the band's borders.
void maleReiter(QPainter& p, int links, int rechts, const QString& text, bool gewaehlt,
                std::uint32_t saat, int skala) {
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
    // grain over the face, lighter on the chosen tab, one dot per device pixel
    p.save();
    p.setClipPath(form);
    p.resetTransform();
    for (int py = 0; py < streifenhoehe * skala; ++py)
        for (int px = links * skala; px < rechts * skala; ++px) {
            const double n =
                fraktal(logisch(px, skala) / 20.0, logisch(py, skala) / 3.0, 3, saat) - 0.5;
            p.setPen(n > 0 ? QColor(255, 250, 210, int(n * 70)) : QColor(0, 0, 0, int(-n * 70)));
            p.drawPoint(px, py);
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

QImage maleReiterstreifen(int gewaehlt, int skala) {
    QImage bild(panelbreite * skala, streifenhoehe * skala, QImage::Format_RGB32);
    // the strip's ground is the black of the screen, darkened leather showing between tabs
    for (int py = 0; py < bild.height(); ++py)
        for (int px = 0; px < bild.width(); ++px) {
            const double x = logisch(px, skala), y = logisch(py, skala);
            const double n = rauschen(x * 0.5, y * 0.5, 41) * 14;
            bild.setPixel(px, py, qRgb(klemme(10 + n), klemme(10 + n), klemme(4 + n / 2)));
        }
    QPainter p(&bild);
    skaliere(p, skala);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const int grenzen[] = {0, tessaron::reitergrenze1, tessaron::reitergrenze2, panelbreite};
    const char* namen[] = {QT_TRANSLATE_NOOP("tessaron::Diplomatie", "Politische Abkommen"),
                           QT_TRANSLATE_NOOP("tessaron::Diplomatie", "Handelsverträge"),
                           QT_TRANSLATE_NOOP("tessaron::Diplomatie", "Informationen")};
    // the chosen one last, so it stands in front
    for (int k : {0, 1, 2})
        if (k != gewaehlt)
            maleReiter(p, grenzen[k], grenzen[k + 1], diplomatietext(namen[k]), false, 60, skala);
    maleReiter(p, grenzen[gewaehlt], grenzen[gewaehlt + 1], diplomatietext(namen[gewaehlt]), true,
               61, skala);
    return bild;
}

QImage maleVertragspanel(int hoehe, int skala) {
    return malePanel(hoehe, tessaron::vertragsoptionen, vertragslegende, 120, 71, skala);
}

QImage maleHandelspanel(int skala) {
    return malePanel(panelhoehe, tessaron::handelsoptionen, handelslegende, 110, 73, skala);
}

bool maleDiplomatiebilder(const QString& ordner) {
    for (int skala : {1, 2})
        if (!speichere(maleReiterstreifen(0, skala),
                       dateiname(ordner, "reiter_politik", "bmp", skala), "BMP") ||
            !speichere(maleVertragspanel(191, skala),
                       dateiname(ordner, "panel_politik", "bmp", skala), "BMP"))
            return false;
    return true;
}

bool pruefeDiplomatiebilder(const QString& ordner) {
    for (int skala : {1, 2})
        if (!pruefe(dateiname(ordner, "reiter_politik", "bmp", skala),
                    QSize(panelbreite, streifenhoehe) * skala, true) ||
            !pruefe(dateiname(ordner, "panel_politik", "bmp", skala),
                    QSize(panelbreite, 191) * skala, true))
            return false;
    return true;
}

namespace {
// The files of TesGraf/ without their ending ".bmp": the game reads these exact names.
struct TesGrafDatei {
    const char* name;
    QSize groesse;
};
const TesGrafDatei tesgrafdateien[] = {
    {"vertragfneu", {panelbreite, panelhoehe}},
    {"politisches Abkommen", {panelbreite, streifenhoehe}},
    {"handelfa", {panelbreite, panelhoehe}},
    {"Handelsverträge", {panelbreite, streifenhoehe}},
    {"Informationen", {panelbreite, streifenhoehe}},
};
} // namespace

// Writes each file and its twice-as-fine twin "name@2x.bmp" beside it; `einfach` writes the
// names in plain letters ("politisches_Abkommen", "Handelsvertraege"), as a build's file list
// takes them.
bool maleTesGraf(const QString& ordner, bool einfach) {
    for (int skala : {1, 2}) {
        const QImage bilder[] = {maleVertragspanel(panelhoehe, skala), maleReiterstreifen(0, skala),
                                 maleHandelspanel(skala), maleReiterstreifen(1, skala),
                                 maleReiterstreifen(2, skala)};
        for (std::size_t i = 0; i < std::size(bilder); ++i)
            if (!speichere(bilder[i],
                           dateiname(ordner,
                                     einfach ? tessaron::einfacherBildname(
                                                   QString::fromUtf8(tesgrafdateien[i].name))
                                             : QString::fromUtf8(tesgrafdateien[i].name),
                                     "bmp", skala),
                           "BMP"))
                return false;
    }
    return true;
}

bool pruefeTesGraf(const QString& ordner) {
    for (int skala : {1, 2})
        for (const TesGrafDatei& d : tesgrafdateien)
            if (!pruefe(dateiname(ordner, QString::fromUtf8(d.name), "bmp", skala),
                        d.groesse * skala, true))
                return false;
    return true;
}
