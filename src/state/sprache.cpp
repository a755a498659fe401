#include "state/sprache.h"

#include <QLocale>
#include <QTranslator>

namespace tessaron {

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

} // namespace tessaron
