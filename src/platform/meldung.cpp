#include "platform/meldung.h"

#include "platform/eingabewache.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace tessaron {

namespace {

// A box centred over its screen that holds the screen's input while it is open. It is no
// modal window to Qt: Qt would hand a click or the focus meant for the blocked screen on to
// the box, as a request the desktop may refuse, and the box could not hear of the click.
class Warnbox : public QMessageBox {
  public:
    Warnbox(QWidget* eltern, const QString& titel, const QString& text)
        : QMessageBox(QMessageBox::Warning, titel, text, QMessageBox::Ok), eigner(eltern) {
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowFlag(Qt::WindowStaysOnTopHint);
        // A message box starts modal for the whole game; with a screen, it holds that one.
        if (!eltern) return;
        setWindowModality(Qt::NonModal);
        connect(eltern, &QObject::destroyed, this, &QObject::deleteLater);
        eltern->window()->winId();
        eltern->window()->windowHandle()->installEventFilter(this);
        if (anDenSchirmGebunden(QGuiApplication::platformName())) {
            winId();
            windowHandle()->setTransientParent(eltern->window()->windowHandle());
        }
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* w) {
            if (w && w == schirmfenster()) vorholen();
        });
    }

    // Sized and placed before its window exists: weston takes the place a window was made
    // at, and moves one configured before it appears into its corner.
    void zeigen() {
        if (eigner) {
            vorabGroesse();
            const QRect schirm = eigner->window()->frameGeometry();
            move(schirm.center() - QPoint(width() / 2, height() / 2));
        }
        show();
    }

  protected:
    // The screen's input goes nowhere while the box is open; a press on it means the
    // desktop put the screen in front, so the box comes back.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (!isVisible() || o != schirmfenster() || !Eingabewaechter::istEingabe(e)) return false;
        if (e->type() == QEvent::MouseButtonPress) vorholen();
        return true;
    }

  private:
    // The size the box gives itself as it is shown (at most half the monitor wide, the text
    // wrapped beyond that), set now, so showing it changes nothing.
    void vorabGroesse() {
        auto* zeilen = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (!zeilen || !layout()) return;
        const auto breiteBeiUmbruch = [&](bool umbruch) {
            zeilen->setWordWrap(umbruch);
            layout()->activate();
            return layout()->totalMinimumSize().width();
        };
        const int weich =
            std::min(eigner->window()->screen()->availableGeometry().width() / 2, 500);
        int breite = breiteBeiUmbruch(false);
        if (breite > weich) breite = std::max(weich, breiteBeiUmbruch(true));
        const int hoehe = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(breite)
                                                        : layout()->totalMinimumSize().height();
        setFixedSize(breite, hoehe);
    }
    QWindow* schirmfenster() const { return eigner ? eigner->window()->windowHandle() : nullptr; }
    // Where the desktop raised the screen over the box (sway, weston), a new box takes its
    // place: every desktop puts a new window on top and focuses it, and weston places it
    // where it was made, as it would not a window shown again.
    void vorholen() {
        if (!isVisible() || !eigner) return;
        (new Warnbox(eigner, windowTitle(), text()))->zeigen();
        close();
    }
    QPointer<QWidget> eigner;
};

} // namespace

bool anDenSchirmGebunden(const QString& plattform) {
    return plattform.startsWith(QLatin1String("wayland"));
}

Meldungsfunktion standardmeldung() {
    return [](QWidget* eltern, const QString& titel, const QString& text) {
        (new Warnbox(eltern, titel, text))->zeigen();
    };
}

} // namespace tessaron
