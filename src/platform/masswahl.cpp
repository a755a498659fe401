#include "platform/masswahl.h"

#include <QGuiApplication>
#include <QProcessEnvironment>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <vector>

namespace tessaron {

namespace {
constexpr QSize schirmgroesse(800, 600);
constexpr qreal stufen = 4; // quarter steps

// Set but empty counts as unset, as Qt itself reads them.
bool eigenesMass(const QProcessEnvironment& umgebung) {
    for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"})
        if (!umgebung.value(QString::fromLatin1(name)).isEmpty()) return true;
    return false;
}
} // namespace

qreal passendesMass(QSize frei, qreal desktopmass) {
    const qreal grenze = std::min(qreal(frei.width()) / schirmgroesse.width(),
                                  qreal(frei.height()) / schirmgroesse.height());
    if (desktopmass <= grenze || desktopmass <= 1) return desktopmass;
    return std::max(qreal(1), std::floor(grenze * stufen) / stufen);
}

QByteArray massliste(const QProcessEnvironment& umgebung, std::span<const Monitor> monitore) {
    if (eigenesMass(umgebung)) return {};
    QByteArrayList masse;
    bool geaendert = false;
    for (const Monitor& m : monitore) {
        const qreal mass = passendesMass(m.frei, m.mass);
        geaendert |= mass != m.mass;
        masse.append(QByteArray::number(mass, 'g', 6));
    }
    return geaendert ? masse.join(';') : QByteArray();
}

bool masseFestlegen() {
    const QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    if (eigenesMass(umgebung)) return false;
    std::vector<Monitor> monitore;
    for (const QScreen* s : QGuiApplication::screens()) {
        const qreal d = s->devicePixelRatio();
        const QSize frei = s->availableGeometry().size();
        monitore.push_back({QSize(qRound(frei.width() * d), qRound(frei.height() * d)), d});
    }
    const QByteArray liste = massliste(umgebung, monitore);
    if (liste.isEmpty()) return false;
    qputenv("QT_SCREEN_SCALE_FACTORS", liste);
    // Qt takes a listed factor of 1 for none and falls back to the desktop's scale; the list
    // names every monitor's, so the desktop's is not wanted.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    return true;
}

} // namespace tessaron
