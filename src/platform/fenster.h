#pragma once
// Screens that open maximised in a titled window, without control box, minimise or maximise
// buttons; their controls keep their design positions from the top-left corner.

class QWidget;

namespace tessaron {

void maximiertMitTitelleiste(QWidget& w);
// A small dialog window: title bar with close and maximise boxes, no minimise box, resizable.
void dialogMitTitelleiste(QWidget& w);

} // namespace tessaron
