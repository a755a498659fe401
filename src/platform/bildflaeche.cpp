/*
 * Shows a QImage with an optional sunken border and offers caller hooks for presses, moves and
 * painting over it. It can also drag an outline of itself across the window. Painting maps the
 * update rectangle into picture coordinates by removing the border width. With a feinMalen hook
 * and a screen pixel ratio above the image's, the hook paints instead of the bitmap being scaled.
 * The current accessible place is a Flaechenstelle child, replaced on each change and announced
 * only with focus. A shared Ziehumriss on the top-level window follows a drag: it appears on
 * press, moves on move, and hides on release, on hide, or on a move without the left button.
 */
#include "platform/bildflaeche.h"

#include "platform/vorlesen.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <qdrawutil.h>

namespace tessaron {

// The outline of a dragged picture, drawn over the whole window: a black line with white
// dashes on it reads on light and dark ground alike.
class Ziehumriss : public QWidget {
  public:
    explicit Ziehumriss(QWidget* fenster) : QWidget(fenster) {
        setObjectName("Ziehumriss");
        // It lets mouse events through to the widgets below and paints no background, so only the
        // outline covers them.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setGeometry(fenster->rect());
    }
    QRect umriss;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRect r = umriss.adjusted(1, 1, -2, -2);
        // The wide black line goes first and the white dashes over it, along the same rectangle.
        p.setPen(QPen(Qt::black, 3));
        p.drawRect(r);
        p.setPen(QPen(Qt::white, 1, Qt::DashLine));
        p.drawRect(r);
    }
};

Flaechenstelle::Flaechenstelle(Bildflaeche* flaeche, QRect o, QString t)
    : QObject(flaeche), ort(o), text(std::move(t)) {
    setObjectName(QStringLiteral("Stelle"));
}

Bildflaeche::Bildflaeche(QWidget* eltern, QImage bild, const QString& zeigt)
    : QWidget(eltern), leinwand(std::move(bild)) {
    setAccessibleName(zeigt);
    setFixedSize(groesse());
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Bildflaeche::setBild(QImage neu) {
    leinwand = std::move(neu);
    // The border is kept: the fixed size is the picture plus twice the border on each axis.
    setFixedSize(groesse() + QSize(2 * randbreite, 2 * randbreite));
    update();
}

void Bildflaeche::setRand(int breite) {
    randbreite = breite;
    // Margins let children and layouts keep off the border.
    setContentsMargins(breite, breite, breite, breite); // what children may draw on
    setFixedSize(groesse() + QSize(2 * breite, 2 * breite));
    update();
}

Flaechenstelle* Bildflaeche::stelle() const {
    return aktuelleStelle;
}

void Bildflaeche::stelleSetzen(QRect ort, const QString& text, bool erneut) {
    // Without erneut, an unchanged place is kept and nothing is announced again. erneut forces a
    // fresh object and a new announcement.
    if (!erneut && aktuelleStelle && aktuelleStelle->ort == ort && aktuelleStelle->text == text)
        return;
    delete aktuelleStelle;
    aktuelleStelle = new Flaechenstelle(this, ort, text);
    // A place set without focus is stored but not announced.
    if (!hasFocus()) return;
    QAccessibleEvent e(aktuelleStelle, QAccessible::Focus);
    zugangMelden(e);
}

QRect Bildflaeche::umriss() const {
    // Empty unless a drag is under way.
    return ziehstart && ziehbild ? ziehbild->umriss : QRect();
}

void Bildflaeche::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    // Example: with border 2, update rect (0,0,10,10) clips to (2,2,8,8) and gives source
    // (0,0,8,8). At image ratio 2 that source becomes (0,0,16,16) in image pixels.
    const QRect ziel = e->rect() & QRect(QPoint(randbreite, randbreite), groesse());
    const QRect quelle = ziel.translated(-randbreite, -randbreite);
    const qreal d = leinwand.devicePixelRatio();
    // feinMalen runs only where the screen has more device pixels than the image. It is translated
    // so it paints in picture coordinates.
    if (feinMalen && devicePixelRatioF() > d) {
        p.save();
        p.setClipRect(ziel);
        p.translate(randbreite, randbreite);
        feinMalen(p, quelle);
        p.restore();
    } else {
        p.drawImage(QRectF(ziel), leinwand,
                    QRectF(QPointF(quelle.topLeft()) * d, QSizeF(quelle.size()) * d));
    }
    // The overlay comes after the picture, clipped to the picture area, in picture coordinates.
    if (darueberMalen) {
        p.save();
        p.setClipRect(ziel);
        p.translate(randbreite, randbreite);
        darueberMalen(p);
        p.restore();
    }
    if (randbreite > 0) {
        // The border is drawn last, over the edge pixels, as a sunken panel.
        qDrawShadePanel(&p, rect(), palette(), true, randbreite);
    }
}

QPoint Bildflaeche::pixelUnter(QPointF ort) {
    // Floor rather than truncation: -0.5 maps to -1, so a point just left of the picture never
    // counts as column 0.
    return {int(std::floor(ort.x())), int(std::floor(ort.y()))};
}

void Bildflaeche::mousePressEvent(QMouseEvent* e) {
    // With automatic dragging, a press starts a drag and never reaches mausGedrueckt.
    if (automatischesZiehen) {
        ziehstart = e->globalPosition().toPoint();
        // Created once on the top-level window, then reused for every later drag.
        if (!ziehbild) ziehbild = new Ziehumriss(window());
        ziehbild->umriss = QRect(mapTo(window(), QPoint()), size());
        ziehbild->raise();
        ziehbild->show();
        ziehbild->update();
        return;
    }
    const QPoint p = imBild(e->position());
    if (mausGedrueckt && QRect(QPoint(), groesse()).contains(p))
        mausGedrueckt(e->button(), p); // not the border
}

void Bildflaeche::mouseMoveEvent(QMouseEvent* e) {
    // A drag whose release went elsewhere (the screen switched meanwhile) is over.
    if (ziehstart && !(e->buttons() & Qt::LeftButton)) ziehenBeenden();
    if (ziehstart) {
        // The offset is taken in global coordinates, so the outline follows the mouse even outside
        // the widget.
        const QPoint versatz = e->globalPosition().toPoint() - *ziehstart;
        ziehbild->umriss = QRect(mapTo(window(), QPoint()) + versatz, size());
        ziehbild->update();
        return;
    }
    // During a drag, moves go to the outline and are not forwarded.
    if (mausBewegt) mausBewegt(e->buttons(), imBild(e->position()));
}

// Nothing accepts the drop: the picture stays where it was.
void Bildflaeche::mouseReleaseEvent(QMouseEvent*) {
    ziehenBeenden();
}

void Bildflaeche::hideEvent(QHideEvent* e) {
    // Hiding ends a drag, so the outline does not stay on the window.
    ziehenBeenden();
    QWidget::hideEvent(e);
}

void Bildflaeche::ziehenBeenden() {
    // The outline is only hidden, so the next press reuses it.
    ziehstart.reset();
    if (ziehbild) ziehbild->hide();
}

} // namespace tessaron
