#pragma once
// The language the game speaks. German is the game's own; English where the desktop asks for
// it first.

#include <QStringList>

class QTranslator;

namespace tessaron {

enum class Sprache { deutsch, englisch };

// The desktop's languages in its order (as QLocale::uiLanguages gives them): the first that
// is English or German decides; a list with neither (the C locale, a language without a
// translation) keeps German.
Sprache spracheWaehlen(const QStringList& wunschliste);

// Loads the translation into `sprache` from the program's resources. German needs none;
// false for it, and where the translation is missing.
bool uebersetzungLaden(QTranslator& uebersetzer, Sprache sprache);

// The language the game speaks, once its translation is in place; German until then.
void spielspracheSetzen(Sprache sprache);
Sprache spielsprache();

// A picture with words ("TesGraf/handelfa.bmp", ":/bilder/command2.bmp") in the game's
// language: the English one the program carries, where it speaks English and has one.
QString bildInSpielsprache(const QString& name);

} // namespace tessaron
