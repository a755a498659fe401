// The game speaks English where the desktop's languages ask for English before German, and
// German everywhere else.

#include "state/sprache.h"

#include <QTranslator>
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
