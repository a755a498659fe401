/*
 * Player-count screen: a heading, one radio button per player slot in one group, and a button that
 * stores the chosen count in the shared game state. The click then hides the title screen and
 * moves on to player setup.
 */
#include "setup/fab.h"

#include "platform/steuerelemente.h"
#include "state/module1.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace tessaron {

fab::fab(Bildschirme& b) : Formular(b, tr("Tessaron - Spielerzahl"), 12000, 9000) {
    Label1 = label(this, "Label1", {0, 480, 12000, 855}, tr("Spieleranzahl"),
                   {{"Arial", 24, true, true}, QColor(128, 128, 0), {}, Qt::AlignHCenter});
    const QString texte[spielerplaetze] = {tr("Ein Spieler"), tr("Zwei Spieler"),
                                           tr("Drei Spieler"), tr("Vier Spieler")};
    auto* gruppe = new QButtonGroup(this);
    // Each option sits 750 twips below the one before, so the fourth (i = 3) lies at y 3750, above
    // the button at 4500.
    for (int i = 0; i < spielerplaetze; ++i) {
        auto* o = new QRadioButton(texte[i], this);
        o->setObjectName(feldname("option1", i));
        o->setGeometry(Twips{4500, 1500 + 750 * i, 3000, 375}.pixel());
        o->setFont(schrift({"Arial", 14.25, true}));
        o->setLayoutDirection(Qt::RightToLeft); // marker right of the text
        farben(o, Qt::black, QColor(224, 224, 224));
        // The focus wears a dotted frame; unfocused the frame is there but unseen, so
        // nothing moves when the focus arrives.
        o->setStyleSheet(QStringLiteral(
            "QRadioButton { border: 1px dotted transparent; }"
            "QRadioButton:focus { border-color: #e0e0e0; }"
            "QRadioButton::indicator { width: 14px; height: 14px; border-radius: 9px;"
            " border: 2px solid #e0e0e0; background: black; }"
            "QRadioButton::indicator:checked { background: qradialgradient(cx:0.5, cy:0.5,"
            " radius:0.5, fx:0.5, fy:0.5, stop:0 #e0e0e0, stop:0.45 #e0e0e0, stop:0.55 black); }"));
        gruppe->addButton(o, i);
        option1[static_cast<std::size_t>(i)] = o;
    }
    // Starting with one player checked means the click finds a choice even if the player touches
    // nothing.
    option1[0]->setChecked(true);
    Command1 = knopf(this, "Command1", {4500, 4500, 3000, 1095}, tr("Weiter zur Landauswahl..."),
                     {{"Arial", 18, true}, QColor(240, 240, 240), QColor(128, 0, 0)});
    setzeStandardknopf(Command1);
    connect(Command1, &QPushButton::clicked, this, &fab::Command1_Click);
}

void fab::Command1_Click() {
    // The default of 1 stands if no option is checked; otherwise the checked slot's index plus one
    // is stored, e.g. the third option gives 3.
    m.spieleranzahl = 1;
    for (int i = 0; i < spielerplaetze; ++i)
        if (option1[static_cast<std::size_t>(i)]->isChecked())
            m.spieleranzahl = static_cast<Integer>(i + 1);
    bildschirme.verbergen(Schirm::faa);
    bildschirme.wechseln(*this, Schirm::fac);
}

} // namespace tessaron
