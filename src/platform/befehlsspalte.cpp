#include "platform/befehlsspalte.h"

#include "platform/knopf.h"
#include "platform/steuerelemente.h"

#include <QPushButton>

namespace tessaron {

std::vector<QPushButton*> befehlsspalte(QWidget* eltern, std::span<const Befehl> befehle,
                                        const QColor& schrift) {
    const Aussehen art{{"Times New Roman", 15.75}, schrift, QColor(128, 0, 0)};
    std::vector<QPushButton*> knoepfe;
    int y = 720;
    for (const Befehl& b : befehle) {
        knoepfe.push_back(knopf(eltern, QString::fromUtf8(b.name), {10680, y, 1125, 540},
                                QString::fromUtf8(b.text), art));
        y += 600;
    }
    Knopf::gleicheSchrift(knoepfe);
    return knoepfe;
}

} // namespace tessaron
