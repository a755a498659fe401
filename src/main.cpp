#include "platform/bildschirme.h"
#include "setup/faa.h"
#include "state/module1.h"
#include "state/zufall.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tessaron::Module1 m;
    tessaron::Zufall zufall;
    tessaron::Bildschirme bildschirme(m, zufall);
    bildschirme.zeigen<tessaron::faa>();
    return app.exec();
}
