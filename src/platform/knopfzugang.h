#pragma once
// A button as a screen reader meets it: named, described and acted on as the toolkit's own
// interface does it, but its press and toggle first pass the input guard, as a click does.
// A press on a screen nobody sees, or the second of two quick presses at a hand-over, does
// nothing.

#include <QAccessibleWidget>

class QAbstractButton;

namespace tessaron {

class Knopfzugang : public QAccessibleWidget {
  public:
    explicit Knopfzugang(QAbstractButton* knopf);
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& aktion) override;
    QStringList keyBindingsForAction(const QString& aktion) const override;

  private:
    QAbstractButton* knopf() const;
};

// For QAccessible::installFactory: every button, whatever its class.
QAccessibleInterface* knopfzugangFabrik(const QString& klasse, QObject* o);

} // namespace tessaron
