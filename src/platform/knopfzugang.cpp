/*
 * Gives a button a screen reader interface that reads its role, state, name and key from the
 * button, and sends its press and toggle through the input guard. doAction asks
 * zugangseingabeZulassen first, then presses through verzoegertKlicken or toggles at once.
 */
#include "platform/knopfzugang.h"

#include "platform/eingabewache.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QPushButton>

namespace tessaron {

namespace {

// The caption as read: a single "&" marks the key letter and is not said, "&&" is one "&".
QString ohneKuerzelzeichen(const QString& text) {
    QString s;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // For example, "Save && &Quit" reads as "Save & Quit", and an "&" at the very end is
        // dropped.
        if (text[i] == QLatin1Char('&')) {
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&')) s += text[++i];
            continue;
        }
        s += text[i];
    }
    return s;
}

} // namespace

Knopfzugang::Knopfzugang(QAbstractButton* k) : QAccessibleWidget(k) {
    addControllingSignal(k->isCheckable() ? QStringLiteral("toggled(bool)")
                                          : QStringLiteral("clicked()"));
}

QAbstractButton* Knopfzugang::knopf() const {
    return static_cast<QAbstractButton*>(widget());
}

QAccessible::Role Knopfzugang::role() const {
    // A checkable button that is auto-exclusive reads as a radio button, and any other checkable
    // one as a check box.
    if (!knopf()->isCheckable()) return QAccessible::Button;
    return knopf()->autoExclusive() ? QAccessible::RadioButton : QAccessible::CheckBox;
}

QAccessible::State Knopfzugang::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.checkable = knopf()->isCheckable();
    s.checked = knopf()->isChecked();
    s.pressed = knopf()->isDown();
    if (auto* p = qobject_cast<QPushButton*>(knopf())) s.defaultButton = p->isDefault();
    return s;
}

QString Knopfzugang::text(QAccessible::Text t) const {
    QString s;
    if (t == QAccessible::Name) {
        s = widget()->accessibleName();
        if (s.isEmpty()) s = ohneKuerzelzeichen(knopf()->text());
    } else if (t == QAccessible::Accelerator) {
        auto* p = qobject_cast<QPushButton*>(knopf());
        // The default button names Enter as its key; any other button names the key of its "&"
        // letter.
        s = p && p->isDefault()
                ? QKeySequence(Qt::Key_Enter).toString(QKeySequence::NativeText)
                : QKeySequence::mnemonic(knopf()->text()).toString(QKeySequence::NativeText);
    }
    // An empty answer, and every other text kind, falls back to the toolkit's own answer.
    return s.isEmpty() ? QAccessibleWidget::text(t) : s;
}

QStringList Knopfzugang::actionNames() const {
    QStringList namen;
    // A disabled button offers neither press nor toggle.
    if (widget()->isEnabled()) namen << (knopf()->isCheckable() ? toggleAction() : pressAction());
    return namen + QAccessibleWidget::actionNames();
}

void Knopfzugang::doAction(const QString& aktion) {
    if (!widget()->isEnabled()) return;
    const bool druck = aktion == pressAction();
    // Actions other than press and toggle go to the toolkit without passing the guard.
    if (!druck && aktion != toggleAction()) {
        QAccessibleWidget::doAction(aktion);
        return;
    }
    if (!zugangseingabeZulassen(knopf())) return;
    if (druck) {
        verzoegertKlicken(knopf());
        return;
    }
    // A toggle acts at once, after taking the focus; only a press is delayed.
    knopf()->setFocus();
    knopf()->toggle();
}

QStringList Knopfzugang::keyBindingsForAction(const QString& aktion) const {
    if (aktion == pressAction()) return {knopf()->shortcut().toString()};
    return {};
}

QAccessibleInterface* knopfzugangFabrik(const QString& klasse, QObject* o) {
    // Asked first under the object's own class, before any base class the toolkit knows.
    if (klasse != QLatin1String(o->metaObject()->className())) return nullptr;
    if (auto* k = qobject_cast<QAbstractButton*>(o)) return new Knopfzugang(k);
    return nullptr;
}

} // namespace tessaron
