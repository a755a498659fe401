#include "platform/abloesung.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <utility>

namespace tessaron {

namespace {

bool enthaelt(const std::vector<QPointer<QWidget>>& schirme, const QWidget* schirm) {
    return std::ranges::any_of(schirme,
                               [schirm](const QPointer<QWidget>& w) { return w == schirm; });
}

// The size the window manager last gave the window, kept on it as a switch takes it from
// the desktop: shown again, it stands there without a word from the window manager (sway
// tiles it again where it was).
constexpr const char* gegeben = "tessaronGegebeneGroesse";

} // namespace

bool endgueltigAufgedeckt(const QWindow& fenster, bool beantwortet) {
    if (!fenster.isExposed()) return false;
    // The window manager sizes a maximised window in its own time, and it may be exposed
    // first at the size it asked for.
    if (!(fenster.windowStates() & Qt::WindowMaximized) || !fenster.screen() || beantwortet)
        return true;
    if (fenster.property(gegeben).toSize() == fenster.size()) return true;
    return fenster.frameGeometry().size() == fenster.screen()->availableGeometry().size();
}

Abloesung::Abloesung() {
    frist.setSingleShot(true);
    connect(&frist, &QTimer::timeout, this, [this] {
        zielLoesen();
        abschliessen();
    });
}

void Abloesung::beginnen(QWidget& von, QWidget& nach, std::chrono::milliseconds laengstens) {
    bleiben(nach);
    if (!enthaelt(weichende, &von)) weichende.emplace_back(&von);
    zielLoesen();
    QWindow* fenster = nach.windowHandle();
    if (!fenster || endgueltigAufgedeckt(*fenster)) {
        abschliessen();
        return;
    }
    zielfenster = fenster;
    beantwortet = false;
    fenster->installEventFilter(this);
    frist.start(laengstens);
}

void Abloesung::bleiben(QWidget& schirm) {
    std::erase_if(weichende,
                  [&schirm](const QPointer<QWidget>& w) { return w.isNull() || w == &schirm; });
}

bool Abloesung::weicht(const QWidget& schirm) const {
    return enthaelt(weichende, &schirm);
}

bool Abloesung::entlassen(QWidget& schirm) {
    if (!enthaelt(weichende, &schirm)) return false;
    entlassene.emplace_back(&schirm);
    return true;
}

// The window paints in the exposure that reached it, after this filter: the old screens go
// once that is done.
bool Abloesung::eventFilter(QObject* o, QEvent* e) {
    if (o != zielfenster) return false;
    const bool antwort = e->type() == QEvent::Resize || e->type() == QEvent::WindowStateChange;
    if (antwort && e->spontaneous()) beantwortet = true;
    if (e->type() == QEvent::Expose && endgueltigAufgedeckt(*zielfenster, beantwortet)) {
        zielLoesen();
        QTimer::singleShot(0, this, [this] {
            if (!zielfenster) abschliessen(); // else a later switch waits for its own screen
        });
    }
    return false;
}

void Abloesung::abschliessen() {
    // Still counted as going while they hide, so each sees the others going too.
    const std::vector<QPointer<QWidget>> gehende = weichende;
    for (const QPointer<QWidget>& w : gehende) {
        if (!w) continue;
        // It stood at the size the window manager gave it, perhaps long after it was shown.
        if (QWindow* f = w->windowHandle()) f->setProperty(gegeben, f->size());
        w->hide();
    }
    weichende.clear();
    for (const QPointer<QWidget>& w : std::exchange(entlassene, {}))
        if (w) w->deleteLater();
}

void Abloesung::zielLoesen() {
    if (zielfenster) zielfenster->removeEventFilter(this);
    zielfenster = nullptr;
    frist.stop();
}

} // namespace tessaron
