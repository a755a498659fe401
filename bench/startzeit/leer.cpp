// Yardstick for the launch timing: the smallest Qt Widgets program a game window could be,
// an 800 x 600 frameless window with one line of text.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel fenster("Tessaron");
    fenster.setWindowFlags(Qt::FramelessWindowHint);
    fenster.resize(800, 600);
    fenster.show();
    return app.exec();
}
