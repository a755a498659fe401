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

// Chooses the language from the desktop's list and puts its translation in front of the
// application's texts; the game then speaks it. The translator must live as long as the
// application.
Sprache spracheEinsetzen(QTranslator& uebersetzer);

// The language the game speaks, once its translation is in place; German until then.
void spielspracheSetzen(Sprache sprache);
Sprache spielsprache();

// A picture with words ("TesGraf/handelfa.bmp", ":/bilder/command2.bmp") in the game's
// language: the English one the program carries, where it speaks English and has one.
QString bildInSpielsprache(const QString& name);

// The plain name the English twin of a TesGraf/ picture takes, as a build's file list takes no
// blank or umlaut: "politisches Abkommen" -> "politisches_Abkommen", "Handelsverträge" ->
// "Handelsvertraege". The painter writes them under it.
inline QString einfacherBildname(QString name) {
    return name.replace(QLatin1Char(' '), QLatin1Char('_'))
        .replace(QString::fromUtf8("ä"), QLatin1String("ae"));
}

} // namespace tessaron
