#pragma once
// Where a screen reader's pieces of a text begin and end: characters, words, sentences, or the
// whole line. One place answers every offset, the end of the text included, in a bounded number
// of steps, so a query can never keep the program from answering again.

#include <QAccessible>
#include <QString>

namespace tessaron {

// A piece of text from anfang up to, not including, ende; nothing there: both -1.
struct Textabschnitt {
    int anfang = -1;
    int ende = -1;
    bool leer() const { return anfang < 0; }
    friend bool operator==(const Textabschnitt&, const Textabschnitt&) = default;
};

enum class Textlage { davor, an, danach };

// The piece of the given kind at offset (0..length), or the one before or after it. The
// caret after the last character stands in the last word, sentence or line, but on no
// character. A line field has one line, one paragraph.
Textabschnitt textabschnitt(const QString& text, QAccessible::TextBoundaryType art, int offset,
                            Textlage lage);

} // namespace tessaron
