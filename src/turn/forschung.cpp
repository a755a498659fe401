/*
 * Implements the research rules on Module1's per-player tables. Row texts are a technology's name,
 * blank padding and its open points, and researchable rows also carry the progress percent.
 * wissenschaftsaufbau fills the three lists, and forschungswahl makes a row's technology the
 * target and keeps that row's position in listenplatz. forschungsschritt then, for each player
 * with a target, subtracts the research rate and replaces the row at listenplatz; on completion it
 * moves the technology to the invented list and unlocks every locked technology whose
 * prerequisites are all invented. Rows are matched by their exact text, so the builders must
 * produce what the lists show.
 */
#include "turn/forschung.h"

#include "state/texte.h"

#include <QCoreApplication>
#include <QStringBuilder>
#include <QStringList>

#include <algorithm>
#include <cstdint>

namespace tessaron {

namespace {

using Art = Zeilenaenderung::Art;
using L = Technikliste;

int fuellbreite(const QString& name, const QString& punkte) {
    // Name and points share 29 characters: a 20-character name with 4-character points gets 5
    // blanks, while 26 and 4 would give -1 and become 1.
    const auto breite = 29 - name.size() - punkte.size();
    return breite <= 0 ? 1 : static_cast<int>(breite);
}

// A row's parts are joined in one allocation (`%`): the lists' rows are built anew at every
// turn and choice.
QString zeilenkopf(const Module1& m, int t, int p) {
    const QString& name = m.erfindungsnamen(t);
    const QString punkte = punktetext(m, t, p);
    return name % QString(fuellbreite(name, punkte), QLatin1Char(' ')) % punkte;
}

QString auswahlzeile(const Module1& m, int t, int p, float prozent) {
    // Five blanks separate the head from the floored percent, so 37.9 shows as 37 and then %.
    return zeilenkopf(m, t, p) % QLatin1String("     ") % str(intfloor(prozent)) % QLatin1Char('%');
}

bool voraussetzungenErfunden(const Module1& m, int u, int p) {
    // A technology with no prerequisites counts as ready.
    for (int k = 1; k <= m.voraussetzungszahl(u); ++k)
        if (m.erfindungsstatus(m.voraussetzungen(u, k), p) != Erfindungsstand::erfunden)
            return false;
    return true;
}

// The locked list holds its technologies in number order, so a row's place is the count of
// locked ones before it.
int wartezeilenplatz(const Module1& m, int u, int p) {
    int platz = 0;
    // Technologies unlocked earlier in the same erfinden loop are no longer locked and so are not
    // counted, which matches their rows already removed.
    for (int t = 1; t < u; ++t) platz += m.erfindungsstatus(t, p) == Erfindungsstand::gesperrt;
    return platz;
}

void erfinden(Module1& m, int t, int p, Forschungsaenderung& a) {
    m.erfindungsstatus(t, p) = Erfindungsstand::erfunden;
    a.zeilen.push_back({L::erfunden, Art::Anhaengen, 0, m.erfindungsnamen(t)});
    // An empty target, unlike an empty optional, is what erfindungsansage takes as finished
    // research.
    a.ziel = QString();
    // Target 0 makes forschungsschritt skip this player until a new row is chosen.
    m.akterfindung(p) = 0;
    a.stand = Forschungsstand{QCoreApplication::translate("tessaron::Forschung", "Status:"), 0.0f};
    // Each locked technology whose prerequisites are now all invented becomes researchable, gets a
    // 0 percent row at the end of that list and loses its row in the locked list.
    for (int u = ersteGesperrte; u <= erfindungszahl; ++u) {
        if (m.erfindungsstatus(u, p) != Erfindungsstand::gesperrt ||
            !voraussetzungenErfunden(m, u, p))
            continue;
        const int platz = wartezeilenplatz(m, u, p);
        m.erfindungsstatus(u, p) = Erfindungsstand::erforschbar;
        a.zeilen.push_back({L::erforschbar, Art::Anhaengen, 0, auswahlzeile(m, u, p, 0.0f)});
        a.zeilen.push_back({L::gesperrt, Art::Entfernen, platz, {}});
    }
}

Forschungsaenderung forschen(Module1& m, int p) {
    Forschungsaenderung a;
    a.spieler = p;
    const int t = m.akterfindung(p);
    // Computed wide, so the subtraction cannot wrap whatever the tables hold.
    const std::int64_t rest =
        std::int64_t{m.erfindungspunkte(t, Punktespalte::offen, p)} - m.forschungsrate(p);
    // Open points stop at zero: 30 open at rate 50 leave 0, which is 100 percent.
    m.erfindungspunkte(t, Punktespalte::offen, p) =
        static_cast<Long>(std::max<std::int64_t>(rest, 0));
    const float prozent = fortschritt(m, t, p);
    m.erfindungsfortschritt(t, p) = prozent;
    a.stand = Forschungsstand{statuszeile(prozent), prozent};
    // The target's row is removed and, unless finished, inserted again at the same place with its
    // new points and percent.
    a.zeilen.push_back({L::erforschbar, Art::Entfernen, m.listenplatz, {}});
    // A cost of 0 or less gives exactly 100 through fortschritt, so such a target is invented on
    // the first step.
    if (prozent < 100.0f)
        a.zeilen.push_back({L::erforschbar, Art::Einfuegen, m.listenplatz, auswahlzeile(m, t, p)});
    else
        erfinden(m, t, p, a);
    return a;
}

} // namespace

QString punktetext(const Module1& m, int t, int p) {
    return str(m.erfindungspunkte(t, Punktespalte::offen, p));
}

int fuellbreite(const Module1& m, int t, int p) {
    return fuellbreite(m.erfindungsnamen(t), punktetext(m, t, p));
}

QString auswahlzeile(const Module1& m, int t, int p) {
    return auswahlzeile(m, t, p, m.erfindungsfortschritt(t, p));
}

QString wartezeile(const Module1& m, int t, int p) {
    return zeilenkopf(m, t, p);
}

float fortschritt(const Module1& m, int t, int p) {
    const double voll = m.erfindungspunkte(t, Punktespalte::kosten, p);
    if (voll <= 0) return 100.0f; // free technologies are done from the start
    // Cost 200 with 50 open gives (200 - 50) / 200 * 100 = 75, computed in double.
    return static_cast<float>((voll - m.erfindungspunkte(t, Punktespalte::offen, p)) / voll *
                              100.0);
}

QString statuszeile(float prozent) {
    //: %1: the whole percent, with a blank before it unless negative
    return QCoreApplication::translate("tessaron::Forschung", "Status: %1%")
        .arg(str(intfloor(prozent)));
}

Forschungsaenderung wissenschaftsaufbau(Module1& m, int p) {
    const int staat = m.spielerstaat(p);
    // A state number outside 1..laenderzahl leaves the country names untouched.
    if (staat >= 1 && staat <= laenderzahl) m.laendernamen(staat) = m.landnamen(p);
    // Only technologies from ersteKostende on get their progress recomputed here.
    for (int t = ersteKostende; t <= erfindungszahl; ++t)
        m.erfindungsfortschritt(t, p) = fortschritt(m, t, p);
    Forschungsaenderung a;
    a.spieler = p;
    // Rows are appended in technology number order, which is the order wartezeilenplatz relies on;
    // any other status puts the technology in no list.
    for (int t = 1; t <= erfindungszahl; ++t) {
        switch (m.erfindungsstatus(t, p)) {
        case Erfindungsstand::erfunden:
            a.zeilen.push_back({L::erfunden, Art::Anhaengen, 0, m.erfindungsnamen(t)});
            break;
        case Erfindungsstand::erforschbar:
            a.zeilen.push_back({L::erforschbar, Art::Anhaengen, 0, auswahlzeile(m, t, p)});
            break;
        case Erfindungsstand::gesperrt:
            a.zeilen.push_back({L::gesperrt, Art::Anhaengen, 0, wartezeile(m, t, p)});
            break;
        default:
            break;
        }
    }
    return a;
}

std::optional<Forschungsaenderung> forschungswahl(Module1& m, int p, const QString& zeile,
                                                  int index) {
    // The target is found by rebuilding each row from the stored progress and comparing it with
    // the chosen text; the first match wins, and its index is the row forschen replaces later.
    for (int t = ersteKostende; t <= erfindungszahl; ++t) {
        if (auswahlzeile(m, t, p) != zeile) continue;
        m.akterfindung(p) = static_cast<Integer>(t);
        m.listenplatz = static_cast<Integer>(index);
        const float prozent = fortschritt(m, t, p);
        m.erfindungsfortschritt(t, p) = prozent;
        Forschungsaenderung a;
        a.spieler = p;
        a.gewaehlt = zeile;
        a.ziel = m.erfindungsnamen(t);
        a.stand = Forschungsstand{statuszeile(prozent), prozent};
        return a;
    }
    return std::nullopt;
}

Forschungsaenderung voraussetzungsanzeige(const Module1& m, int p, const QString& zeile) {
    Forschungsaenderung a;
    a.spieler = p;
    // Both lists are emptied first, so a text naming no locked technology leaves them empty.
    a.zeilen = {{L::voraussetzungen, Art::Leeren, 0, {}}, {L::angesehen, Art::Leeren, 0, {}}};
    // Each matching locked technology appends its prerequisites, then its own name.
    for (int t = ersteGesperrte; t <= erfindungszahl; ++t) {
        if (m.erfindungsstatus(t, p) != Erfindungsstand::gesperrt || wartezeile(m, t, p) != zeile)
            continue;
        for (int k = 1; k <= m.voraussetzungszahl(t); ++k)
            a.zeilen.push_back({L::voraussetzungen, Art::Anhaengen, 0,
                                m.erfindungsnamen(m.voraussetzungen(t, k))});
        a.zeilen.push_back({L::angesehen, Art::Anhaengen, 0, m.erfindungsnamen(t)});
    }
    return a;
}

Forschungsaenderungen forschungsschritt(Module1& m) {
    Forschungsaenderungen s;
    // The player count is read once before the loop; a player without a target adds no entry.
    const Integer letzter = m.spieleranzahl;
    for (m.aktspieler = 1; m.aktspieler <= letzter; ++m.aktspieler)
        if (m.akterfindung(m.aktspieler) > 0) s.push_back(forschen(m, m.aktspieler));
    return s;
}

QString erfindungsansage(const Module1& m, const Forschungsaenderungen& aenderungen) {
    QStringList neu;
    for (const Forschungsaenderung& a : aenderungen) {
        // Only a finished target empties the target; its name is the invented list's new row.
        if (!a.ziel || !a.ziel->isEmpty()) continue;
        for (const Zeilenaenderung& z : a.zeilen) {
            if (z.liste != L::erfunden || z.art != Art::Anhaengen) continue;
            // With a single player the ruler's name is left out.
            neu << (m.spieleranzahl > 1 ? m.regentennamen(a.spieler) + QStringLiteral(": ") + z.text
                                        : z.text);
        }
    }
    //: %1: the new technologies, each behind its ruler's name where several play
    return neu.isEmpty() ? QString()
                         : QCoreApplication::translate("tessaron::Forschung", "Erfunden: %1")
                               .arg(neu.join(QStringLiteral(", ")));
}

} // namespace tessaron
