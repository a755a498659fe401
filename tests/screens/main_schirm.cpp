#include "dateiwahl.h"
#include "platform/zugang.h"
#include "state/sprache.h"

#include <QApplication>
#include <QDir>
#include <QTranslator>
#include <cstdio>
#include <gtest/gtest.h>

namespace {
QtMessageHandler vorher = nullptr;
// The offscreen platform says so on every window shown; that line would bury real warnings.
void meldungenOhneRaise(QtMsgType typ, const QMessageLogContext& ort, const QString& text) {
    if (text.contains(QLatin1String("does not support raise()"))) return;
    if (vorher)
        vorher(typ, ort, text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(text));
}
} // namespace

// CTest runs some programs once more at another ratio, set in QT_SCALE_FACTOR; each program
// checks that its screens really are created at the ratio asked for.
TEST(Skala, LaeuftImVerlangtenMass) {
    EXPECT_EQ(qApp->devicePixelRatio(), qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
}

int main(int argc, char** argv) {
    // Run on a real window system only where a runner says so (tests/echtesfenster.sh).
    if (!qEnvironmentVariableIsSet("TESSARON_ECHTES_FENSTERSYSTEM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Run by hand, a program shows its screens at ratio 1 unless asked otherwise.
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) qputenv("QT_SCALE_FACTOR", "1");
    QApplication app(argc, argv);
    tessaron::zugangEinrichten();
    // In German, as the suite guards the game's own texts; a run CTest gives LANGUAGE=en plays
    // the English game, as the program chooses it.
    QTranslator uebersetzer;
    tessaron::spracheEinsetzen(uebersetzer);
    QDir::setCurrent(QStringLiteral(TESSARON_SPIELORDNER));
    vorher = qInstallMessageHandler(meldungenOhneRaise);
    ::testing::InitGoogleTest(&argc, argv);
    if (!tessaron::testeintritt::dateiWaehlen(argc, argv, __FILE__)) return 2;
    return RUN_ALL_TESTS();
}
