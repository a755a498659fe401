// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/dateiorte.h"

#include "state/bildvariante.h"
#include "state/sprache.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace tessaron {

namespace {

const QString spielordner = QStringLiteral("tessaron");
const QString bilderordner = QStringLiteral("TesGraf");

// The bytes a bitmap's pixels take, from its header; none when the header cannot describe
// a picture: no width or height, a bit depth the format lacks, or more bytes than a file
// can hold. A negative height means the rows run top-down, and is as long as a positive one.
std::optional<quint64> bitmapPixelbytes(qint32 breite, qint32 hoehe, quint16 bits) {
    constexpr std::array gueltig{1, 4, 8, 16, 24, 32};
    if (breite <= 0 || hoehe == 0 || hoehe == std::numeric_limits<qint32>::min()) return {};
    if (std::ranges::find(gueltig, bits) == gueltig.end()) return {};
    const quint64 zeile = (quint64(breite) * bits + 31) / 32 * 4; // below 2^37
    const quint64 zeilen = quint64(hoehe < 0 ? -qint64(hoehe) : qint64(hoehe));
    if (zeile > quint64(std::numeric_limits<qint64>::max()) / zeilen) return {};
    return zeile * zeilen;
}

// Bitmaps are the pictures the game reads from files; the decoder paints a truncated one
// half and shifted instead of refusing it, so its length is checked against its header.
bool bitmapLangGenug(QFile& datei) {
    const QByteArray kopf = datei.read(34);
    if (!kopf.startsWith("BM")) return true; // not a bitmap: left to the decoder
    if (kopf.size() < 34) return false;
    auto u32 = [&](int ort) { return qFromLittleEndian<quint32>(kopf.constData() + ort); };
    const quint32 kompression = u32(30);
    if (kompression != 0 && kompression != 3) return true; // run-length: no fixed length
    const auto pixel = bitmapPixelbytes(qint32(u32(18)), qint32(u32(22)),
                                        qFromLittleEndian<quint16>(kopf.constData() + 28));
    if (!pixel) return false;
    const quint64 anfang = u32(10);
    return *pixel <= quint64(std::numeric_limits<qint64>::max()) - anfang &&
           quint64(datei.size()) >= anfang + *pixel;
}

} // namespace

QString datenordnerAus(const QString& xdgDataHome, const QString& heimordner) {
    const QString basis = QDir::isAbsolutePath(xdgDataHome)
                              ? xdgDataHome
                              : QDir(heimordner).filePath(QStringLiteral(".local/share"));
    return QDir::cleanPath(QDir(basis).filePath(spielordner));
}

Dateiorte dateiorteWaehlen(const Ordnerlage& lage) {
    if (QFileInfo(QDir(lage.startordner).filePath(bilderordner)).isDir())
        return {QDir(lage.startordner).filePath(kartendateiname), {lage.startordner}};
    Dateiorte orte;
    if (QDir().mkpath(lage.datenordner))
        orte.kartenpfad = QDir(lage.datenordner).filePath(kartendateiname);
    orte.bildordner = {lage.datenordner, lage.installiert, lage.programmordner};
    return orte;
}

Dateiorte imArbeitsordner() {
    return {kartendateiname, {QString()}};
}

QString bildpfad(const QString& name, const Dateiorte& orte) {
    auto pfadIn = [&](const QString& ordner) {
        return ordner.isEmpty() ? name : QDir(ordner).filePath(name);
    };
    for (const QString& ordner : orte.bildordner)
        if (ganzeBilddatei(pfadIn(ordner))) return pfadIn(ordner);
    return orte.bildordner.isEmpty() ? name : pfadIn(orte.bildordner.front());
}

bool ganzeBilddatei(const QString& pfad) {
    if (!QFileInfo(pfad).isFile()) return false;
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) && bitmapLangGenug(datei);
}

QImage bildLesen(const QString& pfad) {
    if (!QFileInfo(pfad).isFile()) return {};
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly) || !bitmapLangGenug(datei) || !datei.seek(0)) return {};
    QImageReader leser(&datei);
    return leser.read();
}

Bildfund bildFinden(const QString& name, qreal dpr, const Dateiorte& orte) {
    constexpr int groessterFaktor = 4;
    const QString grund = bildpfad(bildInSpielsprache(name), orte);
    const int gewuenscht = std::clamp(int(std::ceil(dpr - 0.01)), 1, groessterFaktor);
    for (int f = gewuenscht; f <= groessterFaktor; ++f)
        if (f == 1 || ganzeBilddatei(variantenpfad(grund, f))) return {variantenpfad(grund, f), f};
    for (int f = gewuenscht - 1; f > 1; --f)
        if (ganzeBilddatei(variantenpfad(grund, f))) return {variantenpfad(grund, f), f};
    return {grund, 1};
}

QImage bildLesen(const Bildfund& fund) {
    QImage bild = bildLesen(fund.pfad);
    bild.setDevicePixelRatio(fund.faktor);
    return bild;
}

} // namespace tessaron
