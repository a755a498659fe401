/*
 * Chooses the game's language and remembers it in one file-wide value that every lookup here
 * reads. Pictures switch to their English twins only once that value is English.
 */
#include "state/sprache.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QTranslator>

namespace tessaron {

namespace {
Sprache gesprochen = Sprache::deutsch;
} // namespace

Sprache spracheWaehlen(const QStringList& wunschliste) {
    for (const QString& eintrag : wunschliste) {
        // "en", "en-GB", "en_US.UTF-8": the language is what stands before the first separator.
        const QString name = eintrag.section(QLatin1Char('.'), 0, 0).replace('_', '-');
        const QLocale::Language sprache = QLocale(name.section('-', 0, 0)).language();
        if (sprache == QLocale::English) return Sprache::englisch;
        if (sprache == QLocale::German) return Sprache::deutsch;
    }
    return Sprache::deutsch;
}

bool uebersetzungLaden(QTranslator& uebersetzer, Sprache sprache) {
    return sprache == Sprache::englisch &&
           uebersetzer.load(QStringLiteral(":/uebersetzung/tessaron_en.qm"));
}

Sprache spracheEinsetzen(QTranslator& uebersetzer) {
    // The language is set only when the translation both loads and installs; otherwise the game
    // keeps speaking what it spoke before, which is German at start.
    const Sprache sprache = spracheWaehlen(QLocale::system().uiLanguages());
    if (uebersetzungLaden(uebersetzer, sprache) &&
        QCoreApplication::installTranslator(&uebersetzer))
        spielspracheSetzen(sprache);
    return spielsprache();
}

void spielspracheSetzen(Sprache sprache) {
    gesprochen = sprache;
}

Sprache spielsprache() {
    return gesprochen;
}

QString bildInSpielsprache(const QString& name) {
    if (gesprochen == Sprache::deutsch) return name;
    const QString eigen = QStringLiteral(":/bilder/");
    const QString tesgraf = QStringLiteral("TesGraf/");
    QString datei;
    // ":/bilder/command2.bmp" gives "command2.bmp", and a TesGraf/ name is simplified first. Any
    // other name leaves datei empty and comes back unchanged, as does a name that has no English
    // resource.
    if (name.startsWith(eigen)) {
        datei = name.mid(eigen.size());
    } else if (name.startsWith(tesgraf)) {
        datei = einfacherBildname(name.mid(tesgraf.size()));
    }
    const QString englisch = QStringLiteral(":/bilder/en/") + datei;
    return !datei.isEmpty() && QFileInfo(englisch).isFile() ? englisch : name;
}

} // namespace tessaron
