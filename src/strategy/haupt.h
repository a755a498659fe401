#pragma once
// The strategic map: the whole world drawn once from the tile sheet, a 640 x 400 window onto
// it that scrolls while the pointer rests near an edge, the minimap with its frame, and the
// command bar leading to the other turn screens.

#include "platform/bildschirme.h"
#include "platform/scharfbild.h"
#include "strategy/ansicht.h"
#include "strategy/kacheln.h"
#include "turn/zugende.h"
#include "turn/zugknoepfe.h"

#include <QPointer>
#include <array>

class QFrame;
class QKeyEvent;
class QLabel;
class QPainter;
class QPushButton;
class QTimer;

namespace tessaron {

class Bildflaeche;
class Kachelschneider;
class Rechteckform;

class haupt : public Zugschirm, public Zugbeginn {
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

    // The minimap frame the arrow keys move while the minimap has the focus.
    Lage minimapziel() const { return ziel; }
    // The control that takes the focus when the turn begins carries its number, and the news.
    void zugBeginnt(const QString& neuigkeit) override;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void Form_Load() override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void schliessen() override;

  private:
    void kartenfenster();
    void minimap();
    void befehlsleiste();
    void randpruefen(int bildLeft, int X, int Y);
    // Places the pictures and the frames from the view.
    void platzieren();
    // The map and the minimap by keys: reached with Tab after the command bar, a focus mark
    // painted over them, what they show told to a screen reader.
    void kartentasten();
    bool kartentaste(const QKeyEvent& e);
    bool minimaptaste(const QKeyEvent& e);
    void karteBeschreiben();
    // antwort: what a press did, told before the place even where nothing else changed.
    void minimapBeschreiben(const QString& antwort = {});
    void kartenmarkeMalen(QPainter& p, const QWidget* bild) const;
    void minimapmarkeMalen(QPainter& p) const;
    QString mitZugansage(const QWidget* w, const QString& text) const;
    Ansicht lage;
    Lage ziel;
    QString zugansage; // "Zug N", carried by zugziel until the player moves on the map
    QPointer<QWidget> zugziel;
    QString zugzielEigen; // zugziel's own description, given back at the next turn
    // What the world pictures were painted from, and the sheet to paint them again finer.
    Kachelplan plan;
    Scharfbild feinbogen{kachelbogendatei};
    bool ueberDatei = false;
};

} // namespace tessaron
