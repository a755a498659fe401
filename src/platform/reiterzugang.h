/*
 * Declares two accessibility interfaces: one for the strip widget, whose children are its tab
 * objects, and one for each tab, which has no children and reports the PageTab role.
 */
#pragma once
// What a screen reader meets of a tab strip: a tab list whose tabs are named, the chosen one
// selected.

#include "platform/reiterleiste.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>

namespace tessaron {

// Overrides only child navigation and focus; the PageTabList role is given by the constructor, and
// the rest comes from QAccessibleWidget.
class Reiterlistenzugang : public QAccessibleWidget {
  public:
    explicit Reiterlistenzugang(Reiterleiste* leiste);
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* kind) const override;
    QAccessibleInterface* focusChild() const override;

  private:
    Reiterleiste* leiste() const;
};

// Wraps a plain QObject, not a widget, so parent, geometry and window must be supplied here from
// the owning strip.
class Reiterzugang : public QAccessibleObject {
  public:
    explicit Reiterzugang(Reiterobjekt* reiter);
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override;
    QRect rect() const override;
    QWindow* window() const override;

  private:
    Reiterobjekt* reiter() const;
    Reiterleiste* leiste() const;
};

} // namespace tessaron
