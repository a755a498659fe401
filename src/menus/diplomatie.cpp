/*
 * Turns clicks and keys on the diplomacy screen into choices and texts. The x position picks a tab
 * against the two borders, and an option is found by scanning the shared table of exclusive
 * rectangles for the current map mode. The relation text is built from the status queries of
 * Module1. Tab names, bands and middles let the keyboard and screen readers reach the same tabs a
 * click does, and the option lists with nachbaroption give arrow-key movement.
 */
#include "menus/diplomatie.h"

#include "menus/diplomatieoptionen.h"
#include "state/texte.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdlib>
#include <span>

namespace tessaron {

namespace {

QString optionsname(const Optionsfeld& f) {
    return QCoreApplication::translate("tessaron::Diplomatie", f.name);
}

// The first matching field wins. The bounds are strict, so a point on a shared border, such as x =
// 184 between Boykott and Kolonieboykott, hits neither.
std::optional<QString> suche(std::span<const Optionsfeld> felder, int x, int y) {
    for (const Optionsfeld& f : felder)
        if (f.links < x && x < f.rechts && f.oben < y && y < f.unten) return optionsname(f);
    return std::nullopt;
}

} // namespace

// Example: x = 300 is not below 209 but is below 417, so it chooses the trade tab. Only the
// information tab has an empty panel path and turns the text on.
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
    QString t =
        QCoreApplication::translate("tessaron::Diplomatie", "momentaner diplomatischer Status: ");
    // War and peace are tested separately, so the text shows a line for each status that holds.
    if (m.kriegsstatus(s, c) == wahr) {
        t += QCoreApplication::translate("tessaron::Diplomatie", "Krieg") + crlf;
        if (m.waffenstillstandsstatus(s, c) == wahr)
            //: %1: the turns left, with a blank before it unless negative
            t += QCoreApplication::translate("tessaron::Diplomatie",
                                             "Waffenstillstandsabkommen, noch%1 Züge")
                     .arg(str(m.waffenstillstandszuege(s, c))) +
                 crlf;
    }
    if (m.friedensstatus(s, c) == wahr) {
        t += QCoreApplication::translate("tessaron::Diplomatie", "Frieden") + crlf;
        if (m.einwohnersicht(s, c) == wahr)
            t += QCoreApplication::translate("tessaron::Diplomatie", "Einwohner: ");
    }
    if (m.allianzstatus(s, c) == wahr)
        t += QCoreApplication::translate("tessaron::Diplomatie", "militärische Stärke: ");
    return t;
}

// An out-of-range nummer is clamped to the nearest tab, so -1 names the political tab and 5 names
// the information tab.
QString reitername(int nummer) {
    static const char* const namen[reiterzahl] = {
        QT_TRANSLATE_NOOP("tessaron::Diplomatie", "Politische Abkommen"),
        QT_TRANSLATE_NOOP("tessaron::Diplomatie", "Handelsverträge"),
        QT_TRANSLATE_NOOP("tessaron::Diplomatie", "Informationen")};
    return QCoreApplication::translate("tessaron::Diplomatie",
                                       namen[std::clamp(nummer, 0, reiterzahl - 1)]);
}

// Example: nummer 1 gives the band from x = 209, width 417 - 209 = 208, height 25; reitermitte
// then returns 209 + 104 = 313.
QRect reiterband(int nummer) {
    const int grenzen[reiterzahl + 1] = {0, reitergrenze1, reitergrenze2, reiterbreite};
    const int n = std::clamp(nummer, 0, reiterzahl - 1);
    return QRect(grenzen[n], 0, grenzen[n + 1] - grenzen[n], reiterhoehe);
}

int reitermitte(int nummer) {
    const QRect band = reiterband(nummer);
    return band.left() + band.width() / 2;
}

// Any other mode, information included, maps to the last tab.
int reiterZumModus(int modus) {
    if (modus == Kartenmodus::politisch) return 0;
    if (modus == Kartenmodus::handel) return 1;
    return 2;
}

// A mode with neither panel leaves the span empty, so the list comes back empty.
std::vector<Option> optionen(int modus) {
    std::span<const Optionsfeld> felder;
    if (modus == Kartenmodus::handel) felder = handelsoptionen;
    if (modus == Kartenmodus::politisch) felder = vertragsoptionen;
    std::vector<Option> liste;
    for (const Optionsfeld& f : felder)
        liste.push_back(
            {QRect(QPoint(f.links, f.oben), QPoint(f.rechts, f.unten)), optionsname(f)});
    return liste;
}

// Distances are measured between middles, doubled so they stay whole.
int nachbaroption(std::span<const Option> felder, int von, int dx, int dy) {
    // A start outside the list is returned unchanged, so the marker stays put.
    if (von < 0 || von >= int(felder.size())) return von;
    // topLeft plus bottomRight is twice the middle.
    const QPoint a = felder[von].ort.topLeft() + felder[von].ort.bottomRight();
    int beste = von;
    long besterAbstand = 0;
    for (int i = 0; i < int(felder.size()); ++i) {
        const QPoint d = felder[i].ort.topLeft() + felder[i].ort.bottomRight() - a;
        const int vor = d.x() * dx + d.y() * dy;       // along the arrow
        const int quer = std::abs(dx ? d.y() : d.x()); // aside of it
        // Only options strictly ahead count; the start itself gives vor = 0 and is skipped.
        if (vor <= 0) continue;
        // A step to the side weighs double, so options in line win. Example: from Boykott, doubled
        // middle (294,58), Right reaches Kolonieboykott (449,58) at 155 + 0 = 155, while 100$ lies
        // at vor 0 and is skipped.
        const long abstand = vor + 2L * quer;
        // The first option ahead is always taken; ties keep the earlier one in table order.
        if (beste == von || abstand < besterAbstand) {
            beste = i;
            besterAbstand = abstand;
        }
    }
    return beste;
}

QString politzellentext(const Module1& m, Zelle z, bool information) {
    // Cells outside the grid read as 0 and count as water.
    const int c = imGitter(z) ? m.karte(z.x, z.y) : 0;
    if (c == 0) return QCoreApplication::translate("tessaron::Diplomatie", "Wasser");
    // Only the players' states have names; the others are told by number, as the world map does.
    QString text = m.laendernamen(c);
    //: %1: the country's number, with a blank before it
    if (text.isEmpty())
        text = QCoreApplication::translate("tessaron::Diplomatie", "Land:%1").arg(str(c));
    // The relation is measured from the current player's state.
    if (information)
        text += QStringLiteral("\r\n") + beziehungstext(m, m.spielerstaat(m.aktspieler), c);
    return text;
}

} // namespace tessaron
