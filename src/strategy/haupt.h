#pragma once
// The strategic map: the whole world drawn once from the tile sheet, a 640 x 400 window onto
// it that scrolls while the pointer rests near an edge, the minimap with its frame, and the
// command bar leading to the other turn screens.

#include "platform/bildschirme.h"
#include "platform/scharfbild.h"
#include "strategy/ansicht.h"
#include "strategy/kacheln.h"
#include "turn/zugknoepfe.h"

#include <array>

class QFrame;
class QLabel;
class QPushButton;
class QTimer;

namespace tessaron {

class Bildflaeche;
class Kachelschneider;
class Rechteckform;

class haupt : public Zugschirm {
    Q_OBJECT
  public:
    static constexpr Schirm id = Schirm::haupt;
    explicit haupt(Bildschirme& b);
    QLabel* Label1;
    QFrame* Frame1;
    Bildflaeche* Picture1;
    Bildflaeche* Picture2;
    Kachelschneider* PictureClip1;
    Bildflaeche* Picture3;
    Rechteckform* Shape1;
    std::array<Rechteckform*, 2> Shape2;
    QTimer* Timer1;
    QPushButton* Command9;
    QPushButton* Command10;
    QPushButton* Command11;
    QPushButton* Command12;
    QLabel* Label2;

    const Ansicht& ansicht() const { return lage; }
    // False when "map.jpg" could not be written or read back and the copy was made in memory.
    bool kopieUeberDatei() const { return ueberDatei; }

    void ausschnittsetzen();
    void Form_MouseMove();
    void Picture1_MouseMove(int X, int Y);
    void Picture2_MouseMove(int X, int Y);
    void Timer1_Timer();
    void Picture3_MouseDown(int X, int Y);
    // The map's own "Optionen" ends the program, its "Zug beenden" leaves the map shown.
    Wirkung wirkung(const Befehl& b) const override;

  protected:
    void Form_Load() override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void schliessen() override;

  private:
    void kartenfenster();
    void minimap();
    void befehlsleiste();
    void randpruefen(int bildLeft, int X, int Y);
    // Places the pictures and the frames from the view.
    void platzieren();
    Ansicht lage;
    // What the world pictures were painted from, and the sheet to paint them again finer.
    Kachelplan plan;
    Scharfbild feinbogen{kachelbogendatei};
    bool ueberDatei = false;
};

} // namespace tessaron
