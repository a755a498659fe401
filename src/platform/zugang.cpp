/*
 * Puts the game's accessibility interfaces in the toolkit's place and implements them. A factory
 * maps class names to interfaces for text fields, selectors, tab bars and tabs, picture boxes and
 * their places, and screens; zugangEinrichten installs it with the button factory and the change
 * filter. Textlesen answers reading queries from whatever text gezeigt returns: it cuts pieces
 * through textabschnitt and reports one attribute run from schriftbild's font and palette.
 * Textfeldzugang adds a QLineEdit's caret, selection, geometry and edits, and Wahlzugang adds an
 * AufDownWahl's value and range. The offsets -1 and -2 become the end and the caret before any
 * piece is cut.
 */
#include "platform/zugang.h"

#include "platform/aufdownwahl.h"
#include "platform/bildflaeche.h"
#include "platform/bildschirme.h"
#include "platform/eingabewache.h"
#include "platform/knopfzugang.h"
#include "platform/reiterzugang.h"
#include "platform/stellenzugang.h"
#include "platform/textabschnitte.h"
#include "platform/vorlesen.h"

#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <mutex>

namespace tessaron {

namespace {

// A screen is a window with its title; the toolkit makes a plain widget of it, which the
// accessibility bus carries as a filler with no name. A frame for a screen, a dialog for the
// dialog windows (the turn dialog).
QAccessibleInterface* fensterzugang(Formular* f) {
    const bool dialog = f->windowType() == Qt::Dialog;
    return new QAccessibleWidget(f, dialog ? QAccessible::Dialog : QAccessible::Window);
}

// Each branch needs both the class name the toolkit asks about and a successful cast; returning
// null leaves the object to the other factories or the toolkit's own interfaces.
QAccessibleInterface* fabrik(const QString& klasse, QObject* o) {
    if (klasse == QLatin1String(QLineEdit::staticMetaObject.className()))
        if (auto* f = qobject_cast<QLineEdit*>(o)) return new Textfeldzugang(f);
    if (klasse == QLatin1String(AufDownWahl::staticMetaObject.className()))
        if (auto* w = qobject_cast<AufDownWahl*>(o)) return new Wahlzugang(w);
    if (klasse == QLatin1String(Reiterleiste::staticMetaObject.className()))
        if (auto* l = qobject_cast<Reiterleiste*>(o)) return new Reiterlistenzugang(l);
    if (klasse == QLatin1String(Reiterobjekt::staticMetaObject.className()))
        if (auto* r = qobject_cast<Reiterobjekt*>(o)) return new Reiterzugang(r);
    if (klasse == QLatin1String(Bildflaeche::staticMetaObject.className()))
        if (auto* f = qobject_cast<Bildflaeche*>(o)) return new Flaechenzugang(f);
    if (klasse == QLatin1String(Flaechenstelle::staticMetaObject.className()))
        if (auto* s = qobject_cast<Flaechenstelle*>(o)) return new Stellenzugang(s);
    if (klasse == QLatin1String(Formular::staticMetaObject.className()))
        if (auto* f = qobject_cast<Formular*>(o)) return fensterzugang(f);
    return nullptr;
}

QString rgb(const QColor& c) {
    // Only red, green and blue go into the attribute; alpha is left out.
    return QStringLiteral("rgb(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

// Offsets from a screen reader may name the end of the text (-1) or the caret (-2).
int stelle(int offset, int laenge, int caret) {
    // Example: for "Anna" (length 4) with the caret at 2, -1 gives 4 and -2 gives 2. Other
    // negative offsets pass through and are turned away by the callers' range checks.
    if (offset == -1) return laenge;
    if (offset == -2) return caret;
    return offset;
}

} // namespace

void zugangEinrichten() {
    static std::once_flag einmal;
    std::call_once(einmal, [] {
        QAccessible::installFactory(fabrik);
        QAccessible::installFactory(knopfzugangFabrik);
        aenderungsfilterEinsetzen();
    });
}

QString Textlesen::text(int anfang, int ende) const {
    const QString t = gezeigt();
    // Example: for "Anna", text(2, -1) gives "na"; text(5, 1) clamps anfang to 4 and ende into
    // 4..4, so it returns an empty string and never a negative length.
    anfang = std::clamp(anfang, 0, static_cast<int>(t.size()));
    ende = std::clamp(ende == -1 ? static_cast<int>(t.size()) : ende, anfang,
                      static_cast<int>(t.size()));
    return t.mid(anfang, ende - anfang);
}

int Textlesen::characterCount() const {
    return static_cast<int>(gezeigt().size());
}

QString Textlesen::abschnitt(int offset, QAccessible::TextBoundaryType art, int* anfang, int* ende,
                             int lage) const {
    const QString t = gezeigt();
    // lage comes in as an int and maps back through the enum's order: davor 0, an 1, danach 2. An
    // empty piece sets both outputs to -1 and returns a null string.
    const Textabschnitt a = textabschnitt(
        t, art, stelle(offset, static_cast<int>(t.size()), cursorPosition()), Textlage(lage));
    *anfang = a.anfang;
    *ende = a.ende;
    return a.leer() ? QString() : t.mid(a.anfang, a.ende - a.anfang);
}

QString Textlesen::textAtOffset(int offset, QAccessible::TextBoundaryType art, int* anfang,
                                int* ende) const {
    return abschnitt(offset, art, anfang, ende, int(Textlage::an));
}

QString Textlesen::textBeforeOffset(int offset, QAccessible::TextBoundaryType art, int* anfang,
                                    int* ende) const {
    return abschnitt(offset, art, anfang, ende, int(Textlage::davor));
}

QString Textlesen::textAfterOffset(int offset, QAccessible::TextBoundaryType art, int* anfang,
                                   int* ende) const {
    return abschnitt(offset, art, anfang, ende, int(Textlage::danach));
}

// The whole text is one run: every character is read, the last one too.
QString Textlesen::attributes(int offset, int* anfang, int* ende) const {
    // Any offset from 0 to the length, the end included, gets the run 0..length; any other offset
    // gives -1, -1 and an empty string.
    const int laenge = characterCount();
    *anfang = *ende = -1;
    const int o = stelle(offset, laenge, cursorPosition());
    if (o < 0 || o > laenge) return {};
    *anfang = 0;
    *ende = laenge;
    const QWidget* w = schriftbild();
    // QFontInfo reports the font actually matched on this system, not just the one asked for.
    const QFontInfo schrift(w->font());
    return QStringLiteral("font-family:\"%1\";font-size:%2pt;font-weight:%3;font-style:%4;"
                          "color:%5;background-color:%6;")
        .arg(schrift.family())
        .arg(schrift.pointSizeF())
        .arg(schrift.bold() ? QStringLiteral("bold") : QStringLiteral("normal"))
        .arg(schrift.italic() ? QStringLiteral("italic") : QStringLiteral("normal"))
        .arg(rgb(w->palette().color(w->foregroundRole())),
             rgb(w->palette().color(w->backgroundRole())));
}

// The text field.

Textfeldzugang::Textfeldzugang(QLineEdit* f) : QAccessibleWidget(f, QAccessible::EditableText) {}

QLineEdit* Textfeldzugang::feld() const {
    return static_cast<QLineEdit*>(widget());
}

QString Textfeldzugang::gezeigt() const {
    return feld()->displayText();
}

QString Textfeldzugang::text(QAccessible::Text t) const {
    // The value is the shown text, so a password field gives its mask characters, not its content.
    if (t == QAccessible::Value) return gezeigt();
    QString s = QAccessibleWidget::text(t);
    // An unnamed field falls back to its placeholder text as its name.
    if (t == QAccessible::Name && s.isEmpty()) s = feld()->placeholderText();
    return s;
}

void Textfeldzugang::setText(QAccessible::Text t, const QString& text) {
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    // Setting the value replaces the whole text through replaceText, so it passes the same checks
    // as any other edit.
    if (!feld()->isReadOnly()) replaceText(0, characterCount(), text);
}

QAccessible::State Textfeldzugang::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = feld()->isReadOnly();
    s.editable = !feld()->isReadOnly();
    // Every echo mode but Normal counts as a password field.
    s.passwordEdit = feld()->echoMode() != QLineEdit::Normal;
    s.selectableText = true;
    return s;
}

void* Textfeldzugang::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

void Textfeldzugang::selection(int nummer, int* anfang, int* ende) const {
    *anfang = *ende = 0;
    // Only selection 0 exists; without selected text both ends stay 0.
    if (nummer != 0 || !feld()->hasSelectedText()) return;
    *anfang = feld()->selectionStart();
    *ende = feld()->selectionEnd();
}

int Textfeldzugang::selectionCount() const {
    return feld()->hasSelectedText() ? 1 : 0;
}

void Textfeldzugang::addSelection(int anfang, int ende) {
    setSelection(0, anfang, ende);
}

void Textfeldzugang::removeSelection(int nummer) {
    if (nummer == 0) feld()->deselect();
}

void Textfeldzugang::setSelection(int nummer, int anfang, int ende) {
    if (nummer != 0) return;
    const int laenge = characterCount();
    anfang = std::clamp(anfang, 0, laenge);
    ende = std::clamp(ende, 0, laenge);
    // QLineEdit::setSelection takes a start and a length; with ende before anfang the length is
    // negative and the field selects backwards from anfang.
    feld()->setSelection(anfang, ende - anfang);
}

int Textfeldzugang::cursorPosition() const {
    return feld()->cursorPosition();
}

void Textfeldzugang::setCursorPosition(int stelle) {
    feld()->setCursorPosition(stelle);
}

// Measured from the caret, which the field places itself, scrolled text included. The rectangle
// the field gives for its caret reaches this far left of the caret's line (room for drawing it),
// as Qt 6.4's fields make it.
constexpr int caretvorlauf = 5;

QRect Textfeldzugang::characterRect(int offset) const {
    const QString t = gezeigt();
    // The place after the last character has no rectangle, so offset == length gives an empty one.
    if (offset < 0 || offset >= t.size()) return {};
    // Laid out as the field lays it out, so an offset inside a character (half an emoji, an
    // accent) lands on that character's place, never past the next one.
    QTextLayout zeile(t, feld()->font());
    zeile.beginLayout();
    const QTextLine l = zeile.createLine();
    zeile.endLayout();
    const QRect caret = feld()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // x0 is where layout position 0 lies in the field: the caret line's x, less the caret's x in
    // the unscrolled layout. Example: caret rectangle at x 45 and caret at a layout x of 30 gives
    // x0 = 45 + 5 - 30 = 20.
    const qreal x0 = caret.x() + caretvorlauf - l.cursorToX(feld()->cursorPosition());
    const int links = qRound(x0 + l.cursorToX(offset));
    // rechts is kept no smaller than links, so the width is never negative.
    const int rechts = std::max(links, int(qRound(x0 + l.cursorToX(offset + 1))));
    const QRect feldrechteck(links, caret.y(), rechts - links, caret.height());
    return QRect(feld()->mapToGlobal(feldrechteck.topLeft()), feldrechteck.size());
}

int Textfeldzugang::offsetAtPoint(const QPoint& punkt) const {
    const QPoint innen = feld()->mapFromGlobal(punkt);
    // A point outside the field gives -1.
    if (!feld()->rect().contains(innen)) return -1;
    return feld()->cursorPositionAt(innen);
}

void Textfeldzugang::scrollToSubstring(int anfang, int ende) {
    // The caret goes to the end first and then to the start, so the field scrolls the end into
    // view before leaving the start in view.
    feld()->setCursorPosition(ende);
    feld()->setCursorPosition(anfang);
}

void Textfeldzugang::deleteText(int anfang, int ende) {
    replaceText(anfang, ende, QString());
}

void Textfeldzugang::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

void Textfeldzugang::replaceText(int anfang, int ende, const QString& text) {
    // With anfang equal to ende the selection is empty, so insert only adds text; that is how
    // insertText works.
    if (feld()->isReadOnly() || !zugangseingabeZulassen(feld())) return;
    setSelection(0, anfang, ende);
    feld()->insert(text);
}

// The selector.

Wahlzugang::Wahlzugang(AufDownWahl* w) : QAccessibleWidget(w, QAccessible::SpinBox) {}

AufDownWahl* Wahlzugang::wahl() const {
    return static_cast<AufDownWahl*>(widget());
}

QString Wahlzugang::gezeigt() const {
    return wahl()->vorlesetext();
}

const QWidget* Wahlzugang::schriftbild() const {
    // Without a display label the selector's own font and colours are used.
    return wahl()->anzeige() ? static_cast<const QWidget*>(wahl()->anzeige()) : widget();
}

QString Wahlzugang::text(QAccessible::Text t) const {
    if (t == QAccessible::Value) return gezeigt();
    return QAccessibleWidget::text(t);
}

void* Wahlzugang::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

QVariant Wahlzugang::currentValue() const {
    return wahl()->value();
}

// Clamped as a number, so a huge value never wraps; what is no number sets nothing.
void Wahlzugang::setCurrentValue(const QVariant& wert) {
    bool zahl = false;
    const double w = wert.toDouble(&zahl);
    // std::clamp on NaN gives NaN, and casting NaN to int is undefined behaviour, so NaN is turned
    // away before the clamp. Example: 1e12 on a range of 1..99 sets 99.
    if (!zahl || std::isnan(w) || !zugangseingabeZulassen(wahl())) return;
    wahl()->setValue(
        static_cast<int>(std::clamp(w, double(wahl()->minimum()), double(wahl()->maximum()))));
}

QVariant Wahlzugang::maximumValue() const {
    return wahl()->maximum();
}

QVariant Wahlzugang::minimumValue() const {
    return wahl()->minimum();
}

} // namespace tessaron
