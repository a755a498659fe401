#pragma once
// The research rules: row texts of the science screen, choosing a target and the research step
// at the end of a turn. Each rule changes Module1 and reports, in order, what the science
// screen's lists and labels must do, so the screen only applies the report.

#include "state/module1.h"

#include <QString>
#include <vector>

namespace tessaron {

// The science screen's controls a rule writes to.
enum class Anzeige { List0, List1, List2, List3, List4, Label6, Label7, Label10, Shape1 };

struct Anzeigeschritt {
    enum class Art {
        Entfernen,   // remove row `zeile`
        Einfuegen,   // insert `text` at row `zeile`
        Anhaengen,   // add `text` at the end
        Leeren,      // remove every row
        Beschriften, // caption := `text`
        Breite,      // width := `zeile` twips
    };
    Art art;
    Anzeige ziel;
    int spieler = 0; // whose lists: the screen shows one player's technologies
    int zeile = 0;
    QString text;
    bool operator==(const Anzeigeschritt&) const = default;
};
using Anzeigeschritte = std::vector<Anzeigeschritt>;

// Points still needed, with a sign position.
QString punktetext(const Module1& m, int t, int p);
// Blanks between name and points text, at least one.
int fuellbreite(const Module1& m, int t, int p);
// Row of List1; the percentage is the stored progress.
QString auswahlzeile(const Module1& m, int t, int p);
// Row of List2.
QString wartezeile(const Module1& m, int t, int p);
// Share done in percent, single precision: (full cost - still needed) / full cost x 100.
float fortschritt(const Module1& m, int t, int p);
// "Status: " and the whole percent with a sign position, then "%".
QString statuszeile(float prozent);
// Progress bar width in twips; 2535 is 100 percent.
int balkenbreite(float prozent);

// Loading the science screen for player p: own country named after the state, progress
// computed, the three lists filled.
Anzeigeschritte wissenschaftsaufbau(Module1& m, int p);
// Double-click on List1 row `index` with text `zeile`: that technology becomes p's target.
Anzeigeschritte forschungswahl(Module1& m, int p, const QString& zeile, int index);
// Click on List2 row `zeile`: its prerequisites into List3, its name into List4.
Anzeigeschritte voraussetzungsanzeige(const Module1& m, int p, const QString& zeile);
// The end of turn's research for players 1..spieleranzahl, `aktspieler` as the loop variable;
// afterwards it holds spieleranzahl + 1.
Anzeigeschritte forschungsschritt(Module1& m);

// What the science screen offers the end of turn: it carries out the research step's report
// for the player it shows.
class Forschungsanzeige {
  public:
    virtual ~Forschungsanzeige() = default;
    virtual void uebernehmen(const Anzeigeschritte& schritte) = 0;
};

} // namespace tessaron
