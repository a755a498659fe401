// The pictures with words in the game's language: the English game shows the English faces
// the program carries, the German game its own pictures and TesGraf/'s files.

#include "state/sprache.h"

#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>

using namespace tessaron;

namespace {

struct Spielsprache : ::testing::Test {
    Sprache vorher = spielsprache();
    void TearDown() override { spielspracheSetzen(vorher); }
};

} // namespace

TEST_F(Spielsprache, EnglischeBilderWoEsSieGibt) {
    const struct {
        const char* name;
        const char* englisch;
    } faelle[] = {
        {":/bilder/command2.bmp", ":/bilder/en/command2.bmp"},
        {":/bilder/panel_politik@2x.bmp", ":/bilder/en/panel_politik@2x.bmp"},
        {"TesGraf/Handelsverträge.bmp", ":/bilder/en/Handelsvertraege.bmp"},
        {"TesGraf/politisches Abkommen.bmp", ":/bilder/en/politisches_Abkommen.bmp"},
        {":/bilder/titel.jpg", ":/bilder/titel.jpg"}, // no words, one picture
        {"TesGraf/gibtsnicht.bmp", "TesGraf/gibtsnicht.bmp"},
    };
    for (const auto& fall : faelle) {
        spielspracheSetzen(Sprache::englisch);
        EXPECT_EQ(bildInSpielsprache(QString::fromUtf8(fall.name)),
                  QString::fromUtf8(fall.englisch))
            << fall.name;
        spielspracheSetzen(Sprache::deutsch);
        EXPECT_EQ(bildInSpielsprache(QString::fromUtf8(fall.name)), QString::fromUtf8(fall.name));
    }
}

// Each English face is a picture of its German twin's size, with other pixels: the words.
TEST_F(Spielsprache, EnglischeBilderWieDieDeutschenGross) {
    for (const char* name : {"command2", "command1", "reiter_politik", "panel_politik"}) {
        const QImage deutsch(QStringLiteral(":/bilder/%1.bmp").arg(QLatin1String(name)));
        const QImage englisch(QStringLiteral(":/bilder/en/%1.bmp").arg(QLatin1String(name)));
        ASSERT_FALSE(englisch.isNull()) << name;
        EXPECT_EQ(englisch.size(), deutsch.size()) << name;
        EXPECT_NE(englisch, deutsch) << name;
    }
}
