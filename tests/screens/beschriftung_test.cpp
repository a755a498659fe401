// Labels as a player reads them: a typed name shown character for character wherever it
// appears, and one-line boxes that fit each new text.

#include "fixtures/strategiekarte.h"
#include "fixtures/zellenpunkt.h"
#include "menus/faf.h"
#include "menus/fag.h"
#include "menus/fah.h"
#include "menus/politischekarte.h"
#include "platform/steuerelemente.h"
#include "setup/fae.h"

#include <QLabel>
#include <QPainter>

using namespace tessaron;

namespace {

// The label as shown, against its text drawn as plain characters in the label's own font,
// colours and alignment: the two agree only if nothing in the text was read as markup.
void zeigtWieGetippt(QLabel* l, const char* wo) {
    const QImage gezeigt = l->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage getippt(gezeigt.size(), QImage::Format_RGB32);
    getippt.setDevicePixelRatio(gezeigt.devicePixelRatio());
    getippt.fill(l->palette().color(l->backgroundRole()));
    QPainter p(&getippt);
    p.setFont(l->font());
    p.setPen(l->palette().color(l->foregroundRole()));
    p.drawText(l->contentsRect(), int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0),
               l->text());
    p.end();
    EXPECT_TRUE(gezeigt == getippt) << wo << ": " << l->text().toStdString();
}

struct Namen : Strategiekarte, ::testing::WithParamInterface<const char*> {
    QString name = QString::fromUtf8(GetParam());
    void SetUp() override {
        Strategiekarte::SetUp();
        m.regentennamen(1) = name;
        m.landnamen(1) = name;
        m.laendernamen(m.spielerstaat(1)) = name;
        m.staatskasse(1) = 150;
    }
    // A click on the political map on a cell of the player's own state.
    void eigenenStaatKlicken(faf& f) {
        for (int y = 1; y <= 65; ++y)
            for (int x = 1; x <= 104; ++x)
                if (m.karte(x, y) == m.spielerstaat(1)) {
                    QTest::mouseClick(f.Picture1, Qt::LeftButton, {},
                                      fixtur::zellenmitte(politmass, {x, y}));
                    return;
                }
        FAIL() << "the state has no cell";
    }
};

TEST_P(Namen, UeberallWieGetippt) {
    zeigtWieGetippt(b->zeigen<fae>().Label57, "fae");
    zeigtWieGetippt(b->zeigen<haupt>().Label1, "haupt");
    faf& f = b->zeigen<faf>();
    zeigtWieGetippt(f.Label1, "faf");
    eigenenStaatKlicken(f);
    ASSERT_EQ(f.Label3->text(), name);
    zeigtWieGetippt(f.Label3, "faf Label3");
    zeigtWieGetippt(b->zeigen<fag>().Label1, "fag");
    zeigtWieGetippt(b->zeigen<fah>().Label1, "fah");
}

INSTANTIATE_TEST_SUITE_P(Markup, Namen,
                         ::testing::Values("<b>öd Wüste", "<br>Zeile", "<img src=x>", "a&amp;b",
                                           "Musterland"));

// A one-line box takes the largest size up to its design's at which the text it shows fits,
// found afresh for every new text: longer, shorter, empty and long again.
TEST(Einpassen, JederNeueTextPasstInSeineZeile) {
    QWidget fenster;
    fenster.resize(400, 100);
    const Schrift entwurf{"Times New Roman", 12, false, false, true};
    QLabel* l = label(&fenster, "Label10", {0, 0, 2295, 495}, "", {entwurf, Qt::black});
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    const int gross = schrift(entwurf).pixelSize();
    const char* texte[] = {"",        "Kavallerie                800      0%",
                           "Optik",   "Industr. Revolution       1700      0%",
                           "Kanonen", "Neurale Schnittstelle    37500     99%"};
    for (const char* t : texte) {
        l->setText(QString::fromUtf8(t));
        l->grab(); // painted, as the window system would
        const int groesse = l->font().pixelSize();
        QFont f = l->font();
        EXPECT_LE(groesse, gross) << t;
        EXPECT_LE(QFontMetrics(f).horizontalAdvance(l->text()), l->width() - 2) << t;
        f.setPixelSize(groesse + 1);
        if (groesse < gross) {
            EXPECT_GT(QFontMetrics(f).horizontalAdvance(l->text()), l->width() - 2) << t;
        }
    }
}

} // namespace
