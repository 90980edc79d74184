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
    bool belowMaximum = false; // the maximum itself is refused
};

// The first byte picks the locale (its decimal separator is accepted too) and the
// range the input allows (bit 6 a tolerance's, 0 to below 100); the rest is the typed
// text.
const std::array<QLocale, 4> kLocales = {QLocale::c(), QLocale(QLocale::German),
                                         QLocale(QLocale::French), QLocale(QLocale::Arabic)};
constexpr std::array<Range, 4> kRanges = {
    Range{-std::numeric_limits<double>::max(), std::numeric_limits<double>::max()},
    Range{0.0, 1e6},
    Range{1e-12, 1e12},
    Range{-1.0, 1.0},
};
constexpr Range kTolerance{0.0, 100.0, true};

// A tolerance's text is read as the number it starts with and refused past its range:
// what is accepted lies in [0, 100), 100 itself included among the refusals, each
// explained in one line, and it is what the plain reading of [0, 100] gives.
void CheckBelowMaximum(const QString& text, const QLocale& locale)
{
    const QString trimmed = text.trimmed();
    const ScannedNumber number = ScanNumber(trimmed, locale);
    if (!number.ok || number.length != trimmed.size()) {
        return;
    }
    const QString problem =
        RangeProblem(number, kTolerance.minimum, kTolerance.maximum, kTolerance.belowMaximum);
    const ParsedNumber plain = ParseNumber(text, locale, kTolerance.minimum, kTolerance.maximum);
    if (!problem.isEmpty()) {
        if (problem.contains(u'\n') || (plain.ok && plain.value < kTolerance.maximum)) {
            __builtin_trap();
        }
        return;
    }
    if (number.tooSmall || !(number.value >= kTolerance.minimum) ||
        !(number.value < kTolerance.maximum) || !plain.ok ||
        std::bit_cast<std::uint64_t>(plain.value) != std::bit_cast<std::uint64_t>(number.value)) {
        __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const QLocale& locale = kLocales[data[0] & 3];
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1),
                                           static_cast<qsizetype>(size - 1));
    if ((data[0] & 0x40) != 0) {
        CheckBelowMaximum(text, locale);
        return 0;
    }
    const Range range = kRanges[(data[0] >> 2) & 3];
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
