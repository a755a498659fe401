#include "platform/titel.h"

#include "platform/steuerelemente.h"
#include "state/titelzeile.h"

#include <QApplication>
#include <QLabel>
#include <QProxyStyle>

namespace tessaron {

namespace {

// The label's text stays the line as written, for screen readers and whoever reads it back;
// only its painting puts the names in isolates. The label takes its direction from its text's
// first letter, a name's, so the painting also sets the line left to right.
class Titelstil : public QProxyStyle {
  public:
    explicit Titelstil(QLabel* l) : QProxyStyle(QApplication::style()->name()), label(l) {
        setParent(l);
    }
    void drawItemText(QPainter* maler, const QRect& rechteck, int flags, const QPalette& farben,
                      bool aktiv, const QString& text, QPalette::ColorRole rolle) const override {
        if (text != zeile.text) {
            QProxyStyle::drawItemText(maler, rechteck, flags, farben, aktiv, text, rolle);
            return;
        }
        const Qt::Alignment waagrecht = label->alignment() & Qt::AlignHorizontal_Mask;
        flags &= ~(Qt::AlignHorizontal_Mask | Qt::TextForceRightToLeft);
        flags |=
            int(QStyle::visualAlignment(Qt::LeftToRight, waagrecht)) | Qt::TextForceLeftToRight;
        QProxyStyle::drawItemText(maler, rechteck, flags, farben, aktiv, zeile.gezeigt, rolle);
    }
    Titelzeile zeile;

  private:
    QLabel* label;
};

} // namespace

void titelzeile(QLabel* label, const Module1& m, int p) {
    const Titelzeile t = titelzeilendaten(m, p);
    farben(label, t.hintergrund, t.schrift);
    auto* stil = dynamic_cast<Titelstil*>(label->style());
    if (!stil) {
        stil = new Titelstil(label);
        label->setStyle(stil);
    }
    stil->zeile = t;
    label->setText(t.text);
    label->update(); // names split another way may give the same text
}

} // namespace tessaron
