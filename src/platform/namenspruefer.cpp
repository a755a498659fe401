/*
 * Checks a candidate name with several independent scans of the whole string and combines them in
 * the validator, which accepts the text only when every scan passes; no scan changes the text or
 * the cursor.
 */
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
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        const QChar::Category k = c.category();
        return k == QChar::Other_Control || k == QChar::Separator_Line ||
               k == QChar::Separator_Paragraph;
    });
}

bool hatRichtungszeichen(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        // Every listed code point is below the surrogate range, so comparing single UTF-16 units
        // is enough.
        const char16_t u = c.unicode();
        return (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069) || u == 0x200E ||
               u == 0x200F || u == 0x061C;
    });
}

int groessterZeichenumfang(const QString& text) {
    QTextBoundaryFinder f(QTextBoundaryFinder::Grapheme, text);
    int groesster = 0;
    // Code points of a cluster are its UTF-16 units minus its low surrogates, as each pair holds
    // exactly one. Example: two emoji joined by a zero-width joiner are 2 + 1 + 2 = 5 units with 2
    // low surrogates, so 3 code points.
    for (qsizetype anfang = 0, ende; (ende = f.toNextBoundary()) > 0; anfang = ende) {
        const QStringView zeichen = QStringView(text).mid(anfang, ende - anfang);
        const auto paare = std::count_if(zeichen.begin(), zeichen.end(),
                                         [](QChar c) { return c.isLowSurrogate(); });
        groesster = std::max(groesster, int(zeichen.size() - paare));
    }
    return groesster;
}

QValidator::State Namenspruefer::validate(QString& text, int&) const {
    // The UTF-16 check comes first and rejects a lone surrogate; && stops at the first failing
    // test, so the grapheme scans run only on text that passed the cheaper ones.
    const bool erlaubt = QStringView(text).isValidUtf16() && !hatSteuerzeichen(text) &&
                         !hatRichtungszeichen(text) && sichtbareZeichen(text) <= grenze &&
                         groessterZeichenumfang(text) <= zeichenumfangHoechstens;
    return erlaubt ? Acceptable : Invalid;
}

} // namespace tessaron
