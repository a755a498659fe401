#pragma once
// The science screen as plain data: what its lists and labels hold after a report is applied,
// and the check that the lists agree with the game state.

#include "turn/forschung.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <array>
#include <gtest/gtest.h>

namespace tessaron {

struct Wissenschaftsmodell {
    int spieler = 1;
    std::array<QStringList, 5> listen; // List0..List4
    QString label6, label7, label10;
    int shape1 = 0;

    QStringList& liste(Anzeige a) { return listen[static_cast<std::size_t>(a)]; }

    void anwenden(const Anzeigeschritte& schritte) {
        using Art = Anzeigeschritt::Art;
        for (const Anzeigeschritt& s : schritte) {
            if (s.spieler != spieler) continue;
            switch (s.ziel) {
            case Anzeige::Label6:
                label6 = s.text;
                continue;
            case Anzeige::Label7:
                label7 = s.text;
                continue;
            case Anzeige::Label10:
                label10 = s.text;
                continue;
            case Anzeige::Shape1:
                shape1 = s.zeile;
                continue;
            default:
                break;
            }
            QStringList& l = liste(s.ziel);
            switch (s.art) {
            case Art::Entfernen:
                ASSERT_TRUE(s.zeile >= 0 && s.zeile < l.size()) << s.zeile << " / " << l.size();
                l.removeAt(s.zeile);
                break;
            case Art::Einfuegen:
                ASSERT_TRUE(s.zeile >= 0 && s.zeile <= l.size()) << s.zeile << " / " << l.size();
                l.insert(s.zeile, s.text);
                break;
            case Art::Anhaengen:
                l.append(s.text);
                break;
            case Art::Leeren:
                l.clear();
                break;
            default:
                FAIL() << "Beschriftung an einer Liste";
            }
        }
    }
};

// The three lists partition the 56 technologies, each row as built from the state, each in
// the list of its status.
inline void pruefeListen(const Module1& m, const Wissenschaftsmodell& w) {
    const int p = w.spieler;
    std::array<QHash<QString, int>, 3> soll; // per list: expected row text -> technology
    for (int t = 1; t <= erfindungszahl; ++t) {
        const int status = m.erfindungsstatus(t, p);
        ASSERT_TRUE(status >= 0 && status <= 2) << t;
        const QString text = status == 0   ? m.erfindungsnamen(t)
                             : status == 1 ? auswahlzeile(m, t, p)
                                           : wartezeile(m, t, p);
        soll[static_cast<std::size_t>(status)].insert(text, t);
    }
    QSet<int> gesehen;
    for (std::size_t liste = 0; liste < 3; ++liste)
        for (const QString& zeile : w.listen[liste]) {
            const int t = soll[liste].value(zeile, 0);
            ASSERT_NE(t, 0) << "Liste " << liste << ": " << zeile.toStdString();
            ASSERT_FALSE(gesehen.contains(t)) << zeile.toStdString();
            gesehen.insert(t);
        }
    ASSERT_EQ(gesehen.size(), erfindungszahl);
}

} // namespace tessaron
