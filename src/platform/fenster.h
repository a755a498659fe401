#pragma once
// Screens that open maximised in a titled window, without control box, minimise or maximise
// buttons; their controls keep their design positions from the top-left corner.

class QPoint;
class QRect;
class QSize;
class QWidget;

namespace tessaron {

// Keeps the design size as the least size, so the command buttons stay within reach, as far
// as the monitor holds it with the window manager's frame: a window taller than its monitor
// would put its bottom row beyond reach instead.
void maximiertMitTitelleiste(QWidget& w);
// A small dialog window: title bar with close and maximise boxes, no minimise box, resizable.
void dialogMitTitelleiste(QWidget& w);
// Keeps the dialog above its owner's window, not modal, while the owner is on the desktop;
// with the owner hidden (or none) the dialog stands alone. Call it as the dialog is shown.
void daruebergehalten(QWidget& dialog, QWidget* eigner);

// Where a window of the given size goes: centred on the desktop, but never with its top-left
// corner above or left of it, so on a small desktop the title and the first controls stay
// reachable and only the right and bottom parts lie beyond.
QPoint fensterplatz(const QRect& desktop, const QSize& groesse);

} // namespace tessaron
