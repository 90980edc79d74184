/*
 * Typed text becomes a double within limits, and doubles become text for people. ParseNumber trims
 * the text, has Normalise rewrite it as plain ASCII, converts that with std::from_chars, which
 * knows no locale, and then checks the limits. FormatNumber writes the other way; its text also
 * supplies the limits in ParseNumber's message and the odd cases of FormatPowerIndex.
 */
#include "NumberText.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

// A single UTF-16 unit, so Normalise can compare against kMinus[0]. FormatNumber writes it and
// Normalise reads it, so a negative number copied from a read-out can be typed back.
const QString kMinus = QStringLiteral("\u2212");

// Builds the plain ASCII form of an accepted text, or nothing when the text is
// not a number in the accepted notation.
bool Normalise(const QString& text, QChar localeDecimal, std::string& out)
{
    out.clear();
    int i = 0;
    const int n = static_cast<int>(text.size());
    // Returns how many digits it copied, which lets the callers below refuse a mantissa or an
    // exponent without digits.
    auto digitsAt = [&](int& pos) {
        const int start = pos;
        while (pos < n && text[pos] >= u'0' && text[pos] <= u'9') {
            out.push_back(static_cast<char>(text[pos].unicode()));
            ++pos;
        }
        return pos - start;
    };
    // A plus is skipped but not copied, because from_chars rejects a leading one.
    auto signAt = [&](int& pos) {
        if (pos < n && (text[pos] == u'+' || text[pos] == u'-' || text[pos] == kMinus[0])) {
            if (text[pos] != u'+') {
                out.push_back('-');
            }
            ++pos;
        }
    };

    signAt(i);
    int mantissaDigits = digitsAt(i);
    // Only one separator is taken, and there is no digit grouping: with a decimal comma, "-4,7E3"
    // becomes "-4.7e3", while "1.234,5" stops at the comma and is refused by the final length
    // test.
    if (i < n && (text[i] == u'.' || text[i] == localeDecimal)) {
        out.push_back('.');
        ++i;
        // Digits on both sides count together, so "4." and ".5" pass and "." alone does not.
        mantissaDigits += digitsAt(i);
    }
    if (mantissaDigits == 0) {
        return false;
    }
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        out.push_back('e');
        ++i;
        signAt(i);
        if (digitsAt(i) == 0) {
            return false;
        }
    }
    return i == n;
}

QString Superscript(const QString& plain)
{
    static const QString digits = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    QString out;
    for (QChar c : plain) {
        if (c >= u'0' && c <= u'9') {
            // Indexing works because each superscript digit is one UTF-16 unit. "-30" gives "⁻³⁰";
            // other characters are dropped.
            out += digits[c.unicode() - u'0'];
        } else if (c == u'-') {
            out += QStringLiteral("⁻");
        }
    }
    return out;
}

} // namespace

ParsedNumber ParseNumber(const QString& text, const QLocale& locale, double minimum, double maximum)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        return {false, 0.0, QStringLiteral("Enter a number.")};
    }
    std::string plain;
    // front() needs a non-empty decimal separator from the locale.
    if (!Normalise(trimmed, locale.decimalPoint().front(), plain)) {
        return {false, 0.0,
                QStringLiteral("Not a number: use digits, a decimal point and an optional "
                               "exponent, as in 4.7 or 4.7e-6.")};
    }
    double value = 0.0;
    const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    const QString range = QStringLiteral("Enter a value from %1 to %2.")
                              .arg(FormatNumber(minimum, 6), FormatNumber(maximum, 6));
    // from_chars reports overflow and underflow alike; both lie outside what can be entered.
    if (ec != std::errc() || end != plain.data() + plain.size() || value < minimum ||
        value > maximum) {
        return {false, 0.0, range};
    }
    return {true, value, {}};
}

QString FormatNumber(double value, int digits)
{
    if (std::isnan(value)) {
        return QStringLiteral("NaN");
    }
    if (std::isinf(value)) {
        return value > 0 ? QStringLiteral("∞") : kMinus + QStringLiteral("∞");
    }
    // The 'g' form turns to an exponent for large and small values: 1234567 with 6 digits gives
    // "1.23457e+06". Only a leading minus is replaced below, so the exponent keeps its ASCII sign.
    QString text = QString::number(value, 'g', digits);
    if (text.startsWith(u'-')) {
        text.replace(0, 1, kMinus);
    }
    return text;
}

QString FormatPowerIndex(double index, const QString& unit)
{
    // Must come before the casts to integer below, which are undefined for infinities and NaN. The
    // unit is left out here.
    if (!std::isfinite(index)) {
        return FormatNumber(index, 6);
    }
    static const QString prefixes[] = {
        QStringLiteral("y"), QStringLiteral("z"), QStringLiteral("a"), QStringLiteral("f"),
        QStringLiteral("p"), QStringLiteral("n"), QStringLiteral("µ"), QStringLiteral("m"),
        QString(),           QStringLiteral("k"), QStringLiteral("M"), QStringLiteral("G"),
        QStringLiteral("T"), QStringLiteral("P"), QStringLiteral("E"), QStringLiteral("Z"),
        QStringLiteral("Y"),
    };
    constexpr int kLowest = -8, kHighest = 8;
    if (index == std::floor(index) && index >= kLowest && index <= kHighest) {
        // Index -8 is the first entry, so -2 reads entry 6, "µ", and 0 reads the empty entry 8,
        // leaving the bare unit.
        return prefixes[static_cast<int>(index) - kLowest] + unit;
    }
    // The 1e15 bound keeps the cast and the multiplication by 3 within long long. Index -10 gives
    // "×10⁻³⁰"; a fractional 0.5 gives "×10^1.5".
    const QString power = index == std::floor(index) && std::abs(index) < 1e15
                              ? QStringLiteral("×10") +
                                    Superscript(QString::number(static_cast<long long>(index) * 3))
                              : QStringLiteral("×10^") + FormatNumber(3 * index, 6);
    return unit.isEmpty() ? power : power + u' ' + unit;
}
