#include "platform/namenspruefer.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace tessaron {

int sichtbareZeichen(const QString& text) {
    QTextBoundaryFinder f(QTextBoundaryFinder::Grapheme, text);
    int n = 0;
    while (f.toNextBoundary() > 0) ++n;
    return n;
}

bool hatSteuerzeichen(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.category() == QChar::Other_Control; });
}

QValidator::State Namenspruefer::validate(QString& text, int&) const {
    return hatSteuerzeichen(text) || sichtbareZeichen(text) > grenze ? Invalid : Acceptable;
}

} // namespace tessaron
