/*
 * Builds the command column. "Karte" comes first, then each befehle entry goes one step lower.
 * Each entry's button is stored through a pointer to member into the caller's Befehlsknoepfe, so
 * one loop fills every named field. All nine buttons then get one common font size, and the
 * "Karte" button is returned.
 */
#include "platform/befehlsspalte.h"

#include "platform/knopf.h"
#include "platform/steuerelemente.h"

#include <QPushButton>
#include <vector>

namespace tessaron {

namespace {

struct Befehl {
    // A pointer to member, so the loop can assign each named field of any Befehlsknoepfe.
    QPushButton* Befehlsknoepfe::*knopf;
    const char* name;
    const char* text; // UTF-8
};

// The entry order is the top-to-bottom order of the buttons.
constexpr Befehl befehle[] = {
    {&Befehlsknoepfe::Command1, "Command1", "Diplomatie"},
    {&Befehlsknoepfe::Command2, "Command2", "Handel"},
    {&Befehlsknoepfe::Command3, "Command3", "Wissenschaft"},
    {&Befehlsknoepfe::Command4, "Command4", "Staat"},
    {&Befehlsknoepfe::Command5, "Command5", "Militär"},
    {&Befehlsknoepfe::Command6, "Command6", "Neuigkeiten"},
    {&Befehlsknoepfe::Command7, "Command7", "Optionen"},
    {&Befehlsknoepfe::Command8, "Command8", "Zug beenden"},
};

} // namespace

QPushButton* befehlsspalte(QWidget* eltern, Befehlsknoepfe& knoepfe, const char* kartenname,
                           const QColor& schrift) {
    const Aussehen art{{"Times New Roman", 15.75}, schrift, QColor(128, 0, 0)};
    constexpr int oben = 720, abstand = 600;
    const auto knopfBei = [&](const char* name, int y, const char* text) {
        // The texts are UTF-8 bytes ("Militär"), so they are decoded here.
        return knopf(eltern, name, {10680, y, 1125, 540}, QString::fromUtf8(text), art);
    };
    std::vector<QPushButton*> spalte{knopfBei(kartenname, oben, "Karte")};
    int y = oben;
    for (const Befehl& b : befehle) {
        // The step comes before placing: Diplomatie lands at 1320 and Zug beenden at 720 + 8 × 600
        // = 5520.
        y += abstand;
        knoepfe.*b.knopf = knopfBei(b.name, y, b.text);
        spalte.push_back(knoepfe.*b.knopf);
    }
    Knopf::gleicheSchrift(spalte);
    return spalte.front();
}

} // namespace tessaron
