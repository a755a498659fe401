#include "platform/steuerelemente.h"

#include "platform/aufdownwahl.h"
#include "platform/bildknopf.h"
#include "platform/knopf.h"
#include "platform/vorlesen.h"
#include "state/texte.h"

#include <QAccessible>
#include <QEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <algorithm>

namespace tessaron {

QRect Twips::pixel() const {
    return QRect(twips(x), twips(y), twips(b), twips(h));
}

void farben(QWidget* w, const QColor& hintergrund, const QColor& schrift) {
    QPalette p = w->palette();
    if (hintergrund.isValid()) {
        p.setColor(QPalette::Window, hintergrund);
        p.setColor(QPalette::Button, hintergrund);
        p.setColor(QPalette::Base, hintergrund);
    }
    p.setColor(QPalette::WindowText, schrift);
    p.setColor(QPalette::ButtonText, schrift);
    p.setColor(QPalette::Text, schrift);
    w->setPalette(p);
    w->setAutoFillBackground(hintergrund.isValid());
}

namespace {
// A one-line box gets the design's font, shrunk until its caption fits, so no text is cut off
// where the substitute font runs a little wider than the original.
void einpassen(QLabel* l, QFont f) {
    if (QFontMetrics(f).lineSpacing() * 2 <= l->height()) return;
    l->setWordWrap(false);
    const int platz = l->width() - 2;
    while (f.pixelSize() > 8 && QFontMetrics(f).horizontalAdvance(l->text()) > platz)
        f.setPixelSize(f.pixelSize() - 1);
    l->setFont(f);
}

// Fitting needs the font's metrics, and the first metrics of a run load the whole font
// database. A label therefore fits itself just before it is painted, to the text it then
// shows: no window waits for the fonts before it appears. A new text is fitted afresh from
// the design's font, so a short caption after a long one is not left small.
class EinpassenVorDemMalen : public QObject {
  public:
    explicit EinpassenVorDemMalen(QLabel* l) : QObject(l), entwurf(l->font()) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* l = static_cast<QLabel*>(o);
        if (e->type() == QEvent::Paint && (!gepasst || l->text() != text)) {
            gepasst = true;
            text = l->text();
            einpassen(l, entwurf);
        }
        return false;
    }

    const QFont entwurf;

  private:
    QString text; // the caption the font was last fitted to
    bool gepasst = false;
};

// The old list box from the keyboard: a new row chosen with the arrow keys is a click on it,
// Enter on the chosen row a double-click. Once a row is removed no row is chosen, as there:
// the choice does not slide onto a neighbour that Enter would then take.
class Liste : public QListWidget {
  public:
    explicit Liste(QWidget* eltern) : QListWidget(eltern) {
        connect(model(), &QAbstractItemModel::rowsRemoved, this,
                [this] { selectionModel()->clear(); });
    }

  protected:
    // A screen reader hears the row the keyboard stands on as the list takes the focus, not
    // only the list's name; a list of one row stands on that row. The toolkit tells the list's
    // own focus after this handler, and a reader reads the focus told last, so the row is told
    // once the event loop comes back.
    void focusInEvent(QFocusEvent* e) override {
        QListWidget::focusInEvent(e);
        if (!currentItem() && count() == 1) setCurrentRow(0, QItemSelectionModel::NoUpdate);
        QTimer::singleShot(0, this, &Liste::zeileMelden);
    }
    void zeileMelden() {
        if (!hasFocus() || currentRow() < 0) return;
        QAccessibleInterface* liste = QAccessible::queryAccessibleInterface(this);
        QAccessibleTableInterface* tabelle = liste ? liste->tableInterface() : nullptr;
        QAccessibleInterface* zeile = tabelle ? tabelle->cellAt(currentRow(), 0) : nullptr;
        if (!zeile) return;
        QAccessibleEvent fokus(this, QAccessible::Focus);
        fokus.setChild(liste->indexOfChild(zeile));
        zugangMelden(fokus);
    }
    void keyPressEvent(QKeyEvent* e) override {
        QListWidgetItem* vorher = currentItem();
        const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
        if (enter && vorher) {
            emit itemDoubleClicked(vorher);
            return;
        }
        QListWidget::keyPressEvent(e);
        if (currentItem() && currentItem() != vorher) emit itemClicked(currentItem());
    }
};

void platzieren(QWidget* w, const QString& name, Twips ort, const Schrift& s) {
    w->setObjectName(name);
    w->setGeometry(ort.pixel());
    w->setFont(schrift(s));
}
} // namespace

QLabel* label(QWidget* eltern, const QString& name, Twips ort, const QString& text,
              const Aussehen& a) {
    auto* l = new QLabel(text, eltern);
    platzieren(l, name, ort, a.schrift);
    l->setAlignment(a.ausrichtung);
    // A caption is shown as given: a name a player typed is never read as markup.
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->installEventFilter(new EinpassenVorDemMalen(l));
    farben(l, a.hintergrund, a.farbe);
    if (a.rahmen) l->setFrameStyle(QFrame::Box | QFrame::Plain);
    return l;
}

int entwurfspixel(const QLabel* l) {
    const auto* einpassung =
        l->findChild<EinpassenVorDemMalen*>(QString(), Qt::FindDirectChildrenOnly);
    return (einpassung ? einpassung->entwurf : l->font()).pixelSize();
}

QPushButton* knopf(QWidget* eltern, const QString& name, Twips ort, const QString& text,
                   const Aussehen& a) {
    auto* k = new Knopf(text, eltern);
    platzieren(k, name, ort, a.schrift);
    k->setAutoDefault(true); // Enter presses the button that has the focus
    // A face in the design's colour with a light bevel; the text colour comes from the palette.
    const QColor flaeche = a.hintergrund.isValid() ? a.hintergrund : QColor(212, 208, 200);
    k->setStyleSheet(QStringLiteral("QPushButton { background-color: %1;"
                                    " border: 2px outset %2; }"
                                    "QPushButton:pressed { border-style: inset; }")
                         .arg(flaeche.name(), flaeche.lighter(150).name()));
    QPalette p = k->palette();
    p.setColor(QPalette::Active, QPalette::ButtonText, a.farbe);
    p.setColor(QPalette::Inactive, QPalette::ButtonText, a.farbe);
    // Disabled: the caption fades towards the face, so it reads as out of reach.
    const QColor grau(150, 150, 150);
    p.setColor(QPalette::Disabled, QPalette::ButtonText,
               QColor((flaeche.red() + grau.red()) / 2, (flaeche.green() + grau.green()) / 2,
                      (flaeche.blue() + grau.blue()) / 2));
    k->setPalette(p);
    return k;
}

QPushButton* bildknopf(QWidget* eltern, const QString& name, Twips ort, const QString& bild,
                       const QString& zeigt) {
    auto* k = new Bildknopf(eltern, bild);
    k->setObjectName(name);
    k->setAccessibleName(zeigt);
    k->setGeometry(ort.pixel());
    k->setFocusPolicy(Qt::NoFocus);
    return k;
}

QLineEdit* textfeld(QWidget* eltern, const QString& name, Twips ort, const QString& text,
                    const Aussehen& a, QLabel* beschriftung) {
    auto* f = new QLineEdit(text, eltern);
    platzieren(f, name, ort, a.schrift);
    f->setFrame(a.rahmen);
    farben(f, a.hintergrund, a.farbe);
    beschriftung->setBuddy(f);
    f->setAccessibleName(beschriftung->text());
    return f;
}

QListWidget* liste(QWidget* eltern, const QString& name, Twips ort, const Aussehen& a,
                   const QString& beschriftung) {
    auto* l = new Liste(eltern);
    platzieren(l, name, ort, a.schrift);
    l->setAccessibleName(beschriftung);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setUniformItemSizes(true);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    farben(l, a.hintergrund, a.farbe);
    return l;
}

void zeilenEinpassen(QListWidget* l) {
    QStyle* stil = l->style();
    // The row's text keeps a small margin at either side inside the list's frame.
    const int rand = 2 * (stil->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, l) + 1);
    const int platz =
        l->width() - 2 * l->frameWidth() - rand -
        stil->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, l->verticalScrollBar());
    QFont f = l->font();
    const auto breiteste = [l](const QFont& s) {
        const QFontMetrics fm(s);
        int b = 0;
        for (int i = 0; i < l->count(); ++i)
            b = std::max(b, fm.horizontalAdvance(l->item(i)->text()));
        return b;
    };
    while (f.pixelSize() > 8 && breiteste(f) > platz) f.setPixelSize(f.pixelSize() - 1);
    l->setFont(f);
}

AufDownWahl* aufdown(QWidget* eltern, const QString& name, Twips ort, int oben, int unten, int wert,
                     const QString& beschriftung) {
    auto* w = new AufDownWahl(eltern, oben, unten, wert);
    w->setObjectName(name);
    w->setAccessibleName(beschriftung);
    w->setGeometry(ort.pixel());
    return w;
}

void wahlBeschriften(AufDownWahl* w, QLabel* beschriftung, QLabel* anzeige) {
    beschriftung->setBuddy(w);
    w->setAnzeige(anzeige);
}

} // namespace tessaron
