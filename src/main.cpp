#include "platform/bildschirme.h"
#include "platform/masswahl.h"
#include "platform/plattformwahl.h"
#include "platform/zugang.h"
#include "schirmliste.h"
#include "state/dateiorte.h"
#include "state/module1.h"
#include "state/sprache.h"
#include "state/zufall.h"
#include "strategy/weltvorrat.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QProcessEnvironment>
#include <QScreen>
#include <QTextStream>
#include <QTranslator>
#include <optional>
#include <vector>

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

// The icon of the menu entry, for the titled windows and the task bar too; sizes up to 64 are
// all a window needs, and each one more is decoded and sent to the display at the first window.
QIcon programmsymbol() {
    QIcon symbol;
    for (int g : {16, 32, 48, 64})
        symbol.addFile(QStringLiteral(":/bilder/tessaron_%1.png").arg(g), QSize(g, g));
    return symbol;
}

} // namespace

int main(int argc, char** argv) {
    // Qt reads the variable when the application is constructed. Setting it, rather than
    // adding a -platform argument, leaves the command line alone: a player's own -platform
    // still wins over it, as Qt ranks the two.
    const QByteArray plattformen =
        tessaron::plattformliste(QProcessEnvironment::systemEnvironment());
    if (!plattformen.isEmpty()) qputenv("QT_QPA_PLATFORM", plattformen);
    // Qt takes its own options out of the arguments it is given; an application made anew
    // must still see them.
    std::vector<char*> zweitargumente(argv, argv + argc + 1);
    int zweitanzahl = argc;
    std::optional<QApplication> app(std::in_place, argc, argv);
    // A monitor too small for the screens at the desktop's scale gets one they fit at; Qt
    // takes it only as its application is made.
    if (tessaron::masseFestlegen()) {
        app.reset();
        app.emplace(zweitanzahl, zweitargumente.data());
    }
    // "--masse" names the scale each monitor's screens are shown at and ends there, so the
    // scale chosen above can be checked without a window.
    if (QCoreApplication::arguments().contains(QStringLiteral("--masse"))) {
        QTextStream aus(stdout);
        for (const QScreen* s : QGuiApplication::screens()) aus << s->devicePixelRatio() << '\n';
        return 0;
    }
    // The desktop's languages choose: English where they ask for it before German.
    QTranslator uebersetzer;
    tessaron::spracheEinsetzen(uebersetzer);
    QGuiApplication::setDesktopFileName(QStringLiteral("tessaron"));
    QApplication::setWindowIcon(programmsymbol());
    tessaron::zugangEinrichten();
    tessaron::Module1 m;
    tessaron::Zufall zufall;
    tessaron::Weltvorrat vorrat;
    tessaron::Bildschirme bildschirme(m, zufall, vorrat, tessaron::schirmliste());
    bildschirme.orte = tessaron::dateiorteWaehlen(ordnerlage());
    bildschirme.zeigen(tessaron::Schirm::faa);
    return QApplication::exec();
}
