/*
 * Drives the player setup screen through a fixture: starten builds the rule tables, sets the
 * player count and shows the screen. Each test then types into the name and country boxes, moves
 * the government and colour selectors, and presses Command1 to accept the current player.
 * Rejections are read back from the collected meldungen, and accepted entries from the values
 * stored per player. Accepting the last player closes the screen and shows fae. The later tests
 * paste through the clipboard or send one-grapheme key presses to check which characters and
 * lengths the two name boxes admit.
 */
#include "fixtures/spielumgebung.h"
#include "platform/aufdownwahl.h"
#include "setup/fac.h"
#include "setup/fae.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <string>

using namespace tessaron;

namespace {

struct Vorbereitung : Spielumgebung {
    // Null until starten runs, so every test calls starten before it touches the screen.
    fac* s = nullptr;
    void starten(int spieler) {
        tabellenaufbau(m);
        // The count is set before zeigen so that the screen already sees it when it appears; the
        // title and the last player's button text depend on it.
        m.spieleranzahl = static_cast<Integer>(spieler);
        s = &b->zeigen<fac>();
    }
    void tippen(QLineEdit* feld, const QString& text) {
        // Clearing first makes the typed text replace the old content instead of extending it,
        // while the characters still pass through the box's own filtering and length limit.
        feld->clear();
        tastatur(feld, text);
    }
    // A real left click on Command1, so that every check and message the click triggers runs.
    void bestaetigen() { QTest::mouseClick(s->Command1, Qt::LeftButton); }
    // Reads the colour the palette gives the widget's background or text role; this is how the
    // colour selector's effect is observed.
    QColor hintergrund(QWidget* w) { return w->palette().color(w->backgroundRole()); }
    QColor schrift(QWidget* w) { return w->palette().color(w->foregroundRole()); }
};

TEST_F(Vorbereitung, UeberschriftUndKnopfFuerVierSpieler) {
    starten(4);
    // The checks before the loop cover the start state: with four players the first button reads
    // nächster..., and both boxes hold the default names.
    EXPECT_EQ(s->Command1->text(), QString::fromUtf8("nächster..."));
    EXPECT_EQ(s->spielername->text(), "Mustermann");
    EXPECT_EQ(s->spielerland->text(), "Musterland");
    EXPECT_EQ(s->spielerland->toolTip(), "Geben Sie hier den Namen Ihres Landes ein.");
    // Each pass uses its own country number (11 to 14), its own names and colour p+1 (2 to 5), so
    // no entry collides with an earlier player. Only the pass for player 4 expects weiter....
    for (int p = 1; p <= 4; ++p) {
        EXPECT_EQ(s->Label1->text(), "Tessaron - Spielvorbereitung Spieler " + QString::number(p));
        EXPECT_EQ(s->Command1->text(), p == 4 ? "weiter..." : QString::fromUtf8("nächster..."));
        m.spielerstaat(p) = static_cast<Byte>(10 + p);
        tippen(s->spielername, "Regent" + QString::number(p));
        tippen(s->spielerland, "Staat" + QString::number(p));
        s->VScroll2->setValue(p + 1);
        bestaetigen();
        // The streamed front() only runs when the assertion fails, that is, when a message exists.
        ASSERT_TRUE(meldungen.empty()) << meldungen.front().text.toStdString();
        if (p < 4) {
            // After each accepted player but the last, the name box is emptied and the colour
            // selector goes back to 1 for the next player.
            EXPECT_TRUE(s->spielername->text().isEmpty());
            EXPECT_EQ(s->VScroll2->value(), 1);
        }
    }
    // Accepting the fourth player closes this screen and shows fae.
    EXPECT_TRUE(verschwunden(*s));
    EXPECT_TRUE(sichtbar<fae>());
}

TEST_F(Vorbereitung, NamenHoechstensZwoelfZeichen) {
    starten(1);
    tippen(s->spielerland, QString::fromUtf8("Großherzogtümer"));
    // The umlaut counts as one character, so the first twelve characters are kept: "Großherzogtü".
    EXPECT_EQ(s->spielerland->text(), QString::fromUtf8("Großherzogtü"));
    tippen(s->spielername, QString::fromUtf8("ÄéßÄéßÄéßÄéßX"));
    // Thirteen characters are typed and twelve are kept, although ß and the accented letters are
    // not ASCII.
    EXPECT_EQ(s->spielername->text().size(), 12);
}

TEST_F(Vorbereitung, AblehnungenMitTitelUndText) {
    starten(2);
    // The empty country name gives the first message; the second attempt has a name but no chosen
    // country.
    tippen(s->spielerland, "");
    bestaetigen();
    tippen(s->spielerland, "Musterland");
    bestaetigen(); // no country yet
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[0].titel, "Falscher Name");
    EXPECT_EQ(meldungen[0].text, "Bitte geben Sie Ihrem Staat einen Namen!");
    EXPECT_EQ(meldungen[1].titel, "Kein Land");
    // Neither rejection moves on to player 2 or credits staatskasse.
    EXPECT_EQ(m.aktspieler, 1);
    EXPECT_EQ(s->spielerland->text(), "Musterland"); // the screen stays as it was
    EXPECT_EQ(m.staatskasse(1), 0);
}

TEST_F(Vorbereitung, ZweiterSpielerMitGleichenEingabenWirdAbgewiesen) {
    starten(2);
    m.spielerstaat(1) = 5;
    // Player 1 is accepted with the default names on colour 1.
    bestaetigen();
    m.spielerstaat(2) = 6;
    tippen(s->spielerland, "Musterland");
    tippen(s->spielername, "Neuer");
    // Same country name as player 1, so the first message.
    bestaetigen();
    tippen(s->spielerland, "musterland"); // case matters
    tippen(s->spielername, "Mustermann");
    // The differently cased country passes, but the ruler name repeats player 1's, so the second
    // message.
    bestaetigen();
    tippen(s->spielername, "Neuer");
    // Both names are now unique, and the selector still stands on colour 1.
    bestaetigen(); // colour 1 is player 1's
    ASSERT_EQ(meldungen.size(), 3u);
    EXPECT_EQ(
        meldungen[0].text,
        QString::fromUtf8("Der Name Ihres Landes wurde schon von einem anderen Spieler gewählt!"));
    EXPECT_EQ(meldungen[1].text,
              QString::fromUtf8("Ein anderer Spieler hat bereits Ihren Namen gewählt!"));
    EXPECT_EQ(meldungen[2].titel, "Falsche Farbe");
    // The last attempt's names already sit in player 2's slots while aktspieler stays at 2, and
    // Command2 stays disabled because the colour is held by player 1.
    EXPECT_EQ(m.landnamen(2), "musterland");
    EXPECT_EQ(m.regentennamen(2), "Neuer");
    EXPECT_EQ(m.aktspieler, 2);
    EXPECT_FALSE(s->Command2->isEnabled());
}

TEST_F(Vorbereitung, RegierungUeberFuenfZeigtRepublik) {
    starten(1);
    // From 1 (Anarchie), runter raises the value to 2, Tyrannei.
    QTest::mouseClick(s->VScroll1->runter(), Qt::LeftButton);
    EXPECT_EQ(s->regie->text(), "Tyrannei");
    // Setting 9 is held at the maximum of 5, Republik, and further runter clicks stay there.
    // Accepting then stores 5.
    s->VScroll1->setValue(9);
    EXPECT_EQ(s->VScroll1->value(), 5);
    EXPECT_EQ(s->regie->text(), "Republik");
    for (int i = 0; i < 10; ++i) QTest::mouseClick(s->VScroll1->runter(), Qt::LeftButton);
    EXPECT_EQ(s->regie->text(), "Republik");
    m.spielerstaat(1) = 3;
    bestaetigen();
    EXPECT_EQ(m.regierungsform(1), 5);
}

// The form is read from the caption beside the selector: a caption that names no form
// stores none, though the player is accepted.
TEST_F(Vorbereitung, RegierungOhneNamenImTextWirdNichtGespeichert) {
    starten(3); // stays on this screen: a title line needs a stored form
    s->VScroll1->setValue(3);
    // The emptied caption alone leaves the form unstored, although the selector reads 3.
    s->regie->setText("");
    m.spielerstaat(1) = 3;
    bestaetigen();
    ASSERT_TRUE(meldungen.empty());
    EXPECT_EQ(m.aktspieler, 2);
    EXPECT_EQ(m.regierungsform(1), 0);
    s->VScroll1->setValue(2);
    s->regie->setText("Theokratie"); // a name stores the selector's value, not the name's
    m.spielerstaat(2) = 4;
    tippen(s->spielername, "Zweiter");
    tippen(s->spielerland, "Zweitland");
    // Colour 2, because player 1 holds colour 1.
    s->VScroll2->setValue(2);
    bestaetigen();
    ASSERT_TRUE(meldungen.empty());
    EXPECT_EQ(m.regierungsform(2), 2);
}

TEST_F(Vorbereitung, FarbwahlFaerbtUndSperrtVergebeneFarben) {
    starten(2);
    // Setting 9 shows Hellblau, turns the name box background blue and sets the caption text
    // colours.
    s->VScroll2->setValue(9);
    EXPECT_EQ(s->farbe->text(), "Hellblau");
    EXPECT_EQ(hintergrund(s->spielername), QColor(0, 0, 255));
    EXPECT_EQ(schrift(s->regie), QColor(230, 230, 230));
    QTest::mouseClick(s->VScroll2->runter(), Qt::LeftButton);
    EXPECT_EQ(s->farbe->text(), QString::fromUtf8("Hellgrün"));
    EXPECT_EQ(schrift(s->spielerland), QColor(30, 30, 30));
    // One runter click moves to 10, Hellgrün, and this value is already stored as player 1's
    // colour before acceptance.
    EXPECT_EQ(m.spielerfarbe(1), 10);
    m.spielerstaat(1) = 3;
    bestaetigen();
    // player 2 starts on colour 1 again, which is free
    EXPECT_TRUE(s->Command2->isEnabled());
    EXPECT_EQ(s->farbe->text(), "Blau");
    EXPECT_EQ(m.spielerfarbe(2), 1);
    // For player 2, 10 (held by player 1) disables Command2, and 11 enables it again.
    s->VScroll2->setValue(10);
    EXPECT_FALSE(s->Command2->isEnabled());
    s->VScroll2->setValue(11);
    EXPECT_TRUE(s->Command2->isEnabled());
}

TEST_F(Vorbereitung, NaechsterSpielerSetztWaehlerZurueck) {
    starten(2);
    s->VScroll1->setValue(4);
    s->VScroll2->setValue(6);
    m.spielerstaat(1) = 3;
    bestaetigen();
    // After acceptance both selectors return to 1, and their change handlers recolour and
    // recaption the screen.
    EXPECT_EQ(s->VScroll1->value(), 1);
    EXPECT_EQ(s->regie->text(), "Anarchie"); // the handler ran
    EXPECT_EQ(hintergrund(s->farbe), QColor(0, 0, 128));
    // The country name is also filed under the chosen country number 3, and the form keeps the
    // value 4 set before the reset.
    EXPECT_EQ(m.staatskasse(1), 150);
    EXPECT_EQ(m.laendernamen(3), "Musterland");
    EXPECT_EQ(m.regierungsform(1), 4);
}

} // namespace

namespace {

// One key press that types a whole grapheme, as an input method sends an emoji.
void zeichenTippen(QWidget* w, const QString& zeichen) {
    // Key code 0 with the whole grapheme as the event text, so the box receives it in one event
    // instead of one event per code unit.
    QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, zeichen);
    QApplication::sendEvent(w, &druck);
}

void einfuegen(QLineEdit* feld, const QString& text) {
    // Goes through the system clipboard, which it overwrites, and Ctrl+V, so the box's paste
    // handling decides what is kept.
    QApplication::clipboard()->setText(text);
    QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
}

} // namespace

TEST_F(Vorbereitung, NamenOhneSteuerzeichen) {
    starten(1);
    for (QLineEdit* feld : {s->spielername, s->spielerland}) {
        // Each string holds a control character. The box keeps "Rom" unchanged, so the whole paste
        // is refused rather than filtered.
        for (const char* eingabe : {"Ab\ncd", "Ab\tcd", "Ab\x1b", "Ab\x7f", "\r"}) {
            tippen(feld, "Rom");
            einfuegen(feld, QString::fromLatin1(eingabe));
            EXPECT_EQ(feld->text(), "Rom") << eingabe;
        }
        tippen(feld, "Ab\tcd"); // typed: the tab alone is refused
        EXPECT_EQ(feld->text(), "Abcd");
        einfuegen(feld, QString::fromUtf8("\xc2\x85")); // NEL, a control character too
        EXPECT_EQ(feld->text(), "Abcd");
    }
}

TEST_F(Vorbereitung, ZwoelfZeichenWieManSieSieht) {
    starten(1);
    const QString daumen = QString::fromUtf8("\xf0\x9f\x91\x8d");
    const QString familie = QString::fromUtf8(
        "\xf0\x9f\x91\xa8\xe2\x80\x8d\xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x91\xa7");
    QLineEdit* feld = s->spielername;
    // Eleven characters plus one two-unit grapheme reach twelve, and the further "y" is refused.
    tippen(feld, "Elfzeichenx");
    zeichenTippen(feld, daumen);
    EXPECT_EQ(feld->text(), "Elfzeichenx" + daumen); // twelve, though 13 UTF-16 units
    zeichenTippen(feld, "y");
    EXPECT_EQ(feld->text(), "Elfzeichenx" + daumen);
    // The joined family sequence counts as a single character, so it fits as the twelfth.
    tippen(feld, "Elfzeichenx");
    einfuegen(feld, familie);
    EXPECT_EQ(feld->text(), "Elfzeichenx" + familie);
    tippen(feld, "Zwoelfzeiche");
    zeichenTippen(feld, daumen); // never half of one
    EXPECT_EQ(feld->text(), "Zwoelfzeiche");
    tippen(feld, "Zwoelfzeich");
    einfuegen(feld, "xx"); // a paste that would not fit is refused whole
    EXPECT_EQ(feld->text(), "Zwoelfzeich");
}

// Every way a name comes in ends in the same check; a paste shows it for all of them.
TEST_F(Vorbereitung, NamensregelGiltFuerJedenEingefuegtenText) {
    const QString akzente30(30, QChar(0x0301)); // combining acute accents
    const QString daumen = QString::fromUtf8("\xf0\x9f\x91\x8d");
    const QString hautfamilie = QString::fromUtf8( // man, woman, girl, boy, each with a skin tone
        "\xf0\x9f\x91\xa8\xf0\x9f\x8f\xbb\xe2\x80\x8d\xf0\x9f\x91\xa9\xf0\x9f\x8f\xbc\xe2\x80\x8d"
        "\xf0\x9f\x91\xa7\xf0\x9f\x8f\xbd\xe2\x80\x8d\xf0\x9f\x91\xa6\xf0\x9f\x8f\xbe");
    // A black flag, nineteen tag letters and the cancel tag: one character of 21 code points.
    const QString flagge = QString::fromUcs4(
        (U"\U0001F3F4" + std::u32string(19, U'\U000E0061') + U"\U000E007F").c_str());
    // Each case says whether the whole paste stays (erlaubt) or the box ends empty.
    const struct {
        const char* fall;
        QString text;
        bool erlaubt;
    } faelle[] = {
        {"Hebrew letters", QString::fromUtf8("ירושלים"), true},
        {"Arabic letters", QString::fromUtf8("مصر"), true},
        {"Persian with a zero-width non-joiner", QString::fromUtf8("می\u200cخواهم"), true},
        {"a family of four with skin tones", "Haus" + hautfamilie, true},
        {"a letter with thirty marks", "a" + akzente30, true},
        {"a letter with thirty-one marks", "a" + akzente30 + QChar(0x0301), false},
        {"ending in half an emoji", "Rom" + daumen.left(1), false},
        {"the second half of an emoji alone", "Rom" + daumen.right(1), false},
        {"right-to-left override", QString::fromUtf8("Rom\u202e"), false},
        {"left-to-right embedding", QString::fromUtf8("\u202aRom"), false},
        {"pop directional formatting", QString::fromUtf8("Rom\u202c"), false},
        {"right-to-left isolate", QString::fromUtf8("\u2067Rom"), false},
        {"pop directional isolate", QString::fromUtf8("Rom\u2069"), false},
        {"right-to-left mark", QString::fromUtf8("Rom\u200f"), false},
        {"left-to-right mark", QString::fromUtf8("Rom\u200e"), false},
        {"Arabic letter mark", QString::fromUtf8("\u061cمصر"), false},
        {"a line separator", QString::fromUtf8("Rom\u2028Ost"), false},
        {"a paragraph separator", QString::fromUtf8("Rom\u2029"), false},
        // Its 42 code units are more than a character may carry; its code points are not.
        {"a flag with twenty tags", flagge, true},
        // Longer than the box's own limit of 32,767 code units, which cuts it inside the emoji.
        {"a letter, 32,765 marks and an emoji", "a" + QString(32765, QChar(0x0301)) + daumen,
         false},
    };
    starten(1);
    for (const auto& f : faelle) {
        for (QLineEdit* feld : {s->spielername, s->spielerland}) {
            // Cleared before each paste, so an earlier case leaves nothing behind.
            feld->clear();
            einfuegen(feld, f.text);
            // A refused paste leaves the cleared box empty, so the expected value is an empty
            // QString.
            EXPECT_EQ(feld->text(), f.erlaubt ? f.text : QString()) << f.fall;
        }
    }
}
