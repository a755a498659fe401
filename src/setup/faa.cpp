#include "setup/faa.h"

#include "platform/bildknopf.h"
#include "platform/steuerelemente.h"
#include "state/module1.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace tessaron {

faa::faa(Bildschirme& b) : Formular(b, tr("Tessaron - The Game"), 12000, 9000) {
    auto* hintergrund = new Bildlabel(this, ":/bilder/titel.jpg");
    hintergrund->setObjectName("Hintergrund");
    hintergrund->setGeometry(0, 0, width(), height());

    Command2 = bildknopf(this, "Command2", {1000, 4200, 4000, 600}, ":/bilder/command2.bmp",
                         tr("Neues Spiel"));
    Command1 = bildknopf(this, "Command1", {7000, 4200, 4000, 600}, ":/bilder/command1.bmp",
                         tr("Optionen"));
    Label3 = label(this, "Label3", {0, 1560, 12000, 975}, tr("Alpha-Status"),
                   {{"Papyrus", 27.75, true}, QColor(0, 0, 128), {}, Qt::AlignHCenter});
    Label2 = label(this, "Label2", {4200, 6600, 3600, 2295},
                   tr("Das ultimative rundenbasierte Strategiespiel der Neuzeit. Diplomatie, "
                      "Handel, Taktik, Aufbau..."),
                   {{"Papyrus", 14.25, true}, QColor(0, 0, 255), {}, Qt::AlignHCenter});
    Label2->hide();
    connect(Command2, &QPushButton::clicked, this, &faa::Command2_Click);
    setFocusPolicy(Qt::StrongFocus);
    // The window's only hint for a player who cannot see that any key leads on.
    setAccessibleDescription(tr("Drücken Sie eine beliebige Taste, um das Spiel zu beginnen."));
}

void faa::Form_Load() {
    tabellenaufbau(m);
}

void faa::Command2_Click() {
    bildschirme.wechseln(*this, Schirm::fab);
}

// Form_KeyDown: any key at all, with or without Shift, starts like the button. The button
// is painted pressed at once, so it stays sunk while the next screen is being built.
void faa::keyPressEvent(QKeyEvent* e) {
    if (e->isAutoRepeat() || !isVisible()) return;
    Command2->setDown(true);
    Command2->repaint();
    Command2_Click();
    Command2->setDown(false);
}

} // namespace tessaron
