#pragma once
// A picture box whose keyboard marker a screen reader follows. A screen reader speaks what takes
// the focus, and this toolkit version sends a changed name or description without its text, so
// each place the marker stands on is a part of the box of its own that takes the focus, named
// by its text.

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QRect>

namespace tessaron {

class Bildflaeche;

// The place the marker stands on: a small object of the box, made anew for every place and
// every new text, so the screen reader meets each as a new focus.
class Flaechenstelle : public QObject {
    Q_OBJECT
  public:
    Flaechenstelle(Bildflaeche* flaeche, QRect ort, QString text);
    const QRect ort; // in the box's pixels
    const QString text;
};

class Flaechenzugang : public QAccessibleWidget {
  public:
    explicit Flaechenzugang(Bildflaeche* flaeche);
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* kind) const override;
    QAccessibleInterface* focusChild() const override;

  private:
    Bildflaeche* flaeche() const;
    QAccessibleInterface* stellenzugang() const;
};

class Stellenzugang : public QAccessibleObject {
  public:
    explicit Stellenzugang(Flaechenstelle* stelle);
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;
    QRect rect() const override;
    QWindow* window() const override;

  private:
    Flaechenstelle* stelle() const;
    Bildflaeche* flaeche() const;
};

} // namespace tessaron
