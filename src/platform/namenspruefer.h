#pragma once
// Entry rule of the name boxes, whatever the way in (typed, pasted, inserted by a screen reader):
// at most a number of characters as a person counts them, so an emoji is never cut in half; no
// half character; no control characters, line and paragraph separators among them, which would
// break the one-line title in two; no explicit direction controls, which would turn the
// game's own words around the name (the letters of right-to-left scripts are welcome); and no
// character stacked higher than real scripts stack.

#include <QValidator>

namespace tessaron {

// Characters as a person sees them: grapheme clusters.
int sichtbareZeichen(const QString& text);
// Control characters and the line and paragraph separators.
bool hatSteuerzeichen(const QString& text);
// Embeddings, overrides, isolates and the invisible direction marks.
bool hatRichtungszeichen(const QString& text);
// The most code points one character of the text carries.
int groessterZeichenumfang(const QString& text);

// A starter and up to 30 marks after it: Unicode's stream-safe text format (UAX #15) finds
// no real text needing longer runs of combining marks, and the longest emoji sequences (a
// family of four with skin tones) carry 11 code points. Past that it is stacked accents that
// every screen would have to lay out.
inline constexpr int zeichenumfangHoechstens = 31;

class Namenspruefer : public QValidator {
  public:
    Namenspruefer(int grenze, QObject* eltern) : QValidator(eltern), grenze(grenze) {}
    // An entry that breaks the rule is refused as a whole; the box keeps its text. The box's
    // own length limit cuts a long paste by code units, possibly inside a character; whatever
    // it leaves is far longer than any name the rule allows, so it is refused as well.
    State validate(QString& text, int& pos) const override;

  private:
    int grenze;
};

} // namespace tessaron
