/*
 * Checks and accepts one player on the setup screen. spielerpruefen writes each entry into Module1
 * before testing it, stops at the first test that fails and returns a translated title and text.
 * Names and colours are tested for uniqueness only against players 1..p-1, so players must be
 * passed in turn. Once it returns nothing, spieleraufnehmen gives the player money, draws the
 * chosen country's relation row with anfangsbeziehungen and renames that country.
 */
#include "setup/spieleraufnahme.h"

#include "state/zufall.h"

#include <QCoreApplication>
#include <algorithm>

namespace tessaron {

namespace {

// Looks only at players before p, so player 1 never clashes and slots after p are ignored.
bool frueherGewaehlt(const Spielertabelle<QString>& namen, int p, const QString& name) {
    for (int i = 1; i < p; ++i)
        if (namen(i) == name) return true; // exact, case matters
    return false;
}

// Translates in the same context that the QT_TRANSLATE_NOOP markers name, so the marked strings
// are found at run time.
QString text(const char* quelle) {
    return QCoreApplication::translate("tessaron::Spieleraufnahme", quelle);
}

// Every refused name shares this title and differs only in its explanation.
Ablehnung falscherName(const char* erklaerung) {
    return {text(QT_TRANSLATE_NOOP("tessaron::Spieleraufnahme", "Falscher Name")),
            text(erklaerung)};
}

// Letters, marks and symbols that are drawn as nothing: the Hangul fillers, the braille blank, the
// Khmer inherent vowels, the grapheme joiner and the variation selectors, which only choose how
// the character before them looks.
bool fueller(char32_t c) {
    return c == 0x034F || c == 0x115F || c == 0x1160 || c == 0x17B4 || c == 0x17B5 ||
           (c >= 0x180B && c <= 0x180F) || c == 0x2800 || c == 0x3164 ||
           (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFFA0 || (c >= 0xE0100 && c <= 0xE01EF);
}

// Spaces, controls, format characters, surrogates, private-use and unassigned code points show
// nothing, and neither do the listed fillers; anything else counts as visible.
bool sichtbar(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
        return false;
    default:
        return !fueller(c);
    }
}

} // namespace

// Works on UCS-4 code points, so characters beyond the 16-bit range, such as the supplementary
// variation selectors, are tested whole and not as surrogate halves. An empty name has no visible
// character and so counts as empty.
bool nichtsSichtbar(const QString& name) {
    const auto zeichen = name.toUcs4();
    return std::none_of(zeichen.begin(), zeichen.end(), sichtbar);
}

// For p = 1 the loop is empty, so the first player's colour is always free.
bool farbeVergeben(const Module1& m, int p) {
    for (int i = 1; i < p; ++i)
        if (m.spielerfarbe(i) == m.spielerfarbe(p)) return true;
    return false;
}

// A refusal leaves the values stored so far in place. For example, a duplicate regent name leaves
// the new country name and regent name stored, while colour and government keep their old values.
std::optional<Ablehnung> spielerpruefen(Module1& m, int p, const Spielereingaben& e) {
    m.landnamen(p) = e.landname;
    if (nichtsSichtbar(e.landname))
        return falscherName(QT_TRANSLATE_NOOP("tessaron::Spieleraufnahme",
                                              "Bitte geben Sie Ihrem Staat einen Namen!"));
    if (frueherGewaehlt(m.landnamen, p, e.landname))
        return falscherName(QT_TRANSLATE_NOOP(
            "tessaron::Spieleraufnahme",
            "Der Name Ihres Landes wurde schon von einem anderen Spieler gewählt!"));
    // This is tested after the country name, so a missing country is reported only once the name
    // is acceptable.
    if (m.spielerstaat(p) == 0)
        return Ablehnung{
            text(QT_TRANSLATE_NOOP("tessaron::Spieleraufnahme", "Kein Land")),
            text(QT_TRANSLATE_NOOP("tessaron::Spieleraufnahme",
                                   "Sie haben kein Land gewählt, das Sie regieren wollen!"))};
    m.regentennamen(p) = e.regentenname;
    if (nichtsSichtbar(e.regentenname))
        return falscherName(QT_TRANSLATE_NOOP("tessaron::Spieleraufnahme",
                                              "Bitte geben Sie auch sich einen Namen!"));
    if (frueherGewaehlt(m.regentennamen, p, e.regentenname))
        return falscherName(QT_TRANSLATE_NOOP(
            "tessaron::Spieleraufnahme", "Ein anderer Spieler hat bereits Ihren Namen gewählt!"));
    m.spielerfarbe(p) = static_cast<Integer>(e.farbe);
    if (farbeVergeben(m, p))
        return Ablehnung{
            text(QT_TRANSLATE_NOOP("tessaron::Spieleraufnahme", "Falsche Farbe")),
            text(QT_TRANSLATE_NOOP("tessaron::Spieleraufnahme",
                                   "Bitte wählen Sie eine andere Farbe für Ihr Land!"))};
    // The government is taken only when the label's text matches one of the first six form names;
    // otherwise the previous form stays.
    for (int i = 1; i <= 6; ++i)
        if (e.regierungstext == m.regierungsnamen(i))
            m.regierungsform(p) = static_cast<Integer>(e.regierung);
    return std::nullopt;
}

// Each relation is decided by a coin, where z.ganz(2) == 1 counts as heads. At war a second coin
// decides a ceasefire lasting z.ganz(25) + 1 turns; at peace it decides a pact worth z.ganz(46) +
// 5.
void anfangsbeziehungen(Module1& m, Zufall& z, int c) {
    for (int i = 1; i <= laenderzahl; ++i) {
        m.kriegsstatus(c, i) = z.ganz(2) == 1 ? wahr : falsch;
        const bool krieg = m.kriegsstatus(c, i) == wahr;
        if (!krieg) m.friedensstatus(c, i) = wahr;
        if (krieg) {
            const bool ruhe = z.ganz(2) == 1;
            m.waffenstillstandsstatus(c, i) = ruhe ? wahr : falsch;
            if (ruhe) m.waffenstillstandszuege(c, i) = static_cast<Byte>(z.ganz(25) + 1);
        } else {
            const bool pakt = z.ganz(2) == 1;
            m.paktstatus(c, i) = pakt ? wahr : falsch;
            if (pakt) m.paktwert(c, i) = static_cast<Byte>(z.ganz(46) + 5);
        }
        // The war test rules out the war branch, where paktstatus is not drawn, so an alliance is
        // drawn only at peace without a pact.
        if (m.paktstatus(c, i) == falsch && m.kriegsstatus(c, i) == falsch)
            m.allianzstatus(c, i) = z.ganz(2) == 1 ? wahr : falsch;
        m.einwohnersicht(c, i) = falsch;
        // The trade value is the square of one draw; for example, a draw of 12 gives 144.
        const int h = z.ganz(25);
        m.handelswert(c, i) = static_cast<Integer>(h * h);
    }
}

// Uses the row of the country p chose, so spielerpruefen must have passed first. The player's
// chosen name then replaces the country's own.
void spieleraufnehmen(Module1& m, Zufall& z, int p) {
    m.staatskasse(p) = startkapital;
    const int c = m.spielerstaat(p);
    anfangsbeziehungen(m, z, c);
    m.laendernamen(c) = m.landnamen(p);
}

} // namespace tessaron
