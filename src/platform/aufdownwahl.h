#pragma once
// Up/down selector with the old scroll-bar habits: the value runs from the top end to the
// bottom end (the top end may be the larger number), the upper arrow moves towards the top
// end, and the change event fires whenever the value changes, also when the program sets it.
// From the keyboard it takes the focus with Tab; Up and Down work as its arrows. A screen
// reader meets it as a spin box that says the text its screen shows for the value.

#include <QWidget>

class QLabel;
class QToolButton;

namespace tessaron {

class AufDownWahl : public QWidget {
    Q_OBJECT
  public:
    AufDownWahl(QWidget* eltern, int oben, int unten, int wert);
    int value() const { return wert; }
    int minimum() const;
    int maximum() const;
    // Clamped into the range; setting the current value runs nothing.
    void setValue(int neu);
    QToolButton* hoch() const { return pfeilHoch; }
    QToolButton* runter() const { return pfeilRunter; }
    // The label that shows the value to the player ("Tyrannei", "3"); without one, the number.
    void setAnzeige(QLabel* l) { anzeigefeld = l; }
    QLabel* anzeige() const { return anzeigefeld; }
    QString anzeigetext() const;
    // Words a screen reader hears after the shown text ("vergeben"), never shown.
    void setZusatz(const QString& z) { zusatz = z; }
    // The shown text, and the added words after a comma.
    QString vorlesetext() const;

  signals:
    void Change();

  protected:
    void resizeEvent(QResizeEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;
    void paintEvent(QPaintEvent*) override;

  private:
    void anordnen();
    void schritt(int richtung);
    int oben, unten, wert;
    QToolButton* pfeilHoch;
    QToolButton* pfeilRunter;
    QLabel* anzeigefeld = nullptr;
    QString zusatz;
};

} // namespace tessaron
