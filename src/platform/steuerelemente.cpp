#include "platform/steuerelemente.h"

#include "platform/aufdownwahl.h"
#include "state/texte.h"

#include <QLabel>
#include <QPushButton>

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
    l->setWordWrap(true);
    farben(l, a.hintergrund, a.farbe);
    if (a.rahmen) l->setFrameStyle(QFrame::Box | QFrame::Plain);
    return l;
}

QPushButton* knopf(QWidget* eltern, const QString& name, Twips ort, const QString& text,
                   const Aussehen& a) {
    auto* k = new QPushButton(text, eltern);
    platzieren(k, name, ort, a.schrift);
    if (a.hintergrund.isValid()) {
        // A coloured face with a light bevel, readable in both states.
        k->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %2;"
                                        " border: 2px outset %3; }"
                                        "QPushButton:pressed { border-style: inset; }"
                                        "QPushButton:disabled { color: %4; }")
                             .arg(a.hintergrund.name(), a.farbe.name(),
                                  a.hintergrund.lighter(160).name(),
                                  a.hintergrund.lighter(130).name()));
    }
    return k;
}

QPushButton* bildknopf(QWidget* eltern, const QString& name, Twips ort, const QString& bild) {
    auto* k = new QPushButton(eltern);
    k->setObjectName(name);
    k->setGeometry(ort.pixel());
    k->setFocusPolicy(Qt::NoFocus);
    k->setStyleSheet(QStringLiteral("QPushButton { border-image: url(%1); border: none; }"
                                    "QPushButton:pressed { padding-top: 2px; }")
                         .arg(bild));
    return k;
}

AufDownWahl* aufdown(QWidget* eltern, const QString& name, Twips ort, int oben, int unten,
                     int wert) {
    auto* w = new AufDownWahl(eltern, oben, unten, wert);
    w->setObjectName(name);
    w->setGeometry(ort.pixel());
    return w;
}

} // namespace tessaron
