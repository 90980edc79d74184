#include "PrefixChoice.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

// The decimal exponent of value's shortest digits: -6 for 2.2e-6.
int DecimalExponent(double value)
{
    char text[64];
    const auto result =
        std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    const std::string written(text, result.ptr);
    return std::stoi(written.substr(written.find('e') + 1));
}

} // namespace

int PrefixForValue(double value, const QList<int>& offered)
{
    if (offered.isEmpty()) {
        return 0;
    }
    const int exponent = DecimalExponent(value);
    QList<int> sorted = offered;
    std::sort(sorted.begin(), sorted.end());
    // The largest power not above the value's own leaves from 1 to below 1000
    // when the list has the power three below it; the smallest when none is below.
    int chosen = sorted.front();
    for (int power : sorted) {
        if (power <= exponent) {
            chosen = power;
        }
    }
    return chosen;
}

double ShiftDecimal(double value, int power)
{
    char text[64];
    const auto result =
        std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    std::string written(text, result.ptr);
    const std::size_t e = written.find('e');
    const int exponent = std::stoi(written.substr(e + 1)) - power;
    written = written.substr(0, e + 1) + std::to_string(exponent);
    double out = 0.0;
    const auto read = std::from_chars(written.data(), written.data() + written.size(), out);
    if (read.ec == std::errc::result_out_of_range) {
        // Moved beyond every double: as far as a double goes, keeping the sign.
        const double edge = exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        return std::copysign(edge, value);
    }
    return out;
}
