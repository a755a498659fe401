#include "turn/zugknoepfe.h"

#include "platform/knopf.h"
#include "platform/steuerelemente.h"
#include "state/module1.h"
#include "state/texte.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QPushButton>
#include <algorithm>
#include <vector>

namespace tessaron {

namespace {

using B = Befehlsknoepfe;

constexpr Befehl tabelle[] = {
    {nullptr, "Karte", QT_TRANSLATE_NOOP("tessaron::Zugschirm", "Karte"),
     QT_TRANSLATE_NOOP("tessaron::Zugschirm", "Alt+K"), Wirkung::zeigen, Schirm::haupt},
    {&B::Command1, "Command1", QT_TRANSLATE_NOOP("tessaron::Zugschirm", "Diplomatie"),
     QT_TRANSLATE_NOOP("tessaron::Zugschirm", "Alt+D"), Wirkung::zeigen, Schirm::faf},
    {&B::Command2, "Command2", QT_TRANSLATE_NOOP("tessaron::Zugschirm", "Handel"),
     QT_TRANSLATE_NOOP("tessaron::Zugschirm", "Alt+H"), Wirkung::zeigen, Schirm::fag},
    {&B::Command3, "Command3", QT_TRANSLATE_NOOP("tessaron::Zugschirm", "Wissenschaft"),
     QT_TRANSLATE_NOOP("tessaron::Zugschirm", "Alt+W"), Wirkung::zeigen, Schirm::fah},
    {&B::Command4, "Command4", QT_TRANSLATE_NOOP("tessaron::Zugschirm", "Staat"),
     QT_TRANSLATE_NOOP("tessaron::Zugschirm", "Alt+S"), Wirkung::keine, Schirm::haupt},
    {&B::Command5, "Command5", QT_TRANSLATE_NOOP("tessaron::Zugschirm", "Militär"),
     QT_TRANSLATE_NOOP("tessaron::Zugschirm", "Alt+M"), Wirkung::keine, Schirm::haupt},
    {&B::Command6, "Command6", QT_TRANSLATE_NOOP("tessaron::Zugschirm", "Neuigkeiten"),
     QT_TRANSLATE_NOOP("tessaron::Zugschirm", "Alt+N"), Wirkung::keine, Schirm::haupt},
    {&B::Command7, "Command7", QT_TRANSLATE_NOOP("tessaron::Zugschirm", "Optionen"),
     QT_TRANSLATE_NOOP("tessaron::Zugschirm", "Alt+O"), Wirkung::keine, Schirm::haupt},
    {&B::Command8, "Command8", QT_TRANSLATE_NOOP("tessaron::Zugschirm", "Zug beenden"),
     QT_TRANSLATE_NOOP("tessaron::Zugschirm", "Alt+Z"), Wirkung::zugBeenden, Schirm::fzz},
};

// The trade screen's row: left edges in twips, "Diplomatie" to "Zug beenden", and its top.
constexpr int zeilenlinks[] = {0, 1480, 2963, 4448, 5933, 7418, 8903, 10390};
constexpr int zeilenoben = 8040;

// The command's key in the game's language: Alt and a letter, or none where the translation
// gives none.
QKeySequence tastenfolge(const Befehl& b) {
    const QKeySequence folge = QKeySequence::fromString(
        QCoreApplication::translate("tessaron::Zugschirm", b.taste), QKeySequence::PortableText);
    const QKeyCombination k = folge.isEmpty() ? QKeyCombination() : folge[0];
    const bool buchstabe = k.key() >= Qt::Key_A && k.key() <= Qt::Key_Z;
    return folge.count() == 1 && k.keyboardModifiers() == Qt::AltModifier && buchstabe
               ? folge
               : QKeySequence();
}

// The caption with "&" before its key letter, which the button then shows underlined.
QString markiert(const QString& text, const QKeySequence& taste) {
    if (taste.isEmpty()) return text;
    QString t = text;
    const QChar buchstabe(static_cast<char16_t>(taste[0].key()));
    const qsizetype i = t.indexOf(buchstabe, 0, Qt::CaseInsensitive);
    t.insert(i < 0 ? 0 : i, QLatin1Char('&'));
    return t;
}

} // namespace

std::span<const Befehl> befehle() {
    return tabelle;
}

void ohneWirkung(QPushButton* k) {
    k->setAccessibleDescription(QCoreApplication::translate("tessaron::Zugschirm", "Ohne Wirkung"));
}

// A marked caption makes its own key; an unmarked one gets the same key all the same, so the
// column's captions stay as designed. A screen reader reads the key from the button.
void Zugschirm::einrichten(QPushButton* k, const Befehl& b, Schirm eigen, bool mitMarke) {
    const Wirkung w = wirkung(b);
    if (w == Wirkung::beenden) {
        // No key: a slip of the hand must not end a game.
        k->setShortcut({});
        k->setAccessibleDescription(
            tr("Beendet das Spiel sofort, ohne Rückfrage; nichts wird gespeichert"));
    } else if (!mitMarke) {
        k->setShortcut(tastenfolge(b));
    }
    if (w == Wirkung::keine) ohneWirkung(k);
    if (w == Wirkung::zeigen && b.ziel == eigen) k->setEnabled(false);
    connect(k, &QPushButton::clicked, this, [this, &b] { befehl(b); });
}

QPushButton* Zugschirm::befehlsspalte(Schirm eigen, const char* kartenname, const QColor& schrift) {
    const Aussehen art{{"Times New Roman", 15.75}, schrift, QColor(128, 0, 0)};
    std::vector<QPushButton*> spalte;
    int y = 720;
    for (const Befehl& b : tabelle) {
        const QString name = QString::fromUtf8(b.knopf ? b.name : kartenname);
        QPushButton* k = knopf(this, name, {10680, y, 1125, 540}, tr(b.text), art);
        if (b.knopf) this->*b.knopf = k;
        einrichten(k, b, eigen, false);
        spalte.push_back(k);
        y += 600;
    }
    Knopf::gleicheSchrift(spalte);
    return spalte.front();
}

void Zugschirm::befehlszeile(Schirm eigen, const QWidget* darueber) {
    std::vector<QPushButton*> zeile;
    const int* links = zeilenlinks;
    for (const Befehl& b : tabelle) {
        if (!b.knopf) continue;
        QPushButton* k = knopf(this, b.name, {*links++, zeilenoben, 1480, 615},
                               markiert(tr(b.text), tastenfolge(b)), {{"MS Sans Serif", 8.25}});
        this->*b.knopf = k;
        einrichten(k, b, eigen, true);
        zeile.push_back(k);
    }
    Knopf::gleicheSchrift(zeile);
    zeilendecke = darueber;
    zeileSetzen();
}

void Zugschirm::zeileSetzen() {
    const int oben = twips(zeilenoben);
    const int hoechstens = zeilendecke->geometry().bottom() + 1;
    for (const Befehl& b : tabelle) {
        if (!b.knopf) continue;
        QPushButton* k = this->*b.knopf;
        k->move(k->x(), std::clamp(height() - k->height(), std::min(hoechstens, oben), oben));
    }
}

void Zugschirm::resizeEvent(QResizeEvent* e) {
    Formular::resizeEvent(e);
    if (zeilendecke) zeileSetzen();
}

// Shown anew, not only raised: a tiling compositor grants a program neither raise nor
// activation of a window already on the desktop, but puts a newly shown one on top.
bool Zugschirm::dialogVorholen() {
    if (!bildschirme.vorhanden(Schirm::fzz)) return false;
    Formular& dialog = bildschirme.holen(Schirm::fzz);
    if (dialog.isVisible()) dialog.hide();
    dialog.anzeigen();
    return true;
}

void Zugschirm::befehl(const Befehl& b) {
    switch (wirkung(b)) {
    case Wirkung::keine:
        return;
    case Wirkung::beenden:
        bildschirme.beenden();
        return;
    case Wirkung::zugdialog:
        // Loads the dialog once; while it is open this only brings it back to the front.
        if (!dialogVorholen()) bildschirme.zeigen(Schirm::fzz);
        return;
    case Wirkung::zeigen:
        // The buttons that would serve player spieleranzahl + 1 bring the dialog back instead.
        if (dialogVorholen()) return;
        bildschirme.wechseln(*this, b.ziel);
        return;
    case Wirkung::zugBeenden:
        m.aktspieler = static_cast<Integer>(m.aktspieler + 1);
        bildschirme.wechseln(*this, Schirm::fzz);
        return;
    }
}

void Zugschirm::schliessen() {
    befehl(tabelle[0]);
}

} // namespace tessaron
