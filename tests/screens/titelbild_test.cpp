// Title screen art, pressed picture buttons and the keyboard, at the device pixel ratio the
// test runner asks for (1, and 2): the shown pixels must be the art painted for that scale.

#include "fixtures/feinschirm.h"
#include "fixtures/spielumgebung.h"
#include "platform/bildknopf.h"
#include "platform/scharfbild.h"
#include "setup/faa.h"
#include "setup/fab.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

namespace tessaron {

using Titelbild = Spielumgebung;

inline double helligkeit(const QImage& bild) {
    double summe = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) summe += qGray(bild.pixel(x, y));
    return summe / (bild.width() * bild.height());
}

inline faa& gezeigterTitel(Bildschirme& b) {
    faa& t = b.zeigen<faa>();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&t));
    auto* hintergrund = t.findChild<QLabel*>("Hintergrund");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !hintergrund->pixmap().isNull(); }));
    return t;
}

TEST_F(Titelbild, ZeigtDasBildInDerAufloesungDesSchirms) {
    faa& t = gezeigterTitel(*b);
    const int f = skala();
    const QPixmap bild = t.findChild<QLabel*>("Hintergrund")->pixmap();
    EXPECT_EQ(bild.devicePixelRatio(), f);
    EXPECT_EQ(bild.size(), QSize(800, 600) * f);
    EXPECT_EQ(bild.deviceIndependentSize(), QSizeF(800, 600));
    // the design's geometry at either scale
    EXPECT_EQ(t.size(), QSize(800, 600));
    EXPECT_EQ(t.Command2->geometry(), QRect(67, 280, 267, 40));
    EXPECT_EQ(t.Command1->geometry(), QRect(467, 280, 267, 40));

    // Pixel for pixel what was painted for this scale, not a blown-up smaller picture.
    const QRect frei(20, 360, 220, 200); // background only, no control on it
    const QImage gemalt(variantenpfad(":/bilder/titel.jpg", f));
    ASSERT_EQ(gemalt.size(), QSize(800, 600) * f);
    EXPECT_EQ(abbild(&t, frei), gemalt.convertToFormat(QImage::Format_RGB32)
                                    .copy(QRect(frei.topLeft() * f, frei.size() * f)));
}

TEST_F(Titelbild, KnopfflaechenInDerAufloesungDesSchirms) {
    faa& t = gezeigterTitel(*b);
    const int f = skala();
    for (auto [knopf, datei] : {std::pair{t.Command2, ":/bilder/command2.bmp"},
                                std::pair{t.Command1, ":/bilder/command1.bmp"}}) {
        const QImage gemalt = QImage(variantenpfad(datei, f)).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(gemalt.size(), QSize(267, 40) * f) << datei;
        EXPECT_EQ(abbild(knopf, knopf->rect()), gemalt) << datei;
    }
}

// Mouse: held down, a picture button sinks and darkens; let go, it looks as before.
TEST_F(Titelbild, BildknoepfeZeigenGedrueckt) {
    for (bool links : {true, false}) {
        SetUp();
        faa& t = gezeigterTitel(*b);
        QPushButton* knopf = links ? t.Command2 : t.Command1;
        const QImage oben = abbild(knopf, knopf->rect());
        QTest::mousePress(knopf, Qt::LeftButton);
        ASSERT_TRUE(knopf->isDown()) << links;
        const QImage unten = abbild(knopf, knopf->rect());
        EXPECT_NE(unten, oben) << links;
        EXPECT_LT(helligkeit(unten), helligkeit(oben) - 10) << links;
        QTest::mouseRelease(knopf, Qt::LeftButton);
        EXPECT_FALSE(knopf->isDown()) << links;
        EXPECT_EQ(sichtbar<fab>(), links) << links;
        if (!links) {
            EXPECT_EQ(abbild(knopf, knopf->rect()), oben);
        }
    }
}

// Records whether the button looked pressed each time it was painted.
struct Malprotokoll : QObject {
    std::vector<bool> gedrueckt;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint) gedrueckt.push_back(static_cast<QPushButton*>(o)->isDown());
        return false;
    }
};

// Keyboard: any key leads on as the left button does, and that button is painted pressed
// before the next screen appears. The buttons never take the focus from the screen.
TEST_F(Titelbild, TasteDruecktDenLinkenKnopfSichtbar) {
    for (int taste : {int(Qt::Key_Tab), int(Qt::Key_Space), int(Qt::Key_Return),
                      int(Qt::Key_Control), int(Qt::Key_Z)}) {
        SetUp();
        faa& t = gezeigterTitel(*b);
        EXPECT_EQ(t.Command1->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(t.Command2->focusPolicy(), Qt::NoFocus);
        Malprotokoll protokoll;
        t.Command2->installEventFilter(&protokoll);
        QTest::keyClick(&t, static_cast<Qt::Key>(taste));
        t.Command2->removeEventFilter(&protokoll);
        EXPECT_FALSE(protokoll.gedrueckt.empty()) << taste;
        EXPECT_EQ(std::count(protokoll.gedrueckt.begin(), protokoll.gedrueckt.end(), false), 0)
            << taste;
        EXPECT_FALSE(t.Command2->isDown()) << taste;
        EXPECT_TRUE(verschwunden(t)) << taste;
        EXPECT_TRUE(sichtbar<fab>()) << taste;
    }
}

TEST_F(Titelbild, VariantenpfadUndWahlDerFeinheit) {
    struct Fall {
        const char* pfad;
        int faktor;
        const char* erwartet;
    };
    for (const Fall& c :
         {Fall{":/bilder/titel.jpg", 1, ":/bilder/titel.jpg"},
          Fall{":/bilder/titel.jpg", 2, ":/bilder/titel@2x.jpg"},
          Fall{"a.b/karte", 3, "a.b/karte@3x"},
          Fall{"TesGraf/politisches Abkommen.bmp", 2, "TesGraf/politisches Abkommen@2x.bmp"}})
        EXPECT_EQ(variantenpfad(c.pfad, c.faktor), c.erwartet) << c.pfad << c.faktor;

    // ratio asked for -> factor of the picture handed out (only 1x and 2x are embedded)
    for (auto [dpr, faktor] : {std::pair{0.5, 1}, std::pair{1.0, 1}, std::pair{1.25, 2},
                               std::pair{2.0, 2}, std::pair{3.0, 2}}) {
        const QPixmap p = scharfbild(":/bilder/command2.bmp", dpr);
        EXPECT_EQ(p.devicePixelRatio(), faktor) << dpr;
        EXPECT_EQ(p.size(), QSize(267, 40) * faktor) << dpr;
    }
    // a picture without a finer twin is handed out as it is
    QTemporaryDir ordner;
    const QString einzeln = ordner.filePath("einzeln.png");
    QImage(10, 6, QImage::Format_RGB32).save(einzeln);
    const QPixmap p = scharfbild(einzeln, 2.0);
    EXPECT_EQ(p.devicePixelRatio(), 1);
    EXPECT_EQ(p.size(), QSize(10, 6));
}

} // namespace tessaron
