#pragma once
// The research rules: row texts of the technology lists, choosing a target and the research
// step at the end of a turn. Each rule changes Module1 and returns what changed for the
// player as data (rows, texts, progress); how that is shown is the science screen's business.

#include "state/module1.h"

#include <QString>
#include <optional>
#include <vector>

namespace tessaron {

// The lists of technologies a player sees: invented, researchable, locked, and the
// prerequisites and name of a locked one looked at.
enum class Technikliste { erfunden, erforschbar, gesperrt, voraussetzungen, angesehen };

// One change to one of those lists.
struct Zeilenaenderung {
    enum class Art {
        Entfernen, // remove row `zeile`
        Einfuegen, // insert `text` at row `zeile`
        Anhaengen, // add `text` at the end
        Leeren,    // remove every row
    };
    Technikliste liste;
    Art art;
    int zeile = 0;
    QString text;
    bool operator==(const Zeilenaenderung&) const = default;
};

// How far the research target has come: the status line and the share done in percent.
struct Forschungsstand {
    QString status;
    float prozent = 0;
    bool operator==(const Forschungsstand&) const = default;
};

// What a rule changed in one player's view of research, in order; an empty optional is left
// as it was.
struct Forschungsaenderung {
    int spieler = 0;
    std::vector<Zeilenaenderung> zeilen;
    std::optional<QString> ziel;     // name of the research target, empty for none
    std::optional<QString> gewaehlt; // the row last chosen as target
    std::optional<Forschungsstand> stand;
    bool operator==(const Forschungsaenderung&) const = default;
};
// One entry per player whose view changed, in player order.
using Forschungsaenderungen = std::vector<Forschungsaenderung>;

// Points still needed, with a sign position.
QString punktetext(const Module1& m, int t, int p);
// Blanks between name and points text, at least one.
int fuellbreite(const Module1& m, int t, int p);
// Row of the researchable list; the percentage is the stored progress.
QString auswahlzeile(const Module1& m, int t, int p);
// Row of the locked list.
QString wartezeile(const Module1& m, int t, int p);
// Share done in percent, single precision: (full cost - still needed) / full cost x 100.
float fortschritt(const Module1& m, int t, int p);
// "Status: " and the whole percent with a sign position, then "%".
QString statuszeile(float prozent);

// Opening research for player p: own country named after the state, progress computed, the
// invented, researchable and locked lists filled.
Forschungsaenderung wissenschaftsaufbau(Module1& m, int p);
// Choosing researchable row `index` with text `zeile`: that technology becomes p's target.
// A row that names no researchable technology changes nothing.
std::optional<Forschungsaenderung> forschungswahl(Module1& m, int p, const QString& zeile,
                                                  int index);
// Looking at locked row `zeile`: its prerequisites and its name replace the ones shown.
Forschungsaenderung voraussetzungsanzeige(const Module1& m, int p, const QString& zeile);
// The end of turn's research for players 1..spieleranzahl, `aktspieler` as the loop variable;
// afterwards it holds spieleranzahl + 1.
Forschungsaenderungen forschungsschritt(Module1& m);

// What the research step finished, as a screen reader hears it with the next turn's number:
// "Erfunden: " and each new technology, behind its ruler's name where several play; empty
// when nothing was finished.
QString erfindungsansage(const Module1& m, const Forschungsaenderungen& aenderungen);

// What the science screen offers the end of turn: it shows the research step's changes for
// the player it shows.
class Forschungsanzeige {
  public:
    virtual ~Forschungsanzeige() = default;
    virtual void uebernehmen(const Forschungsaenderungen& aenderungen) = 0;
};

} // namespace tessaron
