// The controls as a screen reader meets them: text fields that answer every question about
// their text without ever hanging, every character inside a run of attributes, and selectors
// that say their value.

#include "fixtures/einspieler.h"
#include "fixtures/spielumgebung.h"
#include "fixtures/zugangsmitschrift.h"
#include "platform/aufdownwahl.h"
#include "platform/bildflaeche.h"
#include "platform/meldung.h"
#include "platform/steuerelemente.h"
#include "platform/textabschnitte.h"
#include "platform/vorlesen.h"
#include "platform/zugang.h"
#include "setup/fac.h"
#include "setup/fae.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

using namespace tessaron;

namespace {

// Bounds every query in time: a query that does not come back ends the program with its
// name, so a hang shows as a failure that says where, not as a test that never ends.
class Wachhund {
  public:
    Wachhund()
        : waechter([this] {
              std::unique_lock sperre(mx);
              while (!aus) {
                  const unsigned nummer = runde;
                  if (laufend.empty()) {
                      cv.wait(sperre, [&] { return aus || runde != nummer; });
                      continue;
                  }
                  if (!cv.wait_for(sperre, std::chrono::seconds(20),
                                   [&] { return aus || runde != nummer; })) {
                      std::fprintf(stderr, "Keine Antwort: %s\n", laufend.c_str());
                      std::fflush(stderr);
                      std::_Exit(1);
                  }
              }
          }) {}
    ~Wachhund() {
        {
            std::lock_guard sperre(mx);
            aus = true;
        }
        cv.notify_all();
        waechter.join();
    }
    template <class F> auto bewacht(const std::string& was, F f) {
        setzen(was);
        auto ergebnis = f();
        setzen({});
        return ergebnis;
    }

  private:
    void setzen(const std::string& was) {
        {
            std::lock_guard sperre(mx);
            laufend = was;
            ++runde;
        }
        cv.notify_all();
    }
    std::mutex mx;
    std::condition_variable cv;
    std::string laufend;
    unsigned runde = 0;
    bool aus = false;
    std::thread waechter;
};

const QAccessible::TextBoundaryType alleGrenzen[] = {
    QAccessible::CharBoundary,      QAccessible::WordBoundary, QAccessible::SentenceBoundary,
    QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};

struct Antwort {
    QString text;
    int anfang, ende;
};

Antwort fragen(QAccessibleTextInterface* t, Textlage lage, int offset,
               QAccessible::TextBoundaryType art) {
    Antwort a;
    if (lage == Textlage::an) a.text = t->textAtOffset(offset, art, &a.anfang, &a.ende);
    if (lage == Textlage::davor) a.text = t->textBeforeOffset(offset, art, &a.anfang, &a.ende);
    if (lage == Textlage::danach) a.text = t->textAfterOffset(offset, art, &a.anfang, &a.ende);
    return a;
}

std::string frage(const QString& text, Textlage lage, int offset,
                  QAccessible::TextBoundaryType art) {
    const char* lagen[] = {"davor", "an", "danach"};
    return QStringLiteral("\"%1\" %2 Stelle %3 Grenze %4")
        .arg(text, QLatin1String(lagen[int(lage)]))
        .arg(offset)
        .arg(int(art))
        .toStdString();
}

struct Textfeld : ::testing::Test {
    QWidget fenster;
    QLabel* beschriftung = label(&fenster, "Lbl", {0, 0, 3000, 450}, "Name:", {{"Arial", 18}});
    QLineEdit* feld =
        textfeld(&fenster, "feld", {3000, 0, 3000, 510}, "", {{"Arial", 18, true}}, beschriftung);
    QAccessibleInterface* zugang() { return QAccessible::queryAccessibleInterface(feld); }
};

struct Textstuecke : Textfeld, ::testing::WithParamInterface<const char*> {};

// Every offset from before the start to past the end, every kind of piece, every direction:
// an answer comes, it is the text between the offsets it names, and the piece at an offset
// holds that offset.
TEST_P(Textstuecke, JedeStelleJedeGrenzeAntwortetStimmig) {
    Wachhund hund;
    const QString text = QString::fromUtf8(GetParam());
    feld->setText(text);
    QAccessibleTextInterface* t = zugang()->textInterface();
    ASSERT_NE(t, nullptr);
    const int laenge = static_cast<int>(text.size());
    ASSERT_EQ(t->characterCount(), laenge);
    for (QAccessible::TextBoundaryType art : alleGrenzen)
        for (int o = -1; o <= laenge + 1; ++o)
            for (Textlage lage : {Textlage::davor, Textlage::an, Textlage::danach}) {
                const std::string was = frage(text, lage, o, art);
                const Antwort a = hund.bewacht(was, [&] { return fragen(t, lage, o, art); });
                if (a.text.isEmpty()) {
                    EXPECT_EQ(a.anfang, -1) << was;
                    EXPECT_EQ(a.ende, -1) << was;
                    continue;
                }
                ASSERT_LE(0, a.anfang) << was;
                ASSERT_LT(a.anfang, a.ende) << was;
                ASSERT_LE(a.ende, laenge) << was;
                EXPECT_EQ(a.text, text.mid(a.anfang, a.ende - a.anfang)) << was;
                const int stelle = o == -1 ? laenge : o;
                if (lage == Textlage::an) {
                    EXPECT_TRUE(a.anfang <= stelle && (stelle < a.ende || stelle == laenge)) << was;
                } else if (lage == Textlage::davor) {
                    EXPECT_LE(a.ende, stelle) << was;
                } else {
                    EXPECT_GT(a.anfang, std::min(stelle, laenge - 1)) << was;
                }
            }
}

// The pieces at the offsets 0..length-1 are the whole text, each piece once, in order.
TEST_P(Textstuecke, StueckeErgebenDenGanzenText) {
    const QString text = QString::fromUtf8(GetParam());
    feld->setText(text);
    QAccessibleTextInterface* t = zugang()->textInterface();
    for (QAccessible::TextBoundaryType art : alleGrenzen) {
        QString zusammen;
        int bis = 0;
        for (int o = 0; o < text.size(); ++o) {
            const Antwort a = fragen(t, Textlage::an, o, art);
            if (a.anfang < bis) continue;
            EXPECT_EQ(a.anfang, bis) << frage(text, Textlage::an, o, art);
            zusammen += a.text;
            bis = a.ende;
        }
        EXPECT_EQ(zusammen, text) << int(art);
    }
}

// One run of attributes over the whole text, asked at any offset: no character is left out.
TEST_P(Textstuecke, JedesZeichenInEinemAttributlauf) {
    const QString text = QString::fromUtf8(GetParam());
    feld->setText(text);
    QAccessibleTextInterface* t = zugang()->textInterface();
    for (int o = 0; o <= text.size(); ++o) {
        int anfang = -2, ende = -2;
        const QString merkmale = t->attributes(o, &anfang, &ende);
        EXPECT_EQ(anfang, 0) << o;
        EXPECT_EQ(ende, text.size()) << o;
        EXPECT_TRUE(merkmale.contains("font-weight:bold;")) << merkmale.toStdString();
    }
}

// A screen reader shows and magnifies the character it reads by its box: at every caret
// position, every character's box lies within the field and follows the one before it.
TEST_P(Textstuecke, ZeichenkaestenImFeldVonLinksNachRechts) {
    const QString text = QString::fromUtf8(GetParam());
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    feld->setText(text);
    QAccessibleTextInterface* t = zugang()->textInterface();
    const QRect innen(feld->mapToGlobal(QPoint()), feld->size());
    for (int caret = 0; caret <= text.size(); ++caret) {
        feld->setCursorPosition(caret);
        int links = innen.left();
        for (int o = 0; o < text.size(); ++o) {
            const QRect kasten = t->characterRect(o);
            const std::string was = QStringLiteral("\"%1\" caret %2 offset %3")
                                        .arg(text)
                                        .arg(caret)
                                        .arg(o)
                                        .toStdString();
            EXPECT_TRUE(innen.contains(kasten.topLeft()) && kasten.right() <= innen.right() &&
                        kasten.bottom() <= innen.bottom())
                << was;
            EXPECT_GE(kasten.left(), links) << was;
            links = kasten.left();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Texte, Textstuecke,
                         ::testing::Values("", "Ann", "Mustermann", "Neu Land", "  ",
                                           "Ä.  Öl! Ja? Nein.", "e\xcc\x81t\xc3\xa9", "🙂x 🙂",
                                           "Groß-Bärenland"));

struct Fall {
    const char* text;
    QAccessible::TextBoundaryType art;
    int offset;
    Textlage lage;
    const char* erwartet;
    int anfang, ende;
};

// What a screen reader reads when the caret moves: words and characters at the end of the text
// too, where the toolkit's own interface never answered.
TEST_F(Textfeld, StueckeWieErwartet) {
    Wachhund hund;
    const Fall faelle[] = {
        {"Mustermann", QAccessible::WordBoundary, 10, Textlage::an, "Mustermann", 0, 10},
        {"Mustermann", QAccessible::WordBoundary, 0, Textlage::an, "Mustermann", 0, 10},
        {"Mustermann", QAccessible::WordBoundary, 10, Textlage::davor, "", -1, -1},
        {"Mustermann", QAccessible::CharBoundary, 9, Textlage::an, "n", 9, 10},
        {"Mustermann", QAccessible::CharBoundary, 10, Textlage::an, "", -1, -1},
        {"Mustermann", QAccessible::CharBoundary, 10, Textlage::davor, "n", 9, 10},
        {"Neu Land", QAccessible::WordBoundary, 8, Textlage::an, "Land", 4, 8},
        {"Neu Land", QAccessible::WordBoundary, 8, Textlage::davor, " ", 3, 4},
        {"Neu Land", QAccessible::WordBoundary, 3, Textlage::an, " ", 3, 4},
        {"Neu Land", QAccessible::WordBoundary, 0, Textlage::danach, " ", 3, 4},
        {"Neu Land", QAccessible::WordBoundary, 2, Textlage::an, "Neu", 0, 3},
        {"Neu Land", QAccessible::LineBoundary, 8, Textlage::an, "Neu Land", 0, 8},
        {"Neu Land", QAccessible::NoBoundary, 4, Textlage::davor, "", -1, -1},
        {"Ä.  Öl", QAccessible::WordBoundary, 1, Textlage::an, ".  ", 1, 4},
        {"Ja. Nein.", QAccessible::SentenceBoundary, 9, Textlage::an, "Nein.", 4, 9},
        {"Ja. Nein.", QAccessible::SentenceBoundary, 1, Textlage::danach, "Nein.", 4, 9},
        {"e\xcc\x81t", QAccessible::CharBoundary, 0, Textlage::an, "e\xcc\x81", 0, 2},
        {"🙂x", QAccessible::CharBoundary, 1, Textlage::an, "🙂", 0, 2},
        {"", QAccessible::WordBoundary, 0, Textlage::an, "", -1, -1},
    };
    for (const Fall& f : faelle) {
        const QString text = QString::fromUtf8(f.text);
        feld->setText(text);
        const std::string was = frage(text, f.lage, f.offset, f.art);
        const Antwort a = hund.bewacht(
            was, [&] { return fragen(zugang()->textInterface(), f.lage, f.offset, f.art); });
        EXPECT_EQ(a.text, QString::fromUtf8(f.erwartet)) << was;
        EXPECT_EQ(a.anfang, f.anfang) << was;
        EXPECT_EQ(a.ende, f.ende) << was;
    }
}

// The caret's offset (-2) and the end (-1) as a screen reader may name them.
TEST_F(Textfeld, CaretUndEndeAlsStelle) {
    feld->setText("Neu Land");
    feld->setCursorPosition(1);
    int anfang, ende;
    EXPECT_EQ(
        zugang()->textInterface()->textAtOffset(-2, QAccessible::WordBoundary, &anfang, &ende),
        "Neu");
    EXPECT_EQ(
        zugang()->textInterface()->textAtOffset(-1, QAccessible::WordBoundary, &anfang, &ende),
        "Land");
}

TEST_F(Textfeld, WieEinEingabefeldBeschrieben) {
    feld->setText("Rom");
    feld->setToolTip("Geben Sie hier Ihren Namen ein.");
    QAccessibleInterface* z = zugang();
    EXPECT_EQ(z->role(), QAccessible::EditableText);
    EXPECT_EQ(z->text(QAccessible::Name), "Name:");
    EXPECT_EQ(z->text(QAccessible::Value), "Rom");
    EXPECT_EQ(z->text(QAccessible::Description), "Geben Sie hier Ihren Namen ein.");
    EXPECT_TRUE(z->state().editable);
    EXPECT_TRUE(z->state().selectableText);
    ASSERT_NE(z->editableTextInterface(), nullptr);
    const auto beschriftet = z->relations(QAccessible::Label);
    ASSERT_EQ(beschriftet.size(), 1);
    EXPECT_EQ(beschriftet.front().first->object(), beschriftung);
}

// A screen reader edits through the same rules as the keyboard: caret, selection, and the
// field's own entry check.
TEST_F(Textfeld, BearbeitenUeberDieSchnittstelle) {
    feld->setText("Rom");
    QAccessibleTextInterface* t = zugang()->textInterface();
    QAccessibleEditableTextInterface* e = zugang()->editableTextInterface();
    e->insertText(3, "a");
    EXPECT_EQ(feld->text(), "Roma");
    e->replaceText(0, 1, "D");
    EXPECT_EQ(feld->text(), "Doma");
    e->deleteText(3, 4);
    EXPECT_EQ(feld->text(), "Dom");
    t->setSelection(0, 1, 3);
    EXPECT_EQ(feld->selectedText(), "om");
    int anfang, ende;
    t->selection(0, &anfang, &ende);
    EXPECT_EQ(anfang, 1);
    EXPECT_EQ(ende, 3);
    t->setCursorPosition(2);
    EXPECT_EQ(feld->cursorPosition(), 2);
    EXPECT_EQ(t->cursorPosition(), 2);
}

// A selection is told only where there is one: in a field before any, after the caret moved
// on and after it was taken away, and never in a selector, which shows a text without one.
TEST_F(Textfeld, AuswahlNurWoEineIst) {
    feld->setText("Neu Land");
    QAccessibleTextInterface* t = zugang()->textInterface();
    const auto auswahl = [](QAccessibleTextInterface* text, int nummer) {
        int anfang = -2, ende = -2;
        text->selection(nummer, &anfang, &ende);
        return std::pair{anfang, ende};
    };
    const struct {
        const char* was;
        std::function<void()> tun;
        int anzahl;
        std::pair<int, int> erste;
    } faelle[] = {
        {"keine", [&] { feld->setCursorPosition(2); }, 0, {0, 0}},
        {"gezogen", [&] { feld->setSelection(1, 3); }, 1, {1, 4}},
        {"Caret weiter", [&] { feld->setCursorPosition(5); }, 0, {0, 0}},
        {"vom Vorleser", [&] { t->setSelection(0, 4, 8); }, 1, {4, 8}},
        {"weggenommen", [&] { t->removeSelection(0); }, 0, {0, 0}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        f.tun();
        EXPECT_EQ(t->selectionCount(), f.anzahl);
        EXPECT_EQ(auswahl(t, 0), f.erste);
        EXPECT_EQ(auswahl(t, 1), (std::pair{0, 0}));
    }
    auto* wahl = new AufDownWahl(&fenster, 1, 12, 3);
    QAccessibleTextInterface* w = QAccessible::queryAccessibleInterface(wahl)->textInterface();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->selectionCount(), 0);
    EXPECT_EQ(auswahl(w, 0), (std::pair{0, 0}));
}

// A picture box with controls of its own (the minimap's frame) and a marked place: as many
// parts counted as it gives, each found at its own index, with or without the place, the
// focus on it or not.
TEST(Bildflaechenzugang, TeileWieGezaehlt) {
    QWidget fenster;
    auto* box = new Bildflaeche(&fenster, QImage(40, 30, QImage::Format_RGB32), "Karte");
    box->setFocusPolicy(Qt::StrongFocus);
    new QLabel(QStringLiteral("Rahmen"), box);
    new QLabel(QStringLiteral("Rahmen"), box);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    QAccessibleInterface* z = QAccessible::queryAccessibleInterface(box);
    auto stimmen = [z](int erwartet) {
        ASSERT_EQ(z->childCount(), erwartet);
        for (int i = 0; i < erwartet; ++i) {
            QAccessibleInterface* kind = z->child(i);
            ASSERT_NE(kind, nullptr) << i;
            EXPECT_EQ(z->indexOfChild(kind), i) << i;
            EXPECT_EQ(kind->parent(), z) << i;
        }
        EXPECT_EQ(z->child(erwartet), nullptr);
    };
    stimmen(2);
    box->stelleSetzen({1, 1, 4, 4}, QStringLiteral("Feld 1"));
    stimmen(3);
    EXPECT_EQ(z->child(2)->text(QAccessible::Name), "Feld 1");
    box->setFocus();
    box->stelleSetzen({5, 1, 4, 4}, QStringLiteral("Feld 2"));
    stimmen(3);
    EXPECT_EQ(z->focusChild(), z->child(2));
    EXPECT_EQ(z->child(2)->text(QAccessible::Name), "Feld 2");
}

// A warning is the toolkit's alert, the dialog kind the accessibility bus has for a message:
// named by its title, its text inside it, read whole as it opens.
TEST(Meldungszugang, WarnungIstEinDialog) {
    standardmeldung()(nullptr, QStringLiteral("Fehler"), QStringLiteral("Kein Speicherplatz."));
    QMessageBox* box = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) box = b;
    ASSERT_NE(box, nullptr);
    QAccessibleInterface* z = QAccessible::queryAccessibleInterface(box);
    bool textDarin = false;
    for (int i = 0; i < z->childCount(); ++i)
        textDarin |= z->child(i)->text(QAccessible::Name) == "Kein Speicherplatz.";
    EXPECT_EQ(z->role(), QAccessible::AlertMessage);
    EXPECT_EQ(z->text(QAccessible::Name), "Fehler");
    EXPECT_TRUE(textDarin);
    box->accept();
}

struct Schirmzugang : Spielumgebung {
    void SetUp() override {
        Spielumgebung::SetUp();
        tabellenaufbau(m);
    }
    fac& vorbereitung(int spieler) {
        m.spieleranzahl = static_cast<Integer>(spieler);
        return b->zeigen<fac>();
    }
};

// The design's name fields: the twelve-character rule holds for a screen reader's edit, and
// the word at the end of the name is read.
TEST_F(Schirmzugang, NamensfelderDesSpielers) {
    Wachhund hund;
    fac& s = vorbereitung(1);
    for (QLineEdit* f : {s.spielername, s.spielerland}) {
        QAccessibleInterface* z = QAccessible::queryAccessibleInterface(f);
        const int laenge = static_cast<int>(f->text().size());
        int anfang, ende;
        const QString wort = hund.bewacht(f->objectName().toStdString(), [&] {
            return z->textInterface()->textAtOffset(laenge, QAccessible::WordBoundary, &anfang,
                                                    &ende);
        });
        EXPECT_EQ(wort, f->text());
        z->editableTextInterface()->replaceText(0, laenge, QString::fromUtf8("Großherzogtümer"));
        EXPECT_EQ(f->text().size(), laenge) << "too long: the field keeps its text";
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(s.spielername)->text(QAccessible::Name),
              "Name des Regenten:");
}

struct Wahlzugang : Zugangsmitschrift<Schirmzugang, QAccessible::ValueChanged> {
    static QAccessibleInterface* zugang(QWidget* w) {
        return QAccessible::queryAccessibleInterface(w);
    }
};

// The government selector reads as a spin box labelled by its caption, says the form it shows,
// and tells each change, by key or by the program, once, with the form already shown.
TEST_F(Wahlzugang, RegierungsformAlsDrehfeld) {
    fac& s = vorbereitung(2);
    QAccessibleInterface* z = zugang(s.VScroll1);
    EXPECT_EQ(z->role(), QAccessible::SpinBox);
    EXPECT_EQ(z->text(QAccessible::Name), "Regierungsform");
    EXPECT_EQ(z->text(QAccessible::Value), "Anarchie");
    const auto beschriftet = z->relations(QAccessible::Label);
    ASSERT_EQ(beschriftet.size(), 1);
    EXPECT_EQ(beschriftet.front().first->object(), s.LblRegierungsform);
    QAccessibleValueInterface* wert = z->valueInterface();
    ASSERT_NE(wert, nullptr);
    EXPECT_EQ(wert->currentValue().toInt(), 1);
    EXPECT_EQ(wert->minimumValue().toInt(), 1);
    EXPECT_EQ(wert->maximumValue().toInt(), 12);
    EXPECT_EQ(wert->minimumStepSize().toInt(), 1);
    int anfang, ende;
    EXPECT_EQ(z->textInterface()->textAtOffset(0, QAccessible::LineBoundary, &anfang, &ende),
              "Anarchie");

    s.VScroll1->setFocus();
    QTest::keyClick(s.VScroll1, Qt::Key_Down);
    ASSERT_EQ(gehoert.size(), 1u);
    EXPECT_EQ(gehoert[0].von, s.VScroll1);
    EXPECT_EQ(gehoert[0].wert, 2);
    EXPECT_EQ(gehoert[0].gesagt, "Tyrannei");
    EXPECT_EQ(wert->currentValue().toInt(), 2);

    // Set by the program beyond the free forms: one change, to the form it ends on.
    gehoert.clear();
    wert->setCurrentValue(9);
    ASSERT_EQ(gehoert.size(), 1u);
    EXPECT_EQ(gehoert[0].wert, 5);
    EXPECT_EQ(gehoert[0].gesagt, "Republik");

    // The next player's screen sets both selectors back: both are told.
    gehoert.clear();
    s.VScroll2->setValue(4);
    m.spielerstaat(1) = 3;
    QTest::mouseClick(s.Command1, Qt::LeftButton);
    ASSERT_EQ(m.aktspieler, 2);
    ASSERT_EQ(gehoert.size(), 3u);
    EXPECT_EQ(gehoert[1].von, s.VScroll1);
    EXPECT_EQ(gehoert[1].gesagt, "Anarchie");
    EXPECT_EQ(gehoert[2].von, s.VScroll2);
    EXPECT_EQ(gehoert[2].gesagt, "Blau");
}

TEST_F(Wahlzugang, FarbeSagtIhrenNamen) {
    fac& s = vorbereitung(1);
    QAccessibleInterface* z = zugang(s.VScroll2);
    EXPECT_EQ(z->text(QAccessible::Name), "Farbe");
    EXPECT_EQ(z->relations(QAccessible::Label).front().first->object(), s.LblFarbe);
    QTest::mouseClick(s.VScroll2->runter(), Qt::LeftButton);
    ASSERT_EQ(gehoert.size(), 1u);
    EXPECT_EQ(gehoert[0].gesagt, s.farbe->text());
    EXPECT_EQ(z->text(QAccessible::Value), s.farbe->text());
    EXPECT_EQ(z->valueInterface()->maximumValue().toInt(), 14);
}

// A colour an earlier player took disables "Landwahl...", which Tab then passes over: the
// colour says it is taken where it is read, and both say why; the screen shows the name alone.
TEST_F(Wahlzugang, VergebeneFarbeSagtEsUndWarum) {
    fac& s = vorbereitung(2);
    s.VScroll2->setValue(4);
    m.spielerstaat(1) = 3;
    QTest::mouseClick(s.Command1, Qt::LeftButton);
    ASSERT_EQ(m.aktspieler, 2);
    const QString warum = QString::fromUtf8("Farbe schon vergeben: wählen Sie eine andere Farbe");
    const struct {
        int farbe;
        bool vergeben;
    } faelle[] = {{4, true}, {5, false}, {4, true}, {1, false}};
    for (const auto& f : faelle) {
        gehoert.clear();
        s.VScroll2->setValue(f.farbe);
        const QString name = m.farbnamen(f.farbe);
        ASSERT_EQ(gehoert.size(), 1u) << f.farbe;
        EXPECT_EQ(gehoert[0].gesagt, f.vergeben ? name + ", vergeben" : name);
        EXPECT_EQ(s.farbe->text(), name);
        EXPECT_EQ(s.Command2->isEnabled(), !f.vergeben);
        for (QWidget* w : {static_cast<QWidget*>(s.VScroll2), static_cast<QWidget*>(s.Command2)})
            EXPECT_EQ(zugang(w)->text(QAccessible::Description), f.vergeben ? warum : QString())
                << w->objectName().toStdString() << " " << f.farbe;
    }
}

// A purchase counter says its count under its unit's name; a purchase the money does not
// cover is taken back, and what is told is the count that stays.
TEST_F(Wahlzugang, KaufzaehlerSagtSeineAnzahl) {
    m.spieleranzahl = 1;
    m.staatskasse(1) = 150;
    m.regentennamen(1) = "Regent";
    m.landnamen(1) = "Staat";
    m.spielerfarbe(1) = 3;
    m.regierungsform(1) = 1;
    fae& e = b->zeigen<fae>();
    AufDownWahl* kuestentransporter = e.zaehler[5][0];
    QAccessibleInterface* z = zugang(kuestentransporter);
    EXPECT_EQ(z->role(), QAccessible::SpinBox);
    EXPECT_EQ(z->text(QAccessible::Name), QString::fromUtf8("Küstentransporter"));
    EXPECT_EQ(z->relations(QAccessible::Label).front().first->object(), e.namen[5][0]);
    EXPECT_EQ(z->text(QAccessible::Value), "0");
    EXPECT_EQ(z->valueInterface()->minimumValue().toInt(), 0);
    EXPECT_EQ(z->valueInterface()->maximumValue().toInt(), 32767);
    kuestentransporter->setFocus();
    for (int i = 0; i < 4; ++i) QTest::keyClick(kuestentransporter, Qt::Key_Up);
    // The fourth is taken back: the player hears the count stay at 3.
    ASSERT_EQ(gehoert.size(), 4u);
    EXPECT_EQ(gehoert[2].wert, 3);
    EXPECT_EQ(gehoert.back().wert, 3);
    EXPECT_EQ(gehoert.back().gesagt, "3");
    z->valueInterface()->setCurrentValue(10);
    EXPECT_EQ(kuestentransporter->value(), 3);
    EXPECT_EQ(z->text(QAccessible::Value), "3");
}

} // namespace

namespace {

struct Weitergabe : Schirmzugang {
    // Presses the focused hand-over button with the space bar, as a keyboard player does.
    static void mitLeertaste(QPushButton* knopf) {
        knopf->setFocus();
        ASSERT_TRUE(knopf->hasFocus());
        QTest::keyClick(knopf, Qt::Key_Space);
    }
    static QString beschreibung(QWidget* w) {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description);
    }
};

// Notes, in order, when a field takes the focus and when its text changes.
struct Feldverlauf : QObject {
    std::vector<std::string> verlauf;
    explicit Feldverlauf(QLineEdit* f) {
        f->installEventFilter(this);
        connect(f, &QLineEdit::textChanged, this, [this] { verlauf.push_back("Text"); });
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::FocusIn) verlauf.push_back("Fokus");
        return false;
    }
};

// After the hand-over the next player's ruler name has the focus: a screen reader reads the
// field with the new heading, and the button that passed on is out of a repeated key's way.
// The focus is told before the field is emptied; a screen reader that hears of the emptied
// field's caret first takes that for the focus and reads nothing.
TEST_F(Weitergabe, VorbereitungBeginntBeimNamenDesNaechsten) {
    fac& s = vorbereitung(3);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
    for (int p = 1; p <= 2; ++p) {
        m.spielerstaat(p) = static_cast<Byte>(p + 3);
        s.spielername->setText("Regent" + QString::number(p));
        s.spielerland->setText("Staat" + QString::number(p));
        s.VScroll2->setValue(p + 1);
        Feldverlauf feld(s.spielername);
        mitLeertaste(s.Command1);
        ASSERT_EQ(m.aktspieler, p + 1);
        EXPECT_EQ(QApplication::focusWidget(), s.spielername) << p;
        EXPECT_EQ(beschreibung(s.spielername),
                  QStringLiteral("Tessaron - Spielvorbereitung Spieler %1. Geben Sie hier Ihren "
                                 "Namen ein.")
                      .arg(p + 1));
        EXPECT_EQ(feld.verlauf, (std::vector<std::string>{"Fokus", "Text"})) << p;
    }
}

TEST_F(Weitergabe, KaufBeginntBeimErstenSichtbarenZaehler) {
    m.spieleranzahl = 2;
    for (int p = 1; p <= 2; ++p) {
        m.staatskasse(p) = 150;
        m.regentennamen(p) = "Regent" + QString::number(p);
        m.landnamen(p) = "Staat" + QString::number(p);
        m.spielerfarbe(p) = static_cast<Integer>(p + 1);
        m.regierungsform(p) = 1;
    }
    fae& e = b->zeigen<fae>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&e));
    mitLeertaste(e.Command1);
    ASSERT_EQ(m.aktspieler, 2);
    EXPECT_EQ(QApplication::focusWidget(), e.zaehler[0][0]);
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(QApplication::focusWidget())->text(QAccessible::Name),
        "Miliz");
    // The title line, which names the player now buying, is read with it.
    EXPECT_EQ(beschreibung(e.zaehler[0][0]), e.Label57->text());
    EXPECT_TRUE(e.Label57->text().startsWith("Regent2")) << e.Label57->text().toStdString();
}

} // namespace

namespace {

// The title screen has no text saying what to do; its description tells a screen reader's
// user, and the key it names does lead on.
TEST_F(Schirmzugang, TitelSagtWasZuTunIst) {
    Formular& titel = b->zeigen(Schirm::faa);
    QAccessibleInterface* z = QAccessible::queryAccessibleInterface(&titel);
    EXPECT_EQ(z->text(QAccessible::Name), "Tessaron - The Game");
    EXPECT_EQ(z->text(QAccessible::Description),
              QString::fromUtf8("Drücken Sie eine beliebige Taste, um das Spiel zu beginnen."));
    QTest::keyClick(&titel, Qt::Key_F5);
    EXPECT_TRUE(verschwunden(titel));
    EXPECT_TRUE(b->holen(Schirm::fab).isVisible());
}

// A button tells the key that presses it: Enter for a screen's default button, else Alt and
// its key letter. The player-count screen's button is its default, and Enter does lead on.
TEST(Knopfzugang, TasteDesKnopfes) {
    const struct {
        const char* text;
        bool standard;
        const char* taste;
    } faelle[] = {
        {"&Weiter", true, "Enter"},
        {"Weiter", true, "Enter"},
        {"&Weiter", false, "Alt+W"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.text << " " << f.standard);
        QPushButton knopf(QString::fromUtf8(f.text));
        knopf.setDefault(f.standard);
        QAccessibleInterface* z = QAccessible::queryAccessibleInterface(&knopf);
        EXPECT_EQ(z->state().defaultButton != 0, f.standard);
        EXPECT_EQ(z->text(QAccessible::Accelerator).toStdString(), f.taste);
    }
}

TEST_F(Schirmzugang, StandardknopfSagtDassEnterIhnDrueckt) {
    Formular& zahl = b->zeigen(Schirm::fab);
    auto* weiter = zahl.findChild<QPushButton*>("Command1");
    ASSERT_NE(weiter, nullptr);
    QAccessibleInterface* z = QAccessible::queryAccessibleInterface(weiter);
    EXPECT_TRUE(z->state().defaultButton);
    EXPECT_EQ(z->text(QAccessible::Accelerator), "Enter");
    QTest::keyClick(&zahl, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(verschwunden(zahl));
    EXPECT_TRUE(b->holen(Schirm::fac).isVisible());
}

} // namespace

namespace {

// What goes on to the platform's way to a screen reader.
std::vector<std::pair<QObject*, QAccessible::Event>>* weitergereicht = nullptr;
void weiterreichen(QAccessibleEvent* e) {
    if (weitergereicht) weitergereicht->emplace_back(e->object(), e->type());
}

} // namespace

struct Leserweg : Schirmzugang {
    std::vector<std::pair<QObject*, QAccessible::Event>> angekommen;
    QAccessible::UpdateHandler filter = nullptr; // the program's, in front of weiterreichen
    void SetUp() override {
        Schirmzugang::SetUp();
        weitergereicht = &angekommen;
        filter = QAccessible::installUpdateHandler(weiterreichen);
        ASSERT_NE(filter, nullptr);
        aenderungsfilterEinsetzen();
    }
    void TearDown() override {
        QAccessible::installUpdateHandler(nullptr);
        aenderungsfilterEinsetzen();
        weitergereicht = nullptr;
        Schirmzugang::TearDown();
    }
    // The toolkit hands its changes on only where a screen reader listens; here the test
    // hands them itself.
    bool reichtWeiter(QObject* o, QAccessible::Event art) {
        angekommen.clear();
        QAccessibleEvent e(o, art);
        filter(&e);
        return angekommen.size() == 1 && angekommen[0].first == o;
    }
};

// The purchase screen, made for its first player, tells a screen reader nothing of its
// hundred names and texts until its window is made; once made, shown or hidden again, every
// change goes on, as a reader may hold its old names. A focus goes on always.
TEST_F(Leserweg, NieGezeigterSchirmSchweigt) {
    fixtur::kaeufer(m, 2);
    fae& e = b->holen<fae>();
    QWidget* teile[] = {e.zaehler[0][0], e.zaehler[0][0]->hoch(), e.Label57};
    for (QWidget* w : teile)
        for (auto art : {QAccessible::NameChanged, QAccessible::DescriptionChanged,
                         QAccessible::ValueChanged, QAccessible::TextUpdated})
            EXPECT_FALSE(reichtWeiter(w, art)) << w->objectName().toStdString() << " " << art;
    EXPECT_TRUE(reichtWeiter(e.zaehler[0][0], QAccessible::Focus));
    b->zeigen<fae>();
    for (bool gezeigt : {true, false}) {
        e.setVisible(gezeigt);
        for (QWidget* w : teile)
            EXPECT_TRUE(reichtWeiter(w, QAccessible::NameChanged))
                << w->objectName().toStdString() << " " << gezeigt;
    }
}
