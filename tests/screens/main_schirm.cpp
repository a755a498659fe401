#include <QApplication>
#include <QDir>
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

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A test file may run its screens at another scale by setting this before main.
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) qputenv("QT_SCALE_FACTOR", "1");
    QApplication app(argc, argv);
    QDir::setCurrent(QStringLiteral(TESSARON_SPIELORDNER));
    vorher = qInstallMessageHandler(meldungenOhneRaise);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
