#include <QApplication>
#include <QDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A test file may run its screens at another scale by setting this before main.
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) qputenv("QT_SCALE_FACTOR", "1");
    QApplication app(argc, argv);
    QDir::setCurrent(QStringLiteral(TESSARON_SPIELORDNER));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
