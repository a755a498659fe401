// The diplomacy screen's pictures and clicks, at the device pixel ratio the test runner asks
// for (1, and 2): the boxes show the art painted for that scale, a plain file alone still
// works, and a pointer position between pixels counts for the pixel it lies in.

#include "fixtures/feinschirm.h"
#include "fixtures/spielumgebung.h"
#include "fixtures/zweistaaten.h"
#include "menus/diplomatie.h"
#include "menus/faf.h"
#include "menus/politischekarte.h"
#include "platform/bildflaeche.h"
#include "platform/scharfbild.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <cmath>

namespace tessaron {

struct Diplomatiebild : Spielumgebung {
    static constexpr int eigen = 7, nachbar = 40;
    faf* f = nullptr;
    void SetUp() override {
        Spielumgebung::SetUp();
        zweiStaaten(m, eigen, nachbar);
        m.laendernamen(nachbar) = "Nachbarland";
        f = &b->zeigen<faf>();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    }
    void reiter(int x) { QTest::mouseClick(f->Picture3, Qt::LeftButton, {}, QPoint(x, 12)); }
    // The box as shown, in device pixels.
    static QImage abbild(QWidget* w) { return tessaron::abbild(w, w->rect()); }
};

// What a box shows: the picture painted for this scale, pixel for pixel, in the box's
// design size.
inline void zeigtGenau(Bildflaeche* box, const QImage& gemalt, const char* was) {
    const int s = skala();
    ASSERT_FALSE(gemalt.isNull()) << was;
    EXPECT_EQ(box->bild().devicePixelRatio(), s) << was;
    EXPECT_EQ(box->bild().size(), box->size() * s) << was;
    const QImage soll = rgb(gemalt).copy(QRect(QPoint(0, 0), box->size() * s));
    EXPECT_EQ(rgb(box->bild()), soll) << was;
    EXPECT_EQ(Diplomatiebild::abbild(box), soll) << was;
}

TEST_F(Diplomatiebild, EingebauteBilderInDerAufloesungDesSchirms) {
    const int s = skala();
    EXPECT_EQ(f->Picture3->geometry(), QRect(10, 455, 624, 25));
    EXPECT_EQ(f->Picture2->geometry(), QRect(10, 480, 624, 110));
    EXPECT_EQ(f->Picture1->geometry(), QRect(10, 40, 624, 390));
    zeigtGenau(f->Picture3, QImage(variantenpfad(":/bilder/reiter_politik.bmp", s)), "Reiter");
    zeigtGenau(f->Picture2, QImage(variantenpfad(":/bilder/panel_politik.bmp", s)), "Panel");
}

TEST_F(Diplomatiebild, DateienAusTesGrafInDerAufloesungDesSchirms) {
    const int s = skala();
    for (int x : {100, 300, 500}) {
        reiter(x);
        const Reiter r = reiterUnterPunkt(x);
        zeigtGenau(f->Picture3, QImage(variantenpfad(r.streifenbild, s)), "Streifen");
        if (!r.panelbild.isEmpty())
            zeigtGenau(f->Picture2, QImage(variantenpfad(r.panelbild, s)), "Panel");
    }
}

// With only the plain files in TesGraf/ the screen shows them, enlarged on a fine screen:
// each design pixel a block of the same colour.
TEST_F(Diplomatiebild, NurSchlichteDateien) {
    const int s = skala();
    const QString vorher = QDir::currentPath();
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    ASSERT_TRUE(QDir(ordner.path()).mkdir("TesGraf"));
    for (int x : {100, 300, 500}) {
        const Reiter r = reiterUnterPunkt(x);
        for (const QString& name : {r.panelbild, r.streifenbild}) {
            if (!name.isEmpty() && !QFile::exists(ordner.filePath(name))) {
                ASSERT_TRUE(QFile::copy(name, ordner.filePath(name))) << name.toStdString();
            }
        }
    }
    QDir::setCurrent(ordner.path());
    for (int x : {100, 300, 500}) {
        reiter(x);
        const Reiter r = reiterUnterPunkt(x);
        EXPECT_EQ(m.kartenmodus, r.kartenmodus);
        for (auto [box, name] :
             {std::pair{f->Picture3, r.streifenbild}, std::pair{f->Picture2, r.panelbild}}) {
            if (name.isEmpty()) continue;
            const QImage schlicht = rgb(QImage(name));
            ASSERT_FALSE(schlicht.isNull());
            const QImage gezeigt = rgb(box->bild());
            ASSERT_EQ(gezeigt.size(), schlicht.size() * s);
            int abweichend = 0;
            for (int y = 0; y < gezeigt.height(); ++y)
                for (int x2 = 0; x2 < gezeigt.width(); ++x2)
                    abweichend += gezeigt.pixel(x2, y) != schlicht.pixel(x2 / s, y / s);
            EXPECT_EQ(abweichend, 0) << name.toStdString();
        }
    }
    QDir::setCurrent(vorher);
    EXPECT_TRUE(meldungen.empty());
}

// A point between pixels belongs to the pixel it lies in: never rounded up into the next
// cell, tab or option.
TEST_F(Diplomatiebild, PunkteZwischenPixelnZaehlenAbwaerts) {
    // cell (40, 15) is the neighbour's last one in its row: pixels 234 to 239
    EXPECT_EQ(politspalte(40, 15), 234);
    const struct {
        double x;
        const char* name; // the name shown after clicking: "Musterland" if water
    } karte[] = {{234.0, "Nachbarland"}, {239.5, "Nachbarland"},  {239.99, "Nachbarland"},
                 {240.0, "Musterland"},  {233.99, "Nachbarland"}, {241.5, "Musterland"}};
    for (const auto& k : karte) {
        klickBei(f->Picture1, QPointF(6 * 12, 6 * 12 - 3)); // own state
        ASSERT_EQ(f->Label3->text(), "Musterland");
        klickBei(f->Picture1, QPointF(k.x, 89.75));
        EXPECT_EQ(f->Label3->text(), QString::fromUtf8(k.name)) << k.x;
    }
    // the row below starts at pixel 90: 89.75 is still row 15
    klickBei(f->Picture1, QPointF(6 * 12, 6 * 12 - 3));
    klickBei(f->Picture1, QPointF(236, 89.99));
    EXPECT_EQ(f->Label3->text(), "Nachbarland");

    // tabs: the first ends with pixel 208
    for (auto [x, modus] : {std::pair{208.5, 2}, std::pair{208.99, 2}, std::pair{209.0, 1}}) {
        klickBei(f->Picture3, QPointF(x, 12.5));
        EXPECT_EQ(m.kartenmodus, modus) << x;
    }
    // options on the trade panel: the first starts at pixel 185
    klickBei(f->Picture2, QPointF(184.99, 30.5));
    EXPECT_EQ(f->Label4->text(), "Label4");
    klickBei(f->Picture2, QPointF(185.0, 30.5));
    EXPECT_EQ(f->Label4->text(), "Kolonieboykott");
}

} // namespace tessaron
