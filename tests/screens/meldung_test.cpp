// The game's own message box: where it stands, and that the player can always reach it.
#include "platform/meldung.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace tessaron;

namespace {

QMessageBox* offeneBox() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) return b;
    return nullptr;
}

struct Meldungsbox : ::testing::Test {
    std::unique_ptr<QWidget> schirm = std::make_unique<QWidget>();
    QPushButton* knopf = new QPushButton(QStringLiteral("weiter..."), schirm.get());
    bool geklickt = false;

    void SetUp() override {
        schirm->setGeometry(60, 40, 500, 400);
        knopf->setGeometry(100, 300, 200, 40);
        QObject::connect(knopf, &QPushButton::clicked, [this] { geklickt = true; });
        schirm->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(schirm.get()));
        standardmeldung()(schirm.get(), QStringLiteral("Falscher Name"),
                          QStringLiteral("Bitte geben Sie Ihrem Staat einen Namen!"));
        ASSERT_NE(offeneBox(), nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(offeneBox()));
    }
    void TearDown() override {
        if (QMessageBox* box = offeneBox()) box->accept();
    }
    void klicken() {
        QTest::mouseClick(schirm->windowHandle(), Qt::LeftButton, {}, knopf->geometry().center());
    }
};

} // namespace

// The call returns with the box open, over the middle of its screen.
TEST_F(Meldungsbox, StehtMittigUeberSeinemSchirm) {
    // Within a pixel: an odd width has no middle pixel.
    const QPoint abstand = offeneBox()->geometry().center() - schirm->frameGeometry().center();
    EXPECT_LE(abstand.manhattanLength(), 2) << abstand.x() << "," << abstand.y();
}

// A desktop that raises the clicked screen over the box gives that screen the click, or the
// focus: the click does nothing there, and a new box with the same words takes the old one's
// place in front, with the focus.
TEST_F(Meldungsbox, SchirmNimmtNichtsAnUndDieBoxKommtWieder) {
    const std::function<void(Meldungsbox&)> wege[] = {
        [](Meldungsbox& t) { t.klicken(); },
        [](Meldungsbox& t) { t.schirm->windowHandle()->requestActivate(); },
    };
    for (const auto& weg : wege) {
        QPointer<QMessageBox> alt = offeneBox();
        weg(*this);
        QTest::keyClick(schirm->windowHandle(), Qt::Key_Space);
        QTRY_VERIFY(alt.isNull());
        QMessageBox* neu = offeneBox();
        ASSERT_NE(neu, nullptr);
        EXPECT_EQ(neu->text(), "Bitte geben Sie Ihrem Staat einen Namen!");
        EXPECT_EQ(neu->windowTitle(), "Falscher Name");
        QTRY_COMPARE(QGuiApplication::focusWindow(), neu->windowHandle());
        EXPECT_FALSE(geklickt);
    }
}

// Closed with its button, the box is gone and the screen takes input again.
TEST_F(Meldungsbox, OkSchliesstUndGibtDenSchirmFrei) {
    QPointer<QMessageBox> box = offeneBox();
    box->button(QMessageBox::Ok)->click();
    QTRY_VERIFY(box.isNull());
    klicken();
    EXPECT_TRUE(geklickt);
}

// Tied to its screen natively on Wayland only, where the compositor alone places windows.
TEST(Meldungsplattform, NurNativAufWaylandAnDenSchirmGebunden) {
    const struct {
        const char* plattform;
        bool gebunden;
    } faelle[] = {{"wayland", true}, {"wayland-egl", true}, {"xcb", false}, {"offscreen", false}};
    for (const auto& f : faelle)
        EXPECT_EQ(anDenSchirmGebunden(QString::fromLatin1(f.plattform)), f.gebunden) << f.plattform;
}
