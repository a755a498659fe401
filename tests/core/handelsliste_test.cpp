// The trade screen's list of existing states.
#include "fixtures/einspieler.h"
#include "menus/handelsliste.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// The start names, one player who rules country land under the state name staatsname.
std::unique_ptr<Module1> spiel(int land, const QString& staatsname) {
    auto m = std::make_unique<Module1>();
    tabellenaufbau(*m);
    fixtur::einSpieler(*m, land, {.land = staatsname});
    return m;
}

} // namespace

TEST(Handelsliste, Faelle) {
    const struct {
        int land;
        const char* staatsname;
        int zeilen;
        const char* fehlt; // a start name that must not be listed, or nullptr
    } faelle[] = {
        {80, "Musterland", 65, nullptr}, // own country beyond 65: all 65 start names
        {120, "Musterland", 65, nullptr},
        {65, "Musterland", 64, "Warsteinen"}, // own country among them, listed under no name
        {1, "Musterland", 64, "Alaska"},
        {80, "Mago", 64, "Mago"},      // own name hides country 9 as well
        {30, "Mago", 63, "Einmilien"}, // ... and the own country's entry
    };
    for (const auto& f : faelle) {
        auto m = spiel(f.land, QString::fromUtf8(f.staatsname));
        const QStringList liste = vorhandeneStaaten(*m);
        EXPECT_EQ(liste.size(), f.zeilen) << f.land << " " << f.staatsname;
        EXPECT_FALSE(liste.contains(QString::fromUtf8(f.staatsname)));
        if (f.fehlt) {
            EXPECT_FALSE(liste.contains(QString::fromUtf8(f.fehlt)));
        }
    }
}

TEST(Handelsliste, ReihenfolgeUndWiederholungen) {
    auto m = spiel(100, "Musterland");
    m->laendernamen(20) = "Mago";    // repeat of 9: listed once, at 9's place
    m->laendernamen(30) = "mago";    // differs by case: its own row
    m->laendernamen(40) = "Alaska "; // a trailing blank makes another name
    const QStringList liste = vorhandeneStaaten(*m);
    EXPECT_EQ(liste.size(), 64);
    EXPECT_EQ(liste.count("Mago"), 1);
    EXPECT_EQ(liste.indexOf("Mago"), 8);
    EXPECT_EQ(liste.indexOf("mago"), 28);
    EXPECT_TRUE(liste.contains("Alaska "));
    EXPECT_EQ(liste.first(), "Alaska");
    EXPECT_EQ(liste.last(), "Warsteinen");
    EXPECT_EQ(liste[3], QString::fromUtf8("Urizé"));
}

// A repeat of the own name is hidden under its first country, and the repeat is no new row.
TEST(Handelsliste, EigenerNameMehrfach) {
    auto m = spiel(10, "Musterland");
    m->laendernamen(50) = "Musterland";
    m->laendernamen(51) = "Musterland";
    EXPECT_EQ(vorhandeneStaaten(*m).size(), 62);
}

// Names beyond country 65 are never listed, even those of other players' states.
TEST(Handelsliste, NurDieErsten65) {
    auto m = spiel(70, "Musterland");
    m->laendernamen(90) = QString::fromUtf8("Weißland");
    EXPECT_FALSE(vorhandeneStaaten(*m).contains(QString::fromUtf8("Weißland")));
    EXPECT_EQ(vorhandeneStaaten(*m).size(), 65);
}
