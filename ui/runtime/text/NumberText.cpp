#include "NumberText.h"

#include <QCoreApplication>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A separator of the locale when it is one character, otherwise nothing.
QChar SingleChar(const QString& s)
{
    return s.size() == 1 ? s.front() : QChar();
}

// The locale's group separator when it is a character people also use as a
// decimal mark; a space or an apostrophe cannot be mistaken for one.
QChar GroupMark(const QLocale& locale)
{
    const QChar c = SingleChar(locale.groupSeparator());
    return c == u'.' || c == u',' ? c : QChar();
}

// One whole sentence for each mark, so that a translation gives the mark's name its
// own article and case.
QString NotADecimalMark(const QString& typed, QChar mark, const QString& fixed)
{
    if (mark == u'.') {
        return QCoreApplication::translate("Input",
                                           "In %1 the point is not a decimal mark here: write %2.")
            .arg(typed, fixed);
    }
    if (mark == u',') {
        return QCoreApplication::translate("Input",
                                           "In %1 the comma is not a decimal mark here: write %2.")
            .arg(typed, fixed);
    }
    return QCoreApplication::translate("Input",
                                       "In %1 the '%2' is not a decimal mark here: write %3.")
        .arg(typed, QString(mark), fixed);
}

// The decimal reading of intDigits.fracDigits with the exponent, through the plain
// ASCII that std::from_chars reads with correct rounding.
ScannedNumber Convert(bool negative, const QString& intDigits, const QString& fracDigits,
                      const QString& exponent, int length)
{
    std::string plain;
    if (negative) {
        plain.push_back('-');
    }
    plain += intDigits.toStdString();
    if (!fracDigits.isEmpty()) {
        plain.push_back('.');
        plain += fracDigits.toStdString();
    }
    if (!exponent.isEmpty()) {
        plain.push_back('e');
        plain += exponent.toStdString();
    }
    ScannedNumber out;
    out.length = length;
    const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), out.value);
    if (ec == std::errc::result_out_of_range) {
        // from_chars reports overflow and underflow alike: the decimal order of the
        // first significant digit tells them apart.
        const QString digits = intDigits + fracDigits;
        qsizetype first = 0;
        while (first < digits.size() && digits[first] == u'0') {
            ++first;
        }
        const long long order = static_cast<long long>(intDigits.size()) - 1 - first;
        bool expOk = false;
        const long long exp = exponent.isEmpty() ? 0 : exponent.toLongLong(&expOk);
        // Compared as exp >= -order: the exponent may be any long long, and the sum overflow.
        const bool huge = expOk || exponent.isEmpty() ? exp >= -order : !exponent.startsWith(u'-');
        if (huge) {
            out.value = negative ? -std::numeric_limits<double>::infinity()
                                 : std::numeric_limits<double>::infinity();
        } else {
            out.value = negative ? -0.0 : 0.0;
            out.tooSmall = true;
        }
    } else if (ec != std::errc() || end != plain.data() + plain.size()) {
        return {};
    }
    if (out.value != 0 && std::abs(out.value) < std::numeric_limits<double>::min()) {
        out.tooSmall = true;
    }
    out.ok = true;
    return out;
}

ScannedNumber Refused(QString problem)
{
    ScannedNumber out;
    out.problem = std::move(problem);
    return out;
}

// Digit groups as the locale writes them: one to three digits (not a lone leading
// zero), then groups of exactly three.
bool LooksGrouped(const QList<QString>& groups)
{
    if (groups.size() < 2 || groups.front().isEmpty() || groups.front().size() > 3 ||
        groups.front().front() == u'0') {
        return false;
    }
    for (qsizetype k = 1; k < groups.size(); ++k) {
        if (groups[k].size() != 3) {
            return false;
        }
    }
    return true;
}

} // namespace

QString SuperscriptDigits(const QString& plain)
{
    static const QString digits = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    QString out;
    for (QChar c : plain) {
        if (c >= u'0' && c <= u'9') {
            out += digits[c.unicode() - u'0'];
        } else if (c == u'-') {
            out += QStringLiteral("⁻");
        }
    }
    return out;
}

QChar DecimalMark(const QLocale& locale)
{
    const QChar c = SingleChar(locale.decimalPoint());
    return c.isNull() ? QChar(u'.') : c;
}

ScannedNumber ScanNumber(const QString& text, const QLocale& locale)
{
    const QChar decimal = DecimalMark(locale);
    const QChar group = GroupMark(locale);
    const auto isMark = [&](QChar c) { return c == u'.' || c == u',' || c == decimal; };
    const auto isDecimal = [&](QChar c) { return c == u'.' || c == decimal; };

    const int n = static_cast<int>(text.size());
    int i = 0;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-' || text[i] == kMinus)) {
        negative = text[i] != u'+';
        ++i;
    }
    QList<QString> segments{QString()};
    QList<QChar> marks;
    bool anyDigit = false;
    while (i < n && (IsDigit(text[i]) || isMark(text[i]))) {
        if (IsDigit(text[i])) {
            segments.back() += text[i];
            anyDigit = true;
        } else {
            marks.push_back(text[i]);
            segments.push_back(QString());
        }
        ++i;
    }
    if (!anyDigit) {
        return {};
    }
    const QString typed = text.left(i);

    // An exponent only when digits follow, so that "1E" is left for a prefix.
    QString exponent;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        int j = i + 1;
        QString exp;
        if (j < n && (text[j] == u'+' || text[j] == u'-' || text[j] == kMinus)) {
            exp += text[j] == u'+' ? QString() : QStringLiteral("-");
            ++j;
        }
        const int digitsStart = j;
        while (j < n && IsDigit(text[j])) {
            exp += text[j];
            ++j;
        }
        if (j > digitsStart) {
            exponent = exp;
            i = j;
        }
    }

    if (marks.isEmpty()) {
        return Convert(negative, segments.front(), {}, exponent, i);
    }
    if (marks.size() == 1) {
        const QChar mark = marks.front();
        // "1.000" where the point groups thousands, "1,000" where the comma does: the
        // locale reads it one way, many people the other.
        const bool groupShape = mark == group && exponent.isEmpty() && LooksGrouped(segments);
        if (groupShape) {
            const QString sign = negative ? QStringLiteral("-") : QString();
            const ScannedNumber asDecimal = Convert(negative, segments[0], segments[1], {}, i);
            return Refused(QCoreApplication::translate("Input",
                                                       "%1 could mean %2 or %3: write %2 or %3 "
                                                       "(digits are not grouped here).")
                               .arg(typed, FormatInputNumber(asDecimal.value, locale),
                                    sign + segments[0] + segments[1]));
        }
        if (!isDecimal(mark)) {
            QString fixed = typed;
            fixed.replace(mark, decimal);
            return Refused(NotADecimalMark(typed, mark, fixed));
        }
        return Convert(negative, segments[0], segments[1], exponent, i);
    }

    // Two or more marks: digit grouping, perhaps with a decimal part after it.
    QList<QString> groups = segments;
    QString fraction;
    const bool lastIsDecimal = isDecimal(marks.back()) && marks.back() != group;
    if (lastIsDecimal) {
        fraction = groups.takeLast();
    }
    const qsizetype groupMarks = lastIsDecimal ? marks.size() - 1 : marks.size();
    bool grouped = !group.isNull() && LooksGrouped(groups);
    for (qsizetype k = 0; k < groupMarks; ++k) {
        grouped = grouped && marks[k] == group;
    }
    if (grouped) {
        QString plain = (negative ? QStringLiteral("-") : QString()) + groups.join(QString());
        if (lastIsDecimal) {
            plain += decimal + fraction;
        }
        return Refused(QCoreApplication::translate(
                           "Input", "%1 groups its digits: write %2 (digits are not grouped "
                                    "here).")
                           .arg(typed, plain));
    }
    return Refused(
        QCoreApplication::translate("Input", "%1 has more than one decimal mark.").arg(typed));
}

QString RangeProblem(const ScannedNumber& number, double minimum, double maximum, bool belowMaximum)
{
    const QString range =
        (belowMaximum ? QCoreApplication::translate("Input", "enter a value from %1 to below %2.")
                      : QCoreApplication::translate("Input", "enter a value from %1 to %2."))
            .arg(FormatNumber(minimum, 6), FormatNumber(maximum, 6));
    if (number.tooSmall && minimum <= 0 && maximum >= 0) {
        return QCoreApplication::translate(
            "Input",
            "Too small: the smallest nonzero magnitude is 2.2e-308; enter 0 or a larger value.");
    }
    // Below the smallest normal double and outside the range: the range says it all.
    const double value = number.tooSmall
                             ? std::copysign(std::numeric_limits<double>::min(), number.value)
                             : number.value;
    if (value > maximum || (belowMaximum && value == maximum)) {
        return QCoreApplication::translate("Input", "Too large: %1").arg(range);
    }
    if (value < minimum) {
        return QCoreApplication::translate("Input", "Too low: %1").arg(range);
    }
    return {};
}

ParsedNumber ParseNumber(const QString& text, const QLocale& locale, double minimum, double maximum)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        return {false, 0.0, QCoreApplication::translate("Input", "Enter a number.")};
    }
    const ScannedNumber number = ScanNumber(trimmed, locale);
    if (!number.ok && !number.problem.isEmpty()) {
        return {false, 0.0, number.problem};
    }
    if (!number.ok || number.length != trimmed.size()) {
        return {false, 0.0,
                QCoreApplication::translate(
                    "Input", "Not a number: use digits, a decimal mark and an optional "
                             "exponent, as in 4.7 or 4.7e-6.")};
    }
    const QString problem = RangeProblem(number, minimum, maximum);
    if (!problem.isEmpty()) {
        return {false, 0.0, problem};
    }
    return {true, number.value, {}};
}

QString FormatInputNumber(double value, const QLocale& locale)
{
    if (!std::isfinite(value)) {
        return FormatNumber(value, 6);
    }
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    QString exponent;
    const qsizetype e = text.indexOf(u'e');
    if (e >= 0) {
        exponent = text.mid(e + 1);
        text.truncate(e);
        const bool negativeExponent = exponent.startsWith(u'-');
        exponent.remove(0, exponent.startsWith(u'-') || exponent.startsWith(u'+') ? 1 : 0);
        while (exponent.size() > 1 && exponent.front() == u'0') {
            exponent.remove(0, 1);
        }
        exponent =
            QStringLiteral("e") + (negativeExponent ? QStringLiteral("-") : QString()) + exponent;
    }
    text.replace(u'.', DecimalMark(locale));
    return text + exponent;
}

QString FormatNumber(double value, int digits)
{
    if (std::isnan(value)) {
        return QStringLiteral("NaN");
    }
    if (std::isinf(value)) {
        return value > 0 ? QStringLiteral("∞") : kMinus + QStringLiteral("∞");
    }
    QString text = QString::number(value, 'g', digits);
    if (text.startsWith(u'-')) {
        text.replace(0, 1, kMinus);
    }
    return text;
}

std::span<const SiPrefix> SiPrefixes()
{
    // Symbols are case-sensitive, as m (milli) and M (mega) must be.
    static constexpr SiPrefix prefixes[] = {
        {u"y", u"yocto", -24}, {u"z", u"zepto", -21}, {u"a", u"atto", -18}, {u"f", u"femto", -15},
        {u"p", u"pico", -12},  {u"n", u"nano", -9},   {u"µ", u"micro", -6}, {u"m", u"milli", -3},
        {u"k", u"kilo", 3},    {u"M", u"mega", 6},    {u"G", u"giga", 9},   {u"T", u"tera", 12},
        {u"P", u"peta", 15},   {u"E", u"exa", 18},    {u"Z", u"zetta", 21}, {u"Y", u"yotta", 24},
    };
    return prefixes;
}
