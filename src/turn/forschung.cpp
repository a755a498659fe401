#include "turn/forschung.h"

#include "state/texte.h"

#include <algorithm>
#include <cstdint>

namespace tessaron {

namespace {

using Art = Anzeigeschritt::Art;

QString zeilenkopf(const Module1& m, int t, int p) {
    return m.erfindungsnamen(t) + QString(fuellbreite(m, t, p), QLatin1Char(' ')) +
           punktetext(m, t, p);
}

QString auswahlzeile(const Module1& m, int t, int p, float prozent) {
    return zeilenkopf(m, t, p) + QStringLiteral("     ") + str(intfloor(prozent)) +
           QLatin1Char('%');
}

bool voraussetzungenErfunden(const Module1& m, int u, int p) {
    for (int k = 1; k <= m.voraussetzungszahl(u); ++k)
        if (m.erfindungsstatus(m.voraussetzungen(u, k), p) != Erfindungsstand::erfunden)
            return false;
    return true;
}

// List2 holds the locked technologies in number order, so a row's place is the count of
// locked ones before it.
int wartezeilenplatz(const Module1& m, int u, int p) {
    int platz = 0;
    for (int t = 1; t < u; ++t) platz += m.erfindungsstatus(t, p) == Erfindungsstand::gesperrt;
    return platz;
}

void erfinden(Module1& m, int t, int p, Anzeigeschritte& s) {
    m.erfindungsstatus(t, p) = Erfindungsstand::erfunden;
    s.push_back({Art::Anhaengen, Anzeige::List0, p, 0, m.erfindungsnamen(t)});
    s.push_back({Art::Beschriften, Anzeige::Label6, p, 0, {}});
    m.akterfindung(p) = 0;
    s.push_back({Art::Beschriften, Anzeige::Label7, p, 0, QStringLiteral("Status:")});
    s.push_back({Art::Breite, Anzeige::Shape1, p, 0, {}});
    for (int u = ersteGesperrte; u <= erfindungszahl; ++u) {
        if (m.erfindungsstatus(u, p) != Erfindungsstand::gesperrt ||
            !voraussetzungenErfunden(m, u, p))
            continue;
        const int platz = wartezeilenplatz(m, u, p);
        m.erfindungsstatus(u, p) = Erfindungsstand::erforschbar;
        s.push_back({Art::Anhaengen, Anzeige::List1, p, 0, auswahlzeile(m, u, p, 0.0f)});
        s.push_back({Art::Entfernen, Anzeige::List2, p, platz, {}});
    }
}

void forschen(Module1& m, int p, Anzeigeschritte& s) {
    const int t = m.akterfindung(p);
    // Computed wide, so the subtraction cannot wrap whatever the tables hold.
    const std::int64_t rest =
        std::int64_t{m.erfindungspunkte(t, Punktespalte::offen, p)} - m.forschungsrate(p);
    m.erfindungspunkte(t, Punktespalte::offen, p) =
        static_cast<Long>(std::max<std::int64_t>(rest, 0));
    const float prozent = fortschritt(m, t, p);
    m.erfindungsfortschritt(t, p) = prozent;
    s.push_back({Art::Beschriften, Anzeige::Label7, p, 0, statuszeile(prozent)});
    s.push_back({Art::Breite, Anzeige::Shape1, p, balkenbreite(prozent), {}});
    s.push_back({Art::Entfernen, Anzeige::List1, p, m.listenplatz, {}});
    if (prozent < 100.0f)
        s.push_back({Art::Einfuegen, Anzeige::List1, p, m.listenplatz, auswahlzeile(m, t, p)});
    else
        erfinden(m, t, p, s);
}

} // namespace

QString punktetext(const Module1& m, int t, int p) {
    return str(m.erfindungspunkte(t, Punktespalte::offen, p));
}

int fuellbreite(const Module1& m, int t, int p) {
    const auto breite = 29 - m.erfindungsnamen(t).size() - punktetext(m, t, p).size();
    return breite <= 0 ? 1 : static_cast<int>(breite);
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
    return static_cast<float>((voll - m.erfindungspunkte(t, Punktespalte::offen, p)) / voll *
                              100.0);
}

QString statuszeile(float prozent) {
    return QStringLiteral("Status: ") + str(intfloor(prozent)) + QLatin1Char('%');
}

int balkenbreite(float prozent) {
    return static_cast<int>(intfloor(static_cast<double>(prozent) * 25.35));
}

Anzeigeschritte wissenschaftsaufbau(Module1& m, int p) {
    const int staat = m.spielerstaat(p);
    if (staat >= 1 && staat <= laenderzahl) m.laendernamen(staat) = m.landnamen(p);
    for (int t = ersteKostende; t <= erfindungszahl; ++t)
        m.erfindungsfortschritt(t, p) = fortschritt(m, t, p);
    Anzeigeschritte s;
    for (int t = 1; t <= erfindungszahl; ++t) {
        switch (m.erfindungsstatus(t, p)) {
        case Erfindungsstand::erfunden:
            s.push_back({Art::Anhaengen, Anzeige::List0, p, 0, m.erfindungsnamen(t)});
            break;
        case Erfindungsstand::erforschbar:
            s.push_back({Art::Anhaengen, Anzeige::List1, p, 0, auswahlzeile(m, t, p)});
            break;
        case Erfindungsstand::gesperrt:
            s.push_back({Art::Anhaengen, Anzeige::List2, p, 0, wartezeile(m, t, p)});
            break;
        default:
            break;
        }
    }
    return s;
}

Anzeigeschritte forschungswahl(Module1& m, int p, const QString& zeile, int index) {
    for (int t = ersteKostende; t <= erfindungszahl; ++t) {
        if (auswahlzeile(m, t, p) != zeile) continue;
        m.akterfindung(p) = static_cast<Integer>(t);
        m.listenplatz = static_cast<Integer>(index);
        const float prozent = fortschritt(m, t, p);
        m.erfindungsfortschritt(t, p) = prozent;
        return {{Art::Beschriften, Anzeige::Label10, p, 0, zeile},
                {Art::Beschriften, Anzeige::Label6, p, 0, m.erfindungsnamen(t)},
                {Art::Beschriften, Anzeige::Label7, p, 0, statuszeile(prozent)},
                {Art::Breite, Anzeige::Shape1, p, balkenbreite(prozent), {}}};
    }
    return {};
}

Anzeigeschritte voraussetzungsanzeige(const Module1& m, int p, const QString& zeile) {
    Anzeigeschritte s{{Art::Leeren, Anzeige::List3, p, 0, {}},
                      {Art::Leeren, Anzeige::List4, p, 0, {}}};
    for (int t = ersteGesperrte; t <= erfindungszahl; ++t) {
        if (m.erfindungsstatus(t, p) != Erfindungsstand::gesperrt || wartezeile(m, t, p) != zeile)
            continue;
        for (int k = 1; k <= m.voraussetzungszahl(t); ++k)
            s.push_back(
                {Art::Anhaengen, Anzeige::List3, p, 0, m.erfindungsnamen(m.voraussetzungen(t, k))});
        s.push_back({Art::Anhaengen, Anzeige::List4, p, 0, m.erfindungsnamen(t)});
    }
    return s;
}

Anzeigeschritte forschungsschritt(Module1& m) {
    Anzeigeschritte s;
    const Integer letzter = m.spieleranzahl;
    for (m.aktspieler = 1; m.aktspieler <= letzter; ++m.aktspieler)
        if (m.akterfindung(m.aktspieler) > 0) forschen(m, m.aktspieler, s);
    return s;
}

} // namespace tessaron
