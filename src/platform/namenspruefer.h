#pragma once
// Entry rule of the name boxes: no control characters (typed or pasted), and at most a number
// of characters as a person counts them, so an emoji is never cut in half.

#include <QValidator>

namespace tessaron {

// Characters as a person sees them: grapheme clusters.
int sichtbareZeichen(const QString& text);
bool hatSteuerzeichen(const QString& text);

class Namenspruefer : public QValidator {
  public:
    Namenspruefer(int grenze, QObject* eltern) : QValidator(eltern), grenze(grenze) {}
    // An entry that breaks the rule is refused as a whole; the box keeps its text.
    State validate(QString& text, int& pos) const override;

  private:
    int grenze;
};

} // namespace tessaron
