#include "EngineeringText.h"

#include <cmath>

#include "NumberText.h"
#include "QuantityText.h"

ScaledText ScaleToThousands(double value, const QLocale& locale, int digits)
{
    if (value == 0) {
        return {QStringLiteral("0"), 0};
    }
    // "2.85599e-06": the rounded significant digits and the decimal exponent.
    const QString scientific = QString::number(std::abs(value), 'e', digits - 1);
    const qsizetype e = scientific.indexOf(u'e');
    QString significant = scientific.left(e).remove(u'.');
    const int decimalExponent = scientific.mid(e + 1).toInt();
    while (significant.size() > 1 && significant.back() == u'0') {
        significant.chop(1);
    }
    // Floor division, so that 10⁻⁵ goes to 10 × 10⁻⁶ and not to 0.01 × 10⁻³.
    const int exponent =
        3 * (decimalExponent >= 0 ? decimalExponent / 3 : -((2 - decimalExponent) / 3));
    const int integerDigits = decimalExponent - exponent + 1;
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
    return {mantissa, exponent};
}

QString PowerOfTenText(int exponent)
{
    return QStringLiteral("×10") + SuperscriptDigits(QString::number(exponent));
}

QString EngineeringQuantity(double quantity, const QString& unit, const QLocale& locale, int digits)
{
    if (!std::isfinite(quantity)) {
        return FormatNumber(quantity, digits) + u' ' + unit;
    }
    const ScaledText scaled = ScaleToThousands(quantity, locale, digits);
    constexpr int kLargestPrefix = 24;
    if (std::abs(scaled.exponent) > kLargestPrefix) {
        return scaled.mantissa + u' ' + PowerOfTenText(scaled.exponent) + u' ' + unit;
    }
    return scaled.mantissa + u' ' + PrefixSymbol(scaled.exponent) + unit;
}
