#include "menus/diplomatie.h"

#include "menus/diplomatieoptionen.h"
#include "state/texte.h"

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

} // namespace tessaron
