#include "menus/diplomatie.h"

#include "menus/diplomatieoptionen.h"
#include "state/texte.h"

#include <algorithm>
#include <cstdlib>
#include <span>

namespace tessaron {

namespace {

std::optional<QString> suche(std::span<const Optionsfeld> felder, int x, int y) {
    for (const Optionsfeld& f : felder)
        if (f.links < x && x < f.rechts && f.oben < y && y < f.unten)
            return QString::fromUtf8(f.name);
    return std::nullopt;
}

} // namespace

Reiter reiterUnterPunkt(int x) {
    if (x < reitergrenze1)
        return {Kartenmodus::politisch, QStringLiteral("TesGraf/vertragfneu.bmp"),
                QStringLiteral("TesGraf/politisches Abkommen.bmp"), false};
    if (x < reitergrenze2)
        return {Kartenmodus::handel, QStringLiteral("TesGraf/handelfa.bmp"),
                QString::fromUtf8("TesGraf/Handelsverträge.bmp"), false};
    return {Kartenmodus::information, QString(), QStringLiteral("TesGraf/Informationen.bmp"), true};
}

std::optional<QString> optionUnterPunkt(int modus, int x, int y) {
    if (modus == Kartenmodus::handel) return suche(handelsoptionen, x, y);
    if (modus == Kartenmodus::politisch) return suche(vertragsoptionen, x, y);
    return std::nullopt;
}

QString beziehungstext(const Module1& m, int s, int c) {
    const QString crlf = QStringLiteral("\r\n");
    QString t = QStringLiteral("momentaner diplomatischer Status: ");
    if (m.kriegsstatus(s, c) == wahr) {
        t += QStringLiteral("Krieg") + crlf;
        if (m.waffenstillstandsstatus(s, c) == wahr)
            t += QStringLiteral("Waffenstillstandsabkommen, noch") +
                 str(m.waffenstillstandszuege(s, c)) + QString::fromUtf8(" Züge") + crlf;
    }
    if (m.friedensstatus(s, c) == wahr) {
        t += QStringLiteral("Frieden") + crlf;
        if (m.einwohnersicht(s, c) == wahr) t += QStringLiteral("Einwohner: ");
    }
    if (m.allianzstatus(s, c) == wahr) t += QString::fromUtf8("militärische Stärke: ");
    return t;
}

QString reitername(int nummer) {
    static const char* const namen[reiterzahl] = {"Politische Abkommen", "Handelsverträge",
                                                  "Informationen"};
    return QString::fromUtf8(namen[std::clamp(nummer, 0, reiterzahl - 1)]);
}

QRect reiterband(int nummer) {
    const int grenzen[reiterzahl + 1] = {0, reitergrenze1, reitergrenze2, reiterbreite};
    const int n = std::clamp(nummer, 0, reiterzahl - 1);
    return QRect(grenzen[n], 0, grenzen[n + 1] - grenzen[n], reiterhoehe);
}

int reitermitte(int nummer) {
    const QRect band = reiterband(nummer);
    return band.left() + band.width() / 2;
}

int reiterZumModus(int modus) {
    if (modus == Kartenmodus::politisch) return 0;
    if (modus == Kartenmodus::handel) return 1;
    return 2;
}

std::vector<Option> optionen(int modus) {
    std::span<const Optionsfeld> felder;
    if (modus == Kartenmodus::handel) felder = handelsoptionen;
    if (modus == Kartenmodus::politisch) felder = vertragsoptionen;
    std::vector<Option> liste;
    for (const Optionsfeld& f : felder)
        liste.push_back(
            {QRect(QPoint(f.links, f.oben), QPoint(f.rechts, f.unten)), QString::fromUtf8(f.name)});
    return liste;
}

// Distances are measured between middles, doubled so they stay whole.
int nachbaroption(std::span<const Option> felder, int von, int dx, int dy) {
    if (von < 0 || von >= int(felder.size())) return von;
    const QPoint a = felder[von].ort.topLeft() + felder[von].ort.bottomRight();
    int beste = von;
    long besterAbstand = 0;
    for (int i = 0; i < int(felder.size()); ++i) {
        const QPoint d = felder[i].ort.topLeft() + felder[i].ort.bottomRight() - a;
        const int vor = d.x() * dx + d.y() * dy;       // along the arrow
        const int quer = std::abs(dx ? d.y() : d.x()); // aside of it
        if (vor <= 0) continue;
        const long abstand = vor + 2L * quer;
        if (beste == von || abstand < besterAbstand) {
            beste = i;
            besterAbstand = abstand;
        }
    }
    return beste;
}

QString politzellentext(const Module1& m, Zelle z, bool information) {
    const int c = imGitter(z) ? m.karte(z.x, z.y) : 0;
    if (c == 0) return QStringLiteral("Wasser");
    // Only the players' states have names; the others are told by number, as the world map does.
    QString text = m.laendernamen(c);
    if (text.isEmpty()) text = QStringLiteral("Land:") + str(c);
    if (information)
        text += QStringLiteral("\r\n") + beziehungstext(m, m.spielerstaat(m.aktspieler), c);
    return text;
}

} // namespace tessaron
