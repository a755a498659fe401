// The science screen and the end of turn, driven as a player would.

#include "fixtures/spielumgebung.h"
#include "menus/faf.h"
#include "menus/fag.h"
#include "menus/fah.h"
#include "platform/fortschrittsbalken.h"
#include "state/texte.h"
#include "strategy/haupt.h"
#include "turn/forschung.h"
#include "turn/fzz.h"

#include <QAccessible>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>

using namespace tessaron;

namespace {

struct Wissenschaft : Spielumgebung {
    fah* w = nullptr;
    virtual void vorDemLaden() {}

    void SetUp() override {
        Spielumgebung::SetUp();
        tabellenaufbau(m);
        m.spieleranzahl = 2;
        for (int p = 1; p <= 2; ++p) {
            m.regentennamen(p) = "Regent" + QString::number(p);
            m.landnamen(p) = "Staat" + QString::number(p);
            m.spielerfarbe(p) = static_cast<Integer>(p * 4);
            m.spielerstaat(p) = static_cast<Byte>(10 * p);
            m.regierungsform(p) = 1;
        }
        vorDemLaden();
        b->zeigen<haupt>().hide(); // as the map's "Wissenschaft" button does
        w = &b->zeigen<fah>();
    }
    QListWidgetItem* zeile(QListWidget* l, const QString& anfang) {
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->text().startsWith(anfang + " ")) return l->item(i);
        return nullptr;
    }
    void doppelklick(const QString& name) {
        QListWidgetItem* z = zeile(w->List1, name);
        ASSERT_NE(z, nullptr) << name.toStdString();
        w->List1->scrollToItem(z);
        doppelklicken(w->List1, z);
    }
    void klick(const QString& name) {
        QListWidgetItem* z = zeile(w->List2, name);
        ASSERT_NE(z, nullptr) << name.toStdString();
        w->List2->scrollToItem(z);
        QTest::mouseClick(w->List2->viewport(), Qt::LeftButton, {},
                          w->List2->visualItemRect(z).center());
    }
    fzz& dialog() { return schirm<fzz>(); }
    // The dialog's button; its deferred deletion is carried out as the event loop would.
    void weiter() {
        QPointer<fzz> d = &dialog();
        QTest::mouseClick(d->Command1, Qt::LeftButton);
        wechselAbwarten(); // the dialog goes once the map stands again
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(d.isNull());
    }
    // Turns ended from the map, the science screen shown again afterwards.
    void zuegeBeenden(int n) {
        QTest::mouseClick(w->Command12, Qt::LeftButton);
        for (int zug = 0; zug < n; ++zug) {
            b->zeigen<fzz>();
            weiter();
        }
        b->zeigen<fah>();
    }
    QStringList texte(QListWidget* l) {
        QStringList t;
        for (int i = 0; i < l->count(); ++i) t << l->item(i)->text();
        return t;
    }
};

TEST_F(Wissenschaft, LadenZeigtDieDreiListen) {
    EXPECT_TRUE(w->isMaximized());
    EXPECT_FALSE(w->windowFlags() & (Qt::FramelessWindowHint | Qt::WindowCloseButtonHint |
                                     Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(w->windowTitle(),
              QString::fromUtf8("Tessaron - Strategischer Zug - Menü Wissenschaft"));
    EXPECT_EQ(m.laendernamen(10), "Staat1");
    EXPECT_TRUE(w->Label1->text().startsWith("Regent1"));
    EXPECT_EQ(texte(w->List0),
              QStringList({QString::fromUtf8("Schießpulver"), "Landwirt. Revolution", "Optik"}));
    ASSERT_EQ(w->List1->count(), 4);
    EXPECT_EQ(w->List1->item(1)->text(), "Kavallerie                800      0%");
    ASSERT_EQ(w->List2->count(), 49);
    EXPECT_EQ(w->List2->item(0)->text(), "Demokratie               1100");
    EXPECT_FALSE(w->Command3->isEnabled());
    EXPECT_TRUE(w->Command7->isEnabled());
    EXPECT_TRUE(QFontInfo(w->List1->font()).fixedPitch());
    EXPECT_EQ(w->List1->toolTip(),
              QString::fromUtf8("Doppelklick, um zu erfindendes Element auszuwählen"));
    for (const char* name : {"List0", "List3", "Label8(1)", "Shape1", "Command12", "Command8"})
        EXPECT_NE(w->findChild<QWidget*>(name), nullptr) << name;
}

TEST_F(Wissenschaft, DoppelklickWaehltUndErsetztDasZiel) {
    doppelklick("Kavallerie");
    EXPECT_EQ(m.akterfindung(1), 5);
    EXPECT_EQ(m.listenplatz, 1);
    EXPECT_EQ(w->Label6->text(), "Kavallerie");
    EXPECT_EQ(w->Label7->text(), "Status:  0%");
    EXPECT_EQ(w->Label10->text(), w->List1->item(1)->text());
    doppelklick("Medizin");
    EXPECT_EQ(m.akterfindung(1), 7);
    EXPECT_EQ(m.listenplatz, 3);
    EXPECT_EQ(w->Label6->text(), "Medizin");
    // Only the chosen row carries the target for a screen reader; the one before gives it up.
    for (int i = 0; i < w->List1->count(); ++i)
        EXPECT_EQ(w->List1->item(i)->data(Qt::AccessibleDescriptionRole).toString(),
                  i == 3 ? QStringLiteral("Im Moment wird erfunden: Medizin, Status:  0%") : "")
            << i;
}

TEST_F(Wissenschaft, KlickZeigtVoraussetzungen) {
    klick("Kernfusion");
    EXPECT_EQ(texte(w->List3), QStringList({"Roboter", "Quantenphysik", "Raumfahrt"}));
    EXPECT_EQ(texte(w->List4), QStringList({"Kernfusion"}));
    klick("Physik");
    EXPECT_EQ(texte(w->List3), QStringList({"Druckpresse", "Optik"}));
    EXPECT_EQ(texte(w->List4), QStringList({"Physik"}));
}

TEST_F(Wissenschaft, KnoepfeWechselnDenSchirm) {
    QTest::mouseClick(w->Command7, Qt::LeftButton); // "Optionen": nothing here
    EXPECT_TRUE(w->isVisible());
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_TRUE(sichtbar<faf>());
    EXPECT_TRUE(verschwunden(*w));
    b->zeigen<fah>();
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    EXPECT_TRUE(sichtbar<fag>());
    b->zeigen<fah>();
    QTest::mouseClick(w->Command12, Qt::LeftButton);
    EXPECT_TRUE(sichtbar<haupt>());
    EXPECT_TRUE(verschwunden(*w));
    EXPECT_EQ(w->List1->count(), 4); // shown again, not loaded again
}

TEST_F(Wissenschaft, ZugEndeVomWissenschaftsschirm) {
    doppelklick("Kavallerie");
    QTest::mouseClick(w->Command8, Qt::LeftButton);
    ASSERT_TRUE(sichtbar<fzz>());
    EXPECT_TRUE(verschwunden(*w));
    EXPECT_EQ(m.aktspieler, 3);
    EXPECT_EQ(dialog().windowModality(), Qt::NonModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(dialog().Label1->text(), QString::fromUtf8("Zug wird durchgeführt..."));
    EXPECT_EQ(dialog().Command1->text(), "Command1");
    EXPECT_EQ(w->List1->item(1)->text(), "Kavallerie                600      25%");
    EXPECT_EQ(w->Label7->text(), "Status:  25%");
    EXPECT_EQ(w->Shape1->width(), twips(633));
    EXPECT_EQ(w->Shape1->value(), 25);
    weiter();
    EXPECT_EQ(m.zugnummer, 1);
    EXPECT_EQ(m.aktspieler, 1);
    EXPECT_TRUE(sichtbar<haupt>());
    EXPECT_FALSE(b->vorhanden<fzz>());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Every player researches at the end of a turn, but the screen shows only the player it was
// loaded for: the second player's progress leaves the lists, the status and the bar alone. The
// own progress alone, the target unchanged, still renews what the researchable list says to a
// screen reader.
TEST_F(Wissenschaft, ZugEndeZeigtNurDenFortschrittDesEigenenSpielers) {
    m.akterfindung(2) = 4;
    const Long zweiterVorher = m.erfindungspunkte(4, Punktespalte::offen, 2);
    doppelklick("Kavallerie");
    QStringList erforschbar = texte(w->List1);
    erforschbar[1] = "Kavallerie                600      25%";
    const QStringList erfunden = texte(w->List0), gesperrt = texte(w->List2);
    QTest::mouseClick(w->Command8, Qt::LeftButton);
    ASSERT_TRUE(sichtbar<fzz>());
    ASSERT_LT(m.erfindungspunkte(4, Punktespalte::offen, 2), zweiterVorher);
    EXPECT_EQ(texte(w->List0), erfunden);
    EXPECT_EQ(texte(w->List1), erforschbar);
    EXPECT_EQ(texte(w->List2), gesperrt);
    EXPECT_EQ(w->Label6->text(), "Kavallerie");
    EXPECT_EQ(w->Label7->text(), "Status:  25%");
    EXPECT_EQ(w->Shape1->value(), 25);
    EXPECT_EQ(w->List1->accessibleDescription(),
              QString::fromUtf8("Im Moment wird erfunden: Kavallerie, Status:  25%. Doppelklick "
                                "oder Eingabetaste, um zu erfindendes Element auszuwählen"));
}

TEST_F(Wissenschaft, ZugEndeVonDerKarteBisZurErfindung) {
    doppelklick("Kavallerie");
    QTest::mouseClick(w->Command12, Qt::LeftButton);
    for (int zug = 1; zug <= 4; ++zug) {
        b->zeigen<fzz>(); // the map's "Zug beenden": the map stays
        EXPECT_TRUE(sichtbar<haupt>());
        b->zeigen<fzz>(); // again while open: no second research step
        EXPECT_EQ(m.erfindungspunkte(5, 2, 1), std::max(0, 800 - 200 * zug));
        weiter();
        EXPECT_EQ(m.zugnummer, zug);
    }
    EXPECT_EQ(w->List0->item(w->List0->count() - 1)->text(), "Kavallerie");
    // The next turn's number tells what was invented, and whose it is where several play.
    const QWidget* zugziel = schirm<haupt>().focusWidget();
    ASSERT_NE(zugziel, nullptr);
    EXPECT_TRUE(zugziel->accessibleDescription().startsWith(
        QStringLiteral("Zug 4. Erfunden: Regent1: Kavallerie")))
        << zugziel->accessibleDescription().toStdString();
    EXPECT_EQ(w->List1->count(), 3);
    EXPECT_EQ(w->Label6->text(), "");
    EXPECT_EQ(w->Label7->text(), "Status:");
    EXPECT_EQ(w->Shape1->width(), 0);
    EXPECT_EQ(w->Shape1->value(), 0);
    EXPECT_EQ(m.akterfindung(1), 0);
    EXPECT_EQ(w->List1->accessibleDescription(),
              QString::fromUtf8("Doppelklick oder Eingabetaste, um zu erfindendes Element "
                                "auszuwählen")); // no target left to tell
}

TEST_F(Wissenschaft, SchliessfeldBeendetDenZugWieDerKnopf) {
    QTest::mouseClick(w->Command8, Qt::LeftButton);
    QPointer<fzz> d = &dialog();
    EXPECT_TRUE(d->close());
    wechselAbwarten();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(d.isNull());
    EXPECT_EQ(m.zugnummer, 1);
    EXPECT_EQ(m.aktspieler, 1);
    EXPECT_TRUE(sichtbar<haupt>());
    b->zeigen<fzz>(); // loaded afresh: the next end of turn runs again
    EXPECT_EQ(m.aktspieler, 3);
    weiter();
    EXPECT_EQ(m.zugnummer, 2);
}

TEST_F(Wissenschaft, ZugEndeOhneZielAendertNurDenZaehler) {
    const QStringList vorher = texte(w->List1);
    QTest::mouseClick(w->Command8, Qt::LeftButton);
    weiter();
    EXPECT_EQ(texte(w->List1), vorher);
    EXPECT_EQ(w->Label7->text(), "Status: ");
    EXPECT_EQ(m.zugnummer, 1);
}

// Rows leave the lists at the end of a turn: the target's row is put back, an invented
// target moves on, its successors leave List2. Afterwards nothing is chosen in a list that
// lost a row, so Enter there chooses nothing the player did not pick.
struct Wahlfall {
    const char* ziel;
    int zuege;
    const char* gewaehlt; // row clicked in List2 beforehand, if any
    int zielDanach;       // akterfindung(1) after the turns
};

void PrintTo(const Wahlfall& f, std::ostream* os) {
    *os << f.ziel << " for " << f.zuege << " turns" << (f.gewaehlt ? ", clicked " : "")
        << (f.gewaehlt ? f.gewaehlt : "");
}

struct Zeilenwahl : Wissenschaft, ::testing::WithParamInterface<Wahlfall> {};

TEST_P(Zeilenwahl, NachEntferntenZeilenIstNichtsGewaehlt) {
    const Wahlfall& f = GetParam();
    doppelklick(f.ziel);
    if (f.gewaehlt) klick(f.gewaehlt);
    zuegeBeenden(f.zuege);
    ASSERT_EQ(m.akterfindung(1), f.zielDanach);
    const QString zuletzt = w->Label10->text();
    const QStringList voraussetzungen = texte(w->List3);
    std::vector<QListWidget*> listen{w->List1};
    if (f.gewaehlt) listen.push_back(w->List2);
    for (QListWidget* l : listen) {
        EXPECT_TRUE(l->selectedItems().isEmpty()) << l->objectName().toStdString();
        EXPECT_EQ(l->currentItem(), nullptr) << l->objectName().toStdString();
        QTest::keyClick(l, Qt::Key_Return);
    }
    EXPECT_EQ(m.akterfindung(1), f.zielDanach);
    EXPECT_EQ(w->Label10->text(), zuletzt);
    EXPECT_EQ(texte(w->List3), voraussetzungen);
}

INSTANTIATE_TEST_SUITE_P(
    Zugende, Zeilenwahl,
    ::testing::Values(Wahlfall{"Kavallerie", 1, nullptr, 5},    // its row taken out, put back
                      Wahlfall{"Kanonen", 5, "Hinterlader", 0}, // the clicked row leaves List2
                      Wahlfall{"Kanonen", 5, "Demokratie", 0}), // another row leaves List2
    [](const ::testing::TestParamInfo<Wahlfall>& i) {
        return std::string(i.param.ziel) + (i.param.gewaehlt ? i.param.gewaehlt : "");
    });

// The chosen row in Label10 is shown whole, in a size fitted to it, though the label was
// painted empty before.
TEST_F(Wissenschaft, GewaehlteZeileGanzSichtbar) {
    w->grab();
    for (const char* name : {"Kavallerie", "Medizin"}) {
        doppelklick(name);
        w->grab();
        EXPECT_LE(QFontMetrics(w->Label10->font()).horizontalAdvance(w->Label10->text()),
                  w->Label10->width())
            << name;
    }
}

// List2 ends before the button column: every cost shows to its last digit, and nothing
// stacked above the list covers its scroll bar.
TEST_F(Wissenschaft, WartelisteVorDenKnoepfen) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    w->grab();
    for (QPushButton* k : {w->Command12, w->Command1, w->Command8})
        EXPECT_LT(w->List2->geometry().right(), k->x()) << k->objectName().toStdString();
    QScrollBar* leiste = w->List2->verticalScrollBar();
    ASSERT_TRUE(leiste->isVisible());
    const QRect leisteImSchirm(leiste->mapTo(w, QPoint()), leiste->size());
    const QObjectList& stapel = w->children(); // bottom to top
    for (qsizetype i = stapel.indexOf(w->List2) + 1; i < stapel.size(); ++i) {
        auto* d = qobject_cast<QWidget*>(stapel[i]);
        if (!d || !d->isVisible()) continue;
        EXPECT_FALSE(d->geometry().intersects(leisteImSchirm)) << d->objectName().toStdString();
    }
    const int rand =
        2 * (w->List2->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w->List2) + 1);
    const QFontMetrics fm(w->List2->font());
    for (int i = 0; i < w->List2->count(); ++i)
        EXPECT_LE(fm.horizontalAdvance(w->List2->item(i)->text()) + rand,
                  w->List2->viewport()->width())
            << w->List2->item(i)->text().toStdString();
    EXPECT_TRUE(QFontInfo(w->List2->font()).fixedPitch());
}

// A target chosen by keys: the bar and the status line show the same progress, a screen
// reader reads the bar as a progress bar of the same whole percent, and the researchable
// list, which keeps the focus, carries the target's name and status.
struct Fortschrittsfall {
    int t;
    Long rest; // points still needed when the screen loads
    const char* status;
    int balken; // twips
    int prozent;
};

void PrintTo(const Fortschrittsfall& f, std::ostream* os) {
    *os << f.t << " " << f.rest;
}

struct Fortschritt : Wissenschaft, ::testing::WithParamInterface<Fortschrittsfall> {
    void vorDemLaden() override { m.erfindungspunkte(GetParam().t, 2, 1) = GetParam().rest; }
};

TEST_P(Fortschritt, BalkenStatusUndVorleserSagenDasselbe) {
    const Fortschrittsfall& f = GetParam();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    w->List1->setFocus(Qt::TabFocusReason);
    w->List1->setCurrentRow(f.t - 4);
    // A screen reader reads a list's description only as Tab reaches it: the choice is told as
    // the focus coming to the chosen row anew, which carries the target.
    const auto listenId = [&] {
        return QAccessible::uniqueId(QAccessible::queryAccessibleInterface(w->List1));
    };
    const QAccessible::Id vorher = listenId();
    QStringList gehoert;
    b->zugangszeuge = [&gehoert](QAccessibleEvent& e) {
        if (e.type() != QAccessible::Focus || e.child() < 0) return;
        QAccessibleInterface* zeile = e.accessibleInterface();
        gehoert << zeile->text(QAccessible::Name) + " | " + zeile->text(QAccessible::Description);
    };
    QTest::keyClick(w->List1, Qt::Key_Return);
    b->zugangszeuge = nullptr;
    ASSERT_EQ(m.akterfindung(1), f.t);
    EXPECT_NE(listenId(), vorher) << "met as new, or the reader would take the focus for old";
    EXPECT_EQ(gehoert, QStringList{w->List1->currentItem()->text() +
                                   QString::fromUtf8(" | Im Moment wird erfunden: ") +
                                   m.erfindungsnamen(f.t) + ", " + f.status});
    EXPECT_EQ(w->Label7->text(), f.status);
    EXPECT_EQ(w->Shape1->width(), twips(f.balken));
    QAccessibleInterface* balken = QAccessible::queryAccessibleInterface(w->Shape1);
    EXPECT_EQ(balken->role(), QAccessible::ProgressBar);
    ASSERT_NE(balken->valueInterface(), nullptr);
    EXPECT_EQ(balken->valueInterface()->currentValue().toInt(), f.prozent);
    EXPECT_EQ(balken->valueInterface()->minimumValue().toInt(), 0);
    EXPECT_EQ(balken->valueInterface()->maximumValue().toInt(), 100);
    EXPECT_EQ(QApplication::focusWidget(), w->List1);
    EXPECT_EQ(w->List1->currentRow(), f.t - 4);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(w->List1)->text(QAccessible::Description),
              QString::fromUtf8("Im Moment wird erfunden: ") + m.erfindungsnamen(f.t) + ", " +
                  f.status +
                  QString::fromUtf8(". Doppelklick oder Eingabetaste, um zu erfindendes "
                                    "Element auszuwählen"));
    EXPECT_EQ(w->List1->toolTip(),
              QString::fromUtf8("Doppelklick, um zu erfindendes Element auszuwählen"));
}

INSTANTIATE_TEST_SUITE_P(Wahl, Fortschritt,
                         ::testing::Values(Fortschrittsfall{4, 600, "Status:  40%", 1014, 40},
                                           Fortschrittsfall{4, 1000, "Status:  0%", 0, 0},
                                           Fortschrittsfall{5, 600, "Status:  25%", 633, 25},
                                           Fortschrittsfall{6, 100, "Status:  93%", 2366, 93},
                                           Fortschrittsfall{7, 1, "Status:  99%", 2532, 99}),
                         [](const ::testing::TestParamInfo<Fortschrittsfall>& i) {
                             return std::to_string(i.param.t) + "_" + std::to_string(i.param.rest);
                         });

// Each list says the row the keyboard stands on as it takes the focus, and a list of one row
// stands on it. The toolkit tells the list's own focus as `setFocus` returns, and a screen
// reader reads the focus told last: so the row is told only after that, never inside.
TEST_F(Wissenschaft, ListeSagtIhreZeileBeimFokus) {
    // What a screen reader is told of the focus: the row in the list.
    std::vector<QString> gehoert;
    b->zugangszeuge = [&gehoert](QAccessibleEvent& e) {
        if (e.type() == QAccessible::Focus && e.child() >= 0)
            gehoert.push_back(e.accessibleInterface()->text(QAccessible::Name));
    };
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    klick("Kernfusion");
    w->List1->setCurrentRow(1);
    const struct {
        QListWidget* liste;
        QString zeile;
    } faelle[] = {
        {w->List1, w->List1->item(1)->text()}, // its current row
        {w->List4, "Kernfusion"},              // one row
        {w->List2, wartezeile(m, 38, 1)},      // clicked before
    };
    for (const auto& f : faelle) {
        w->Command1->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        gehoert.clear();
        f.liste->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(gehoert.empty()) << f.liste->objectName().toStdString();
        QCoreApplication::processEvents();
        ASSERT_EQ(gehoert.size(), 1u) << f.liste->objectName().toStdString();
        EXPECT_EQ(gehoert.back(), f.zeile) << f.liste->objectName().toStdString();
    }
    EXPECT_EQ(w->List4->currentRow(), 0);
    b->zugangszeuge = nullptr;
}

} // namespace
