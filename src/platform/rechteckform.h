#pragma once
// A rectangle shape: an outline in a border colour, transparent inside and to the mouse,
// so clicks fall through to the picture that holds it. It draws only inside its holder's
// contents rectangle.

#include <QColor>
#include <QWidget>

namespace tessaron {

class Rechteckform : public QWidget {
    Q_OBJECT
  public:
    Rechteckform(QWidget* eltern, const QString& name, QColor rand);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QColor rand;
};

} // namespace tessaron
