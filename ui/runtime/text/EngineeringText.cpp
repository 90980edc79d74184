#include "EngineeringText.h"

#include <cmath>

#include "NumberText.h"
#include "QuantityText.h"

namespace {

// The largest index with a prefix: yotta, and yocto below.
constexpr double kLargestPrefixIndex = 8;

// Floor division, so that 10⁻⁵ goes to 10 × 10⁻⁶ and not to 0.01 × 10⁻³.
int FloorThirds(int decimalExponent)
{
    return decimalExponent >= 0 ? decimalExponent / 3 : -((2 - decimalExponent) / 3);
}

} // namespace

EngineeringSplit SplitEngineering(double value, const QLocale& locale, int digits)
{
    if (value == 0) {
        return {std::signbit(value) ? kMinus + QStringLiteral("0") : QStringLiteral("0"), 0};
    }
    // "2.85599e-06": the rounded significant digits and the decimal exponent
    // of what they round to, so that 999.9996 at six digits is 1.00000e+03.
    const QString scientific = QString::number(std::abs(value), 'e', digits - 1);
    const qsizetype e = scientific.indexOf(u'e');
    QString significant = scientific.left(e).remove(u'.');
    const int decimalExponent = scientific.mid(e + 1).toInt();
    while (significant.size() > 1 && significant.back() == u'0') {
        significant.chop(1);
    }
    const int index = FloorThirds(decimalExponent);
    const int integerDigits = decimalExponent - 3 * index + 1;
    while (significant.size() < integerDigits) {
        significant += u'0';
    }
    QString mantissa = significant.left(integerDigits);
    if (significant.size() > integerDigits) {
        mantissa += DecimalMark(locale) + significant.mid(integerDigits);
    }
    if (value < 0) {
        mantissa.prepend(kMinus);
    }
    return {mantissa, static_cast<double>(index)};
}

EngineeringSplit SplitEngineering(double mantissa, double index, const QLocale& locale, int digits)
{
    EngineeringSplit split = SplitEngineering(mantissa, locale, digits);
    split.index += index;
    return split;
}

QString PowerOfTenText(int exponent)
{
    return QStringLiteral("×10") + SuperscriptDigits(QString::number(exponent));
}

QString FormatPowerIndex(double index, const QString& unit)
{
    if (!std::isfinite(index)) {
        return FormatNumber(index, 6);
    }
    const bool whole = index == std::floor(index);
    if (whole && std::abs(index) <= kLargestPrefixIndex) {
        return PrefixSymbol(3 * static_cast<int>(index)) + unit;
    }
    const QString power =
        whole && std::abs(index) < 1e15
            ? QStringLiteral("×10") +
                  SuperscriptDigits(QString::number(static_cast<long long>(index) * 3))
            : QStringLiteral("×10^") + FormatNumber(3 * index, 6);
    return unit.isEmpty() ? power : power + u' ' + unit;
}

QString EngineeringQuantity(double quantity, const QString& unit, const QLocale& locale, int digits)
{
    if (!std::isfinite(quantity)) {
        return FormatNumber(quantity, digits) + u' ' + unit;
    }
    // A typed −0 is no quantity of its own: its note reads 0.
    const EngineeringSplit split = SplitEngineering(quantity == 0 ? 0.0 : quantity, locale, digits);
    return split.mantissa + u' ' + FormatPowerIndex(split.index, unit);
}
