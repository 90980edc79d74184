#include "ReadoutText.h"

#include <QCoreApplication>

#include "EngineeringText.h"
#include "NumberText.h"
#include "QuantityText.h"

#include <cmath>

namespace {

QString Undefined()
{
    return QCoreApplication::translate("Readout", "undefined");
}

QString None()
{
    return QCoreApplication::translate("Readout", "none", "a result that has no value at all");
}

QString Infinity(bool negative)
{
    return negative ? kMinus + QStringLiteral("∞") : QStringLiteral("∞");
}

// A finite number with the given significant digits, the locale's decimal
// separator and typographic minus signs.
QString Digits(double value, const QLocale& locale, int digits)
{
    QString text = QString::number(value, 'g', digits);
    text.replace(u'.', DecimalMark(locale));
    text.replace(u'-', kMinus);
    return text;
}

ReadoutText Make(QString number, QString unit, QString explanation = {})
{
    ReadoutText out;
    out.text = unit.isEmpty() ? number : number + u' ' + unit;
    out.number = std::move(number);
    out.unit = std::move(unit);
    out.explanation = std::move(explanation);
    return out;
}

ReadoutText MakeUndefined(QString explanation)
{
    return Make(Undefined(), {}, std::move(explanation));
}

QString InfiniteExplanation()
{
    return QCoreApplication::translate("Readout", "The inputs make this result infinite.");
}

QString Sanitised(QString cell)
{
    cell.replace(u'\t', u' ');
    cell.replace(u'\n', u' ');
    cell.replace(u'\r', u' ');
    cell.replace(kMinus, u'-');
    return cell;
}

} // namespace

ReadoutText PresentSplit(double mantissa, double index, const QString& unit, const QLocale& locale,
                         int digits)
{
    if (std::isnan(mantissa) && std::isinf(index)) {
        if (index < 0) {
            return Make(QStringLiteral("0"), unit);
        }
        return Make(Infinity(false), unit, InfiniteExplanation());
    }
    if (std::isfinite(mantissa) && std::isfinite(index)) {
        const EngineeringSplit split = SplitEngineering(mantissa, index, locale, digits);
        return Make(split.mantissa, FormatPowerIndex(split.index, unit));
    }
    return MakeUndefined(
        QCoreApplication::translate("Readout", "The inputs give no defined value: the result is "
                                               "negative or not a number."));
}

ReadoutText PresentValue(double value, const QString& unit, const QLocale& locale, int digits)
{
    if (std::isnan(value)) {
        return MakeUndefined(QCoreApplication::translate(
            "Readout", "The inputs give no defined value: the result is not a number."));
    }
    if (std::isinf(value)) {
        return Make(Infinity(value < 0), unit, InfiniteExplanation());
    }
    // Where plain digits would need an exponent ("2.85599e-06"), the value reads as
    // every other result beyond the prefixes does: 2.85599 ×10⁻⁶.
    const QString scientific = QString::number(value, 'e', digits - 1);
    const int exponent = scientific.mid(scientific.indexOf(u'e') + 1).toInt();
    if (value != 0 && (exponent < -4 || exponent >= digits)) {
        const EngineeringSplit split = SplitEngineering(value, locale, digits);
        const QString power = PowerOfTenText(3 * static_cast<int>(split.index));
        return Make(split.mantissa, unit.isEmpty() ? power : power + u' ' + unit);
    }
    return Make(Digits(value, locale, digits), unit);
}

ReadoutText PresentPercent(double value, const QLocale& locale)
{
    const QString unit = QStringLiteral("%");
    if (std::isnan(value)) {
        return MakeUndefined(QCoreApplication::translate(
            "Readout", "The inputs give no defined value: the result is not a number."));
    }
    if (std::isinf(value)) {
        return Make(Infinity(value < 0), unit, InfiniteExplanation());
    }
    QString digits = QString::number(std::abs(value), 'f', 2);
    digits.replace(u'.', DecimalMark(locale));
    if (std::round(std::abs(value) * 100.0) == 0.0) {
        return Make(digits, unit);
    }
    return Make((value < 0 ? kMinus : QStringLiteral("+")) + digits, unit);
}

ReadoutText PresentNone(const QString& explanation)
{
    return Make(None(), {}, explanation);
}

ReadoutText PresentInput(double number, int prefixExponent, const QString& unit,
                         const QLocale& locale)
{
    return Make(FormatInputNumber(number, locale), PrefixSymbol(prefixExponent) + unit);
}

QList<QString> LongestReadoutTexts(ReadoutKind kind, const QLocale& locale, int digits)
{
    QList<QString> texts{Undefined(), None(), Infinity(true)};
    if (kind == ReadoutKind::Mantissa) {
        // The mantissa is below 1000: at most three digits before the decimal mark.
        if (digits > 3) {
            texts.push_back(kMinus + QStringLiteral("999") + DecimalMark(locale) +
                            QString(digits - 3, u'9'));
        } else {
            texts.push_back(Digits(-999.0, locale, digits));
        }
    } else if (kind == ReadoutKind::Percent) {
        // A frequency error between standard parts stays within a few hundred percent.
        texts.push_back(kMinus + QStringLiteral("999") + DecimalMark(locale) +
                        QStringLiteral("99"));
    } else {
        texts.push_back(Digits(-0.000888888888888, locale, digits));
        texts.push_back(SplitEngineering(-8.8888888888888888e-304, locale, digits).mantissa + u' ' +
                        PowerOfTenText(-306));
    }
    return texts;
}

QString CopyText(const ReadoutText& shown)
{
    return Sanitised(shown.text);
}

QString ExactText(double value, const QLocale& locale)
{
    return std::isfinite(value) ? FormatInputNumber(value, locale) : QString();
}

QString CopyTable(const QList<std::pair<QString, ReadoutText>>& rows)
{
    QString out;
    for (const auto& [quantity, shown] : rows) {
        out += Sanitised(quantity) + u'\t' + Sanitised(shown.number) + u'\t' +
               Sanitised(shown.unit) + u'\t' + Sanitised(shown.exact) + u'\n';
    }
    return out;
}
