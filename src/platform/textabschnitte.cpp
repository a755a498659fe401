#include "platform/textabschnitte.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

namespace tessaron {

namespace {

// The finder's kind for a boundary; none for lines, paragraphs and no boundary, since a field's
// text is one line and so one piece.
std::optional<QTextBoundaryFinder::BoundaryType> finderart(QAccessible::TextBoundaryType art) {
    switch (art) {
    case QAccessible::CharBoundary:
        return QTextBoundaryFinder::Grapheme;
    case QAccessible::WordBoundary:
        return QTextBoundaryFinder::Word;
    case QAccessible::SentenceBoundary:
        return QTextBoundaryFinder::Sentence;
    default:
        return std::nullopt;
    }
}

// The offsets where pieces of the kind meet, 0 and the length included. Spaces between two
// words form a piece of their own. The finder only ever moves forward, so this ends.
std::vector<int> grenzen(const QString& text, QAccessible::TextBoundaryType art) {
    const int laenge = static_cast<int>(text.size());
    std::vector<int> g{0};
    if (laenge == 0) return g;
    if (const auto f = finderart(art)) {
        QTextBoundaryFinder finder(*f, text);
        const auto einteilend = QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem;
        for (int p = finder.toNextBoundary(); p > g.back() && p < laenge;
             p = finder.toNextBoundary())
            if (art != QAccessible::WordBoundary || (finder.boundaryReasons() & einteilend))
                g.push_back(p);
    }
    g.push_back(laenge);
    return g;
}

} // namespace

Textabschnitt textabschnitt(const QString& text, QAccessible::TextBoundaryType art, int offset,
                            Textlage lage) {
    const int laenge = static_cast<int>(text.size());
    if (offset < 0 || offset > laenge || laenge == 0) return {};
    const std::vector<int> g = grenzen(text, art);
    const int stuecke = static_cast<int>(g.size()) - 1;
    // The piece holding the offset; the end of the text counts as a place past the last
    // character, but inside the last word, sentence or line.
    int i =
        static_cast<int>(std::distance(g.begin(), std::upper_bound(g.begin(), g.end(), offset))) -
        1;
    if (offset == laenge && art != QAccessible::CharBoundary) i = stuecke - 1;
    if (lage == Textlage::davor) --i;
    if (lage == Textlage::danach) ++i;
    if (i < 0 || i >= stuecke) return {};
    return {g[static_cast<std::size_t>(i)], g[static_cast<std::size_t>(i) + 1]};
}

} // namespace tessaron
