#include "platform/bildschirme.h"
#include "setup/faa.h"
#include "state/dateiorte.h"
#include "state/module1.h"
#include "state/zufall.h"

#include <QApplication>
#include <QDir>

namespace {

// The installed pictures lie at a fixed place relative to the installed executable, so an
// installation into any prefix finds its own.
tessaron::Ordnerlage ordnerlage() {
    const QString programm = QCoreApplication::applicationDirPath();
    return {QDir::currentPath(),
            tessaron::datenordnerAus(qEnvironmentVariable("XDG_DATA_HOME"), QDir::homePath()),
            QDir::cleanPath(QDir(programm).filePath(QStringLiteral(TESSARON_DATEN_RELATIV))),
            programm};
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setDesktopFileName(QStringLiteral("tessaron"));
    tessaron::dateiorteSetzen(tessaron::dateiorteWaehlen(ordnerlage()));
    tessaron::Module1 m;
    tessaron::Zufall zufall;
    tessaron::Bildschirme bildschirme(m, zufall);
    bildschirme.zeigen<tessaron::faa>();
    return app.exec();
}
