// The command buttons of the four turn screens: one key per command on every screen, the
// captions as designed, and what a screen reader learns of each button.

#include "fixtures/einspieler.h"
#include "fixtures/spielumgebung.h"
#include "menus/faf.h"
#include "menus/fag.h"
#include "menus/fah.h"
#include "strategy/haupt.h"
#include "turn/fzz.h"
#include "turn/zugknoepfe.h"

#include <QAccessible>
#include <QPushButton>
#include <map>
#include <optional>
#include <ostream>

using namespace tessaron;

namespace {

struct Befehlstaste {
    Schirm von;
    char taste;
    std::optional<Schirm> ziel; // none: nothing happens, the screen stays
    bool vonBleibt = false;     // the map stays beside the turn dialog
};

void PrintTo(const Befehlstaste& f, std::ostream* os) {
    *os << "Schirm " << int(f.von) << " Alt+" << f.taste;
}

struct Zugschirmspiel : Spielumgebung {
    bool beendet = false;
    void SetUp() override {
        Spielumgebung::SetUp();
        tabellenaufbau(m);
        fixtur::einSpieler(m, 80);
        b->beenden = [this] { beendet = true; };
    }
    Formular& aktiv(Schirm s) {
        Formular& f = b->zeigen(s);
        f.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        return f;
    }
    bool gezeigt(Schirm s) { return b->vorhanden(s) && b->holen(s).isVisible(); }
};

struct Befehlstasten : Zugschirmspiel, ::testing::WithParamInterface<Befehlstaste> {};

TEST_P(Befehlstasten, AltUndBuchstabeWieDerKnopf) {
    const Befehlstaste& f = GetParam();
    Formular& von = aktiv(f.von);
    QTest::keyClick(&von, Qt::Key(f.taste), Qt::AltModifier);
    if (f.ziel) {
        // the key presses its button visibly, so the click comes a moment later
        EXPECT_TRUE(QTest::qWaitFor([&] { return gezeigt(*f.ziel); }, 2000));
        wechselAbwarten();
        EXPECT_EQ(von.isVisible(), f.vonBleibt);
        EXPECT_EQ(m.aktspieler, *f.ziel == Schirm::fzz ? 2 : 1); // past the last after research
    } else {
        QTest::qWait(300); // the length of a visible press: nothing may follow it
        EXPECT_TRUE(von.isVisible());
        for (Schirm s : {Schirm::haupt, Schirm::faf, Schirm::fag, Schirm::fah, Schirm::fzz}) {
            if (s == f.von) continue;
            EXPECT_FALSE(gezeigt(s)) << int(s);
        }
    }
    EXPECT_FALSE(beendet);
}

std::string fallname(const ::testing::TestParamInfo<Befehlstaste>& i) {
    const char* namen[] = {"faa", "fab", "fac", "fad", "fae", "haupt", "faf", "fag", "fah"};
    return std::string(namen[int(i.param.von)]) + "_" + i.param.taste;
}

INSTANTIATE_TEST_SUITE_P(
    Zugschirme, Befehlstasten,
    ::testing::Values(
        Befehlstaste{Schirm::haupt, 'D', Schirm::faf},
        Befehlstaste{Schirm::haupt, 'H', Schirm::fag},
        Befehlstaste{Schirm::haupt, 'W', Schirm::fah},
        Befehlstaste{Schirm::haupt, 'Z', Schirm::fzz, true},
        Befehlstaste{Schirm::haupt, 'O', {}}, // "Optionen" would end the game: no key
        Befehlstaste{Schirm::haupt, 'K', {}}, // the map itself
        Befehlstaste{Schirm::faf, 'K', Schirm::haupt}, Befehlstaste{Schirm::faf, 'H', Schirm::fag},
        Befehlstaste{Schirm::faf, 'W', Schirm::fah}, Befehlstaste{Schirm::faf, 'Z', Schirm::fzz},
        Befehlstaste{Schirm::faf, 'D', {}}, Befehlstaste{Schirm::fag, 'D', Schirm::faf},
        Befehlstaste{Schirm::fag, 'W', Schirm::fah}, Befehlstaste{Schirm::fag, 'Z', Schirm::fzz},
        Befehlstaste{Schirm::fag, 'H', {}}, Befehlstaste{Schirm::fah, 'K', Schirm::haupt},
        Befehlstaste{Schirm::fah, 'D', Schirm::faf}, Befehlstaste{Schirm::fah, 'H', Schirm::fag},
        Befehlstaste{Schirm::fah, 'Z', Schirm::fzz}, Befehlstaste{Schirm::fah, 'W', {}},
        Befehlstaste{Schirm::fah, 'S', {}}, Befehlstaste{Schirm::fah, 'O', {}}),
    fallname);

QString gelesen(QWidget* w, QAccessible::Text t) {
    return QAccessible::queryAccessibleInterface(w)->text(t);
}

QString tastenname(QWidget* w) {
    QAccessibleActionInterface* a = QAccessible::queryAccessibleInterface(w)->actionInterface();
    const QStringList tasten = a->keyBindingsForAction(QAccessibleActionInterface::pressAction());
    return tasten.value(0);
}

// Every button of every column: its caption as designed, its key told to a screen reader
// with the button, and a button without an action said to have none.
TEST_F(Zugschirmspiel, BeschriftungTasteUndBeschreibung) {
    const QString ohne = QStringLiteral("Ohne Wirkung");
    for (Schirm s : {Schirm::haupt, Schirm::faf, Schirm::fag, Schirm::fah}) {
        Formular& f = b->zeigen(s);
        for (const Befehl& c : befehle()) {
            const QString name = QString::fromUtf8(c.name);
            auto* k = f.findChild<QPushButton*>(name);
            if (!c.knopf) {
                static const std::map<Schirm, const char*> karte = {{Schirm::haupt, "Command12"},
                                                                    {Schirm::faf, "Command9"},
                                                                    {Schirm::fah, "Command12"}};
                k = karte.count(s) ? f.findChild<QPushButton*>(karte.at(s)) : nullptr;
                if (s == Schirm::fag) continue; // the trade screen has no "Karte"
            }
            ASSERT_NE(k, nullptr) << int(s) << " " << c.name;
            const QString text = QString::fromUtf8(c.text);
            const bool optionenAufDerKarte = s == Schirm::haupt && name == "Command7";
            if (s == Schirm::fag) {
                EXPECT_EQ(k->text(), QLatin1Char('&') + text) << c.name;
            } else {
                EXPECT_EQ(k->text(), text) << int(s) << " " << c.name;
            }
            EXPECT_EQ(gelesen(k, QAccessible::Name), text);
            EXPECT_EQ(tastenname(k), optionenAufDerKarte ? QString() : QString::fromLatin1(c.taste))
                << int(s) << " " << c.name;
            const QString beschreibung = gelesen(k, QAccessible::Description);
            if (optionenAufDerKarte)
                EXPECT_TRUE(beschreibung.startsWith(QString::fromUtf8("Beendet das Spiel sofort")));
            else
                EXPECT_EQ(beschreibung == ohne, c.wirkung == Wirkung::keine)
                    << int(s) << " " << c.name << " " << beschreibung.toStdString();
        }
    }
    const haupt& h = schirm<haupt>();
    for (QPushButton* k : {h.Command9, h.Command10, h.Command11})
        EXPECT_EQ(gelesen(k, QAccessible::Description), ohne) << k->text().toStdString();
}

} // namespace

namespace {
// Keys lead on from screen to screen: each screen's keys work after the screen was reached by
// a key, also from a list and after a research target was chosen there.
TEST_F(Zugschirmspiel, TastenFuehrenVonSchirmZuSchirm) {
    aktiv(Schirm::haupt);
    const std::pair<char, Schirm> wege[] = {
        {'W', Schirm::fah}, {'D', Schirm::faf}, {'H', Schirm::fag}, {'W', Schirm::fah}};
    for (const auto& [taste, ziel] : wege) {
        QWidget* fokus = QApplication::focusWidget();
        ASSERT_NE(fokus, nullptr);
        QTest::keyClick(fokus, Qt::Key(taste), Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return gezeigt(ziel); }, 2000)) << taste;
        ASSERT_TRUE(QTest::qWaitForWindowActive(&b->holen(ziel))) << taste;
    }
    auto& w = static_cast<fah&>(b->holen(Schirm::fah));
    w.List1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.List1, Qt::Key_Down);
    QTest::keyClick(w.List1, Qt::Key_Return);
    ASSERT_NE(m.akterfindung(1), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return gezeigt(Schirm::faf); }, 2000));
}
} // namespace
