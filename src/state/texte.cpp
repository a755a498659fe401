#include "state/texte.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace tessaron {

QString str(std::int64_t n) {
    // One allocation: the science rows call this for every technology at every turn.
    std::array<char, 24> puffer{' '};
    const char* ende = std::to_chars(puffer.data() + 1, puffer.data() + puffer.size(), n).ptr;
    const char* anfang = n >= 0 ? puffer.data() : puffer.data() + 1;
    return QString::fromLatin1(anfang, ende - anfang);
}

QString format(double wert, int nachkommastellen, const QLocale& ort) {
    if (!std::isfinite(wert) || nachkommastellen < 0) return QString::number(wert);
    // The shortest text that reads back as the same double is the decimal a person sees:
    // 1998 / 120 gives "16.65" there, though its binary value lies just below the half.
    std::array<char, 512> puffer{};
    const auto [ende, fehler] = std::to_chars(puffer.data(), puffer.data() + puffer.size(),
                                              std::fabs(wert), std::chars_format::fixed);
    const std::string_view text(puffer.data(), static_cast<std::size_t>(ende - puffer.data()));
    const std::size_t punkt = std::min(text.find('.'), text.size());
    std::string ziffern(text.substr(0, punkt));
    std::string rest(punkt < text.size() ? text.substr(punkt + 1) : std::string_view{});
    rest.resize(static_cast<std::size_t>(nachkommastellen) + 1, '0');
    ziffern += rest.substr(0, rest.size() - 1);
    // Half away from zero: the sign is put back afterwards.
    if (rest.back() >= '5') {
        std::size_t i = ziffern.size();
        while (i > 0 && ziffern[i - 1] == '9') ziffern[--i] = '0';
        if (i == 0)
            ziffern.insert(ziffern.begin(), '1');
        else
            ++ziffern[i - 1];
    }
    const std::size_t ganz = ziffern.size() - static_cast<std::size_t>(nachkommastellen);
    QString s = QString::fromLatin1(ziffern.data(), static_cast<qsizetype>(ganz));
    if (nachkommastellen > 0)
        s += ort.decimalPoint() + QString::fromLatin1(ziffern.data() + ganz, nachkommastellen);
    // A value that shows as zero shows without a sign.
    const bool null = ziffern.find_first_not_of('0') == std::string::npos;
    return wert < 0 && !null ? QStringLiteral("-") + s : s;
}

std::int64_t cint(double wert) {
    return static_cast<std::int64_t>(std::nearbyint(wert));
}

std::int64_t intfloor(double wert) {
    return static_cast<std::int64_t>(std::floor(wert));
}

} // namespace tessaron
