#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

#include <QLocale>
#include <QString>

#include "NumberText.h"

namespace {

struct Range
{
    double minimum, maximum;
};

// The first byte picks the locale (its decimal separator is accepted too) and the
// range the input allows; the rest is the typed text.
const std::array<QLocale, 4> kLocales = {QLocale::c(), QLocale(QLocale::German),
                                         QLocale(QLocale::French), QLocale(QLocale::Arabic)};
constexpr std::array<Range, 4> kRanges = {
    Range{-std::numeric_limits<double>::max(), std::numeric_limits<double>::max()},
    Range{0.0, 1e6},
    Range{1e-12, 1e12},
    Range{-1.0, 1.0},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const QLocale& locale = kLocales[data[0] & 3];
    const Range range = kRanges[(data[0] >> 2) & 3];
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1),
                                           static_cast<qsizetype>(size - 1));
    const ParsedNumber parsed = ParseNumber(text, locale, range.minimum, range.maximum);
    if (!parsed.ok) {
        if (parsed.problem.isEmpty() || parsed.problem.contains(u'\n')) {
            __builtin_trap(); // a refusal explains itself in one line
        }
        return 0;
    }
    if (!std::isfinite(parsed.value) || parsed.value < range.minimum ||
        parsed.value > range.maximum || !parsed.problem.isEmpty()) {
        __builtin_trap();
    }
    // The shortest text that gives the value back must give back the same bits.
    char shortest[64];
    const auto written = std::to_chars(shortest, shortest + sizeof shortest, parsed.value);
    const ParsedNumber again = ParseNumber(QString::fromLatin1(shortest, written.ptr - shortest),
                                           QLocale::c(), range.minimum, range.maximum);
    if (!again.ok ||
        std::bit_cast<std::uint64_t>(again.value) != std::bit_cast<std::uint64_t>(parsed.value)) {
        __builtin_trap();
    }
    return 0;
}
