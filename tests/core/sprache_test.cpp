// The game speaks English where the desktop's languages ask for English before German, and
// German everywhere else.

#include "state/sprache.h"

#include <QFile>
#include <QTranslator>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

using namespace tessaron;

TEST(Sprachwahl, ErsteBekannteSpracheEntscheidet) {
    const struct {
        QStringList liste;
        Sprache sprache;
    } faelle[] = {
        {{"en-GB"}, Sprache::englisch},
        {{"en_US.UTF-8"}, Sprache::englisch},
        {{"fr-FR", "en-US", "de-DE"}, Sprache::englisch},
        {{"de-DE", "en-US"}, Sprache::deutsch},
        {{"de-AT"}, Sprache::deutsch},
        {{"C"}, Sprache::deutsch},
        {{"POSIX"}, Sprache::deutsch},
        {{"fr-FR", "it"}, Sprache::deutsch},
        {{}, Sprache::deutsch},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(spracheWaehlen(fall.liste), fall.sprache) << fall.liste.join(',').toStdString();
}

TEST(Sprachwahl, EnglischIstImProgramm) {
    QTranslator englisch, deutsch;
    ASSERT_TRUE(uebersetzungLaden(englisch, Sprache::englisch));
    EXPECT_EQ(englisch.language(), "en_GB");
    EXPECT_FALSE(uebersetzungLaden(deutsch, Sprache::deutsch)) << "German is the game's own";
}

// The translation kept in the repository is finished: every text a player reads or hears has
// its English, none waits unfinished, none stays behind from a text the game no longer has.
TEST(Sprachwahl, UebersetzungFertig) {
    QFile datei(QStringLiteral(TESSARON_UEBERSETZUNG));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&datei);
    int texte = 0;
    QString kontext, quelle;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("name")) kontext = xml.readElementText();
        if (xml.name() == QLatin1String("source")) quelle = xml.readElementText();
        if (xml.name() != QLatin1String("translation")) continue;
        ++texte;
        const QString art = xml.attributes().value(QLatin1String("type")).toString();
        const QString englisch = xml.readElementText();
        const std::string wo = (kontext + QStringLiteral(": ") + quelle).toStdString();
        EXPECT_TRUE(art.isEmpty()) << wo << " is " << art.toStdString();
        EXPECT_FALSE(englisch.isEmpty()) << wo;
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_GT(texte, 300);
}
