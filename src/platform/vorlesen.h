#pragma once
// What a control tells a screen reader: changes, and the heading a hand-over gives. Controls
// include this and nothing of the reader's interfaces (platform/zugang.h).

class QAccessibleEvent;
class QString;
class QWidget;

namespace tessaron {

// A heading that a hand-over changes, read with the control that then takes the focus: a screen
// reader reads a control's description with it, so the heading goes in front of the control's
// own hint (its tool tip).
void ueberschriftMitgeben(QWidget* ziel, const QString& ueberschrift);

// Tells a screen reader of a change. The registry of the screen the change happens on hears it
// first (Bildschirme::zugangszeuge): where no screen reader can listen, as on a display without
// one, the toolkit drops every change before its own hook.
void zugangMelden(QAccessibleEvent& e);

// A screen whose window was never made yet tells a screen reader nothing: no reader has met
// its controls, so their names and texts, set as it is made and loaded, are read when it first
// shows, and a hundred changes no longer hold the reader up before the screen's first word. Put
// in front of what handled the toolkit's changes before (once at the start; again in a test
// that puts its own handler there).
void aenderungsfilterEinsetzen();

// A screen reader meets the control anew: the reader's picture of it is made afresh, so its
// next focus is read in full, description and all, even where the reader stood on it already
// and would take that focus for old. With melden and the focus on the control, that focus is
// told now, on the part that holds it (a list's current row).
void neuVorstellen(QWidget* w, bool melden);

// The focused control is told anew with `ansage` in front of its description: a change made
// elsewhere on the screen by a key (a tab chosen) has no focus of its own to be told with. The
// control's own description comes back as the focus leaves it.
void mitAnsageVorstellen(QWidget* w, const QString& ansage);

} // namespace tessaron
