#pragma once
// A picture box as a screen reader meets it: the place its keyboard marker stands on
// (Flaechenstelle) is a part of the box of its own that takes the focus, named by its text.

#include <QAccessibleObject>
#include <QAccessibleWidget>

namespace tessaron {

class Bildflaeche;
class Flaechenstelle;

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
