#pragma once

class QLabel;

namespace tessaron {
struct Module1;
// Fills a screen's title label for player p: back colour, text colour and caption.
void titelzeile(QLabel* label, const Module1& m, int p);
} // namespace tessaron
