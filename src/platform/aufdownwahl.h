#pragma once
// Up/down selector with the old scroll-bar habits: the value runs from the top end to the
// bottom end (the top end may be the larger number), the upper arrow moves towards the top
// end, and the change event fires whenever the value changes, also when the program sets it.
// From the keyboard it takes the focus with Tab; Up and Down work as its arrows.

#include <QWidget>

class QToolButton;

namespace tessaron {

class AufDownWahl : public QWidget {
    Q_OBJECT
  public:
    AufDownWahl(QWidget* eltern, int oben, int unten, int wert);
    int value() const { return wert; }
    // Clamped into the range; setting the current value runs nothing.
    void setValue(int neu);
    QToolButton* hoch() const { return pfeilHoch; }
    QToolButton* runter() const { return pfeilRunter; }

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
};

} // namespace tessaron
