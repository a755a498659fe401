#pragma once
// The world map screen: shows the generated map, lets the current player pick a free
// country and offers one new map per program run.

#include "platform/bildschirme.h"
#include "state/sechseckgitter.h"
#include "worldmap/kartenwahl.h"

#include <QElapsedTimer>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QTimer;

namespace tessaron {

class Bildflaeche;
class Zellenmarker;
class Kartengenerator;

class fad : public Formular, public Spielerkarte {
    Q_OBJECT
  public:
    static constexpr Schirm id = Schirm::fad;
    explicit fad(Bildschirme& b);
    ~fad() override;
    Bildflaeche* flaeche; // the form's own drawing surface
    QPushButton* Command2;
    QPushButton* Command3;
    QPushButton* Command1;
    QLabel* Label1;

    void kartengenerator();
    void Command2_Click();
    void Command1_Click();
    void Form_MouseDown(int X, int Y);
    // The setup screen's drawing on this map.
    void spielerkarteZeichnen() override;
    bool erzeugtGerade() const { return laeuft; }
    // The cell the keyboard marker stands on: the arrow keys move it while the map has the
    // focus, Return or Space click it. A screen reader hears the text a click on that cell
    // shows, as the map's description and as the name of the cell taking the focus.
    Zelle markierung() const;
    // Runs at every hand-back of a generation, after pending events; for tests. The map
    // grows on the event loop: kartengenerator returns before it stands.
    std::function<void()> zwischendurch;
    int takt = 4; // milliseconds per country while the map grows

  protected:
    void Form_Load() override;

  private:
    void wachsen();
    bool laeuft = false; // a generation is running: input is held off
    std::unique_ptr<Kartengenerator> generator;
    QTimer* wachstum;
    QElapsedTimer uhr;
    int rueckgaben = 0;
    bool spielerkarteOffen = false; // asked for while the map grew
    Zellenmarker* marker;
};

} // namespace tessaron
