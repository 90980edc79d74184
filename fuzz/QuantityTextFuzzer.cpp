#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include <QLocale>
#include <QString>

#include "NumberText.h"
#include "QuantityText.h"

namespace {

// The four inputs of the calculator as the layout gives them, each with its range.
const std::array<QuantityInput, 4> kInputs = {
    QuantityInput{QStringLiteral("Resistance"),
                  QStringLiteral("Ω"),
                  QStringLiteral("ohm"),
                  {-3, 0, 3, 6},
                  true},
    QuantityInput{QStringLiteral("Inductance"),
                  QStringLiteral("H"),
                  QStringLiteral("henry"),
                  {-9, -6, -3, 0}},
    QuantityInput{QStringLiteral("Capacitance"),
                  QStringLiteral("F"),
                  QStringLiteral("farad"),
                  {-12, -9, -6, -3}},
    QuantityInput{QStringLiteral("Frequency"),
                  QStringLiteral("Hz"),
                  QStringLiteral("hertz"),
                  {0, 3, 6, 9},
                  false,
                  0.0,
                  1e12},
};
// The Design window's tolerances: a percentage from 0 to below 100, with no multiplier.
const QuantityInput kTolerance{QStringLiteral("Inductance tolerance"),
                               QStringLiteral("%"),
                               QStringLiteral("percent"),
                               {0},
                               false,
                               0.0,
                               100.0,
                               true};
const std::array<QLocale, 4> kLocales = {QLocale(QLocale::English, QLocale::UnitedStates),
                                         QLocale(QLocale::German, QLocale::Germany),
                                         QLocale(QLocale::French, QLocale::France), QLocale::c()};

// One line that a tooltip and the standard error show as it is: no control
// character, no line or paragraph separator, no half of a surrogate pair.
bool OneLine(const QString& s)
{
    if (!s.isValidUtf16()) {
        return false;
    }
    for (QChar c : s) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c == QChar(0x2028) || c == QChar(0x2029)) {
            return false;
        }
    }
    return true;
}

} // namespace

// The first byte picks the locale and the input (bit 4 a tolerance, else bits 2 and 3
// one of the calculator's); the rest is the typed text. A refusal explains itself in
// one line; an accepted text gives a number within the input's range, below a maximum
// the input refuses (a tolerance lies in [0, 100)), and a prefix the input offers, and
// what the field then shows reads back as exactly that number, with no prefix of its own.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const QLocale& locale = kLocales[data[0] & 3];
    const QuantityInput& input = (data[0] & 0x10) != 0 ? kTolerance : kInputs[(data[0] >> 2) & 3];
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1),
                                           static_cast<qsizetype>(size - 1));
    const ParsedQuantity parsed = ParseQuantity(text, locale, input);
    if (!parsed.ok) {
        if (parsed.problem.isEmpty() || !OneLine(parsed.problem)) {
            __builtin_trap();
        }
        return 0;
    }
    if (!parsed.problem.isEmpty() || !std::isfinite(parsed.number) ||
        parsed.number < input.minimum || parsed.number > input.maximum ||
        (input.belowMaximum && parsed.number >= input.maximum) ||
        (parsed.prefix && !input.prefixes.contains(*parsed.prefix))) {
        __builtin_trap();
    }
    const QString shown = FormatInputNumber(parsed.number, locale);
    const ParsedQuantity again = ParseQuantity(shown, locale, input);
    if (!again.ok || again.prefix ||
        std::bit_cast<std::uint64_t>(again.number) != std::bit_cast<std::uint64_t>(parsed.number)) {
        __builtin_trap();
    }
    return 0;
}
