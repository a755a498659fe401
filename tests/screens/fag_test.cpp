// The trade screen: its window, the list of existing states, the buttons and accelerators.
#include "fixtures/einspieler.h"
#include "fixtures/spielumgebung.h"
#include "menus/faf.h"
#include "menus/fag.h"
#include "menus/fah.h"
#include "turn/fzz.h"

#include <QAccessible>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using namespace tessaron;

namespace {

// Fixture for the trade screen. spiel builds the tables and then one player who holds the given
// country and name, with colour 12. zeigen has b show the fag screen and keeps a pointer to it.
// zeilen copies the texts of List1 from top to bottom.
struct Handelsschirm : Spielumgebung {
    fag* f = nullptr;
    void spiel(int land, const char* staatsname) {
        tabellenaufbau(m);
        fixtur::einSpieler(m, land, {.land = QString::fromUtf8(staatsname), .farbe = 12});
    }
    void zeigen() {
        f = &b->zeigen<fag>();
        f->activateWindow();
        // Waits until the window is really active, so that the key clicks in later tests reach it
        // and not some other window.
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
    }
    QStringList zeilen() const {
        QStringList z;
        for (int i = 0; i < f->List1->count(); ++i) z << f->List1->item(i)->text();
        return z;
    }
};

TEST_F(Handelsschirm, FensterUndTitel) {
    spiel(80, "Musterland");
    zeigen();
    EXPECT_EQ(f->windowTitle(), QString::fromUtf8("Tessaron - Strategischer Zug - Menü Handel"));
    // Maximised, with a title line but without a close box or minimise and maximise buttons.
    EXPECT_TRUE(f->windowState() & Qt::WindowMaximized);
    EXPECT_FALSE(f->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(f->windowFlags() & Qt::WindowTitleHint);
    EXPECT_FALSE(f->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(f->windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_EQ(f->palette().color(QPalette::Window), QColor(Qt::white));
    // The text has two spaces before the turn number, which is 0 on a fresh game.
    EXPECT_EQ(f->Label1->text(), "Mustermann, Herrscher von Musterland im Zug  0");
    EXPECT_TRUE(f->Label1->font().underline());
    EXPECT_EQ(f->Label2->text(), "Vorhandene Staaten");
    EXPECT_EQ(f->List1->geometry(), QRect(8, 64, 153, 433));
    EXPECT_EQ(f->Command8->geometry(), QRect(693, 536, 99, 41));
    EXPECT_FALSE(f->Command2->isEnabled());
    // Showing the screen leaves the current player as it was.
    EXPECT_EQ(m.aktspieler, 1);
}

TEST_F(Handelsschirm, ListeEinmalGebaut) {
    spiel(30, "Mago"); // hides country 9, and country 30 carries the same name
    zeigen();
    const QStringList liste = zeilen();
    // 63 rows, starting with Alaska. Neither the player's own state nor "Einmilien" is listed.
    EXPECT_EQ(liste.size(), 63);
    EXPECT_EQ(liste.first(), "Alaska");
    EXPECT_FALSE(liste.contains("Mago"));
    EXPECT_FALSE(liste.contains("Einmilien"));
    // Renames a country after the first showing. If the rows come back unchanged after the screen
    // is hidden and shown again, the list was filled once and not rebuilt on each showing.
    m.laendernamen(2) = "Neuland";
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    // Command1 leaves this screen, so it must be hidden before it is shown again.
    EXPECT_TRUE(verschwunden(*f));
    zeigen();
    EXPECT_EQ(zeilen(), liste);
    // selecting a row, or Space or Return on it, does nothing, and the list says so
    f->List1->setCurrentRow(3);
    f->List1->setFocus();
    for (Qt::Key taste : {Qt::Key_Space, Qt::Key_Return}) QTest::keyClick(f->List1, taste);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->List1->currentRow(), 3);
    EXPECT_EQ(zeilen(), liste);
    // The list tells assistive technology that it is read-only, which matches the rows ignoring
    // selection and keys.
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(f->List1)
                    ->text(QAccessible::Description)
                    .startsWith("Nur zum Lesen:"));
}

TEST_F(Handelsschirm, LaedtFuerDenSpielerDenEsVorfindet) {
    spiel(80, "Musterland");
    // A second player holds Alaska and is the current player when the screen opens.
    m.spieleranzahl = 2;
    m.regentennamen(2) = QString::fromUtf8("Jörg");
    m.landnamen(2) = "Alaska";
    m.regierungsform(2) = 1;
    m.spielerfarbe(2) = 3;
    m.aktspieler = 2;
    zeigen();
    EXPECT_EQ(m.aktspieler, 2);
    EXPECT_TRUE(f->Label1->text().startsWith(QString::fromUtf8("Jörg")));
    // The current player's own state is left out of the list, as player 1's is in the test above.
    EXPECT_FALSE(zeilen().contains("Alaska"));
    EXPECT_TRUE(zeilen().contains("Musterland") == false); // country 80 lies beyond the list
}

TEST_F(Handelsschirm, KnoepfeUndTastenkuerzel) {
    const struct {
        // A pointer to member, so that each case can name its button on whichever fag object the
        // round has shown.
        QPushButton* fag::*knopf;
        Qt::Key taste;
        std::function<bool(Handelsschirm&)> ziel;
        // The current player expected afterwards: only the turn's end (Command8 to fzz) moves on
        // to player 2.
        int aktspieler;
    } faelle[] = {
        {&fag::Command1, Qt::Key_D, [](Handelsschirm& t) { return t.sichtbar<faf>(); }, 1},
        {&fag::Command3, Qt::Key_W, [](Handelsschirm& t) { return t.sichtbar<fah>(); }, 1},
        {&fag::Command8, Qt::Key_Z, [](Handelsschirm& t) { return t.sichtbar<fzz>(); }, 2},
    };
    // Each button is tried twice, once with the mouse and once by its Alt accelerator.
    for (bool mitTaste : {false, true})
        for (const auto& fall : faelle) {
            // SetUp runs again, so each round starts on a fresh fixture rather than on the screen
            // that the last round left.
            SetUp();
            spiel(80, "Musterland");
            zeigen();
            // The leading ampersand marks the accelerator letter that the Alt key press below
            // relies on.
            EXPECT_TRUE((f->*fall.knopf)->text().startsWith('&'));
            if (mitTaste)
                QTest::keyClick(f, fall.taste, Qt::AltModifier);
            else
                QTest::mouseClick(f->*fall.knopf, Qt::LeftButton);
            // an accelerator presses its button visibly, so the click comes a moment later
            EXPECT_TRUE(QTest::qWaitFor([&] { return fall.ziel(*this); }, 2000))
                << mitTaste << " " << fall.taste;
            EXPECT_TRUE(verschwunden(*f)) << mitTaste << " " << fall.taste;
            EXPECT_EQ(m.aktspieler, fall.aktspieler);
        }
}

TEST_F(Handelsschirm, KnoepfeOhneWirkung) {
    spiel(80, "Musterland");
    zeigen();
    for (QPushButton* k : {f->Command4, f->Command5, f->Command6, f->Command7}) {
        QTest::mouseClick(k, Qt::LeftButton);
        EXPECT_TRUE(f->isVisible()) << k->objectName().toStdString();
    }
    QTest::keyClick(f, Qt::Key_H, Qt::AltModifier); // the disabled "&Handel"
    // An accelerator's click comes after a short delay, so the test waits long enough for a wrong
    // reaction to appear.
    QTest::qWait(300);
    EXPECT_TRUE(f->isVisible());
    // The disabled Handel button did not open the screen that Command1 leads to.
    EXPECT_FALSE(b->vorhanden<faf>());
}

} // namespace
