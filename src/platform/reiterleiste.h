#pragma once
// A strip of tabs painted as one picture. By keys, Left and Right ask for the tab beside the
// chosen one; a screen reader meets a tab list whose tabs are named, the chosen one selected,
// and hears the chosen tab as taking the focus whenever it changes while the strip has it.

#include "platform/bildflaeche.h"

#include <QAccessible>
#include <functional>
#include <vector>

namespace tessaron {

// One tab of the strip, an object of its own so a screen reader can be told it takes the focus.
class Reiterobjekt : public QObject {
    Q_OBJECT
  public:
    Reiterobjekt(QObject* leiste, int nummer, QRect ort, QString name);
    const int nummer;
    const QRect ort; // in the strip's pixels
    const QString name;
};

class Reiterleiste : public Bildflaeche {
    Q_OBJECT
  public:
    struct Angabe {
        QString name;
        QRect ort;
    };
    Reiterleiste(QWidget* eltern, QImage bild, const QString& zeigt, std::vector<Angabe> reiter);
    int gewaehlt() const { return aktuell; }
    // Marks tab nummer as chosen; a change while the strip has the focus is told.
    void setGewaehlt(int nummer);
    const std::vector<Reiterobjekt*>& reiter() const { return alle; }
    // Left or Right asks for the tab beside the chosen one; the screen decides.
    std::function<void(int)> waehlen;

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

  private:
    void sagen(QAccessible::Event art);
    std::vector<Reiterobjekt*> alle;
    int aktuell = 0;
    QString leistenname; // what the strip shows, before the chosen tab's name
    void benennen();
};

} // namespace tessaron
