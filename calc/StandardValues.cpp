#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <system_error>

#include "Calculations.h"
#include "ProgramState.h"

const int E6[6] = {10, 15, 22, 33, 47, 68};
const int E12[12] = {10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
const int E24[24] = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                     33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
const int E48[48] = {100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169,
                     178, 187, 196, 205, 215, 226, 237, 249, 261, 274, 287, 301,
                     316, 332, 348, 365, 383, 402, 422, 442, 464, 487, 511, 536,
                     562, 590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953};
const int E96[96] = {100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137,
                     140, 143, 147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191,
                     196, 200, 205, 210, 215, 221, 226, 232, 237, 243, 249, 255, 261, 267,
                     274, 280, 287, 294, 301, 309, 316, 324, 332, 340, 348, 357, 365, 374,
                     383, 392, 402, 412, 422, 432, 442, 453, 464, 475, 487, 499, 511, 523,
                     536, 549, 562, 576, 590, 604, 619, 634, 649, 665, 681, 698, 715, 732,
                     750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};

namespace {

// The decades searched: every value of the lowest rounds to zero and every value of
// the highest to infinity, so any positive finite target lies between them.
constexpr int kLowestDecade = -326;
constexpr int kHighestDecade = 309;

const int* StdMantissas;
int StdCount, StdDigits;
int StdIndex;
double StdValue;

// The target as its read-out shows it: split as every prefixed result is, the mantissa
// rounded to the digits shown and read back as the double nearest that decimal number.
// Not a number where the text cannot be read back.
double ShownTarget;

// The double nearest to the decimal number of the series value numbered StdIndex,
// counted from the first value of the lowest decade; read from its text, as a correct
// decimal reader rounds it, since mantissa times a power of ten can be one step off.
void StdValueAt()
{
    const int decade = kLowestDecade + StdIndex / StdCount;
    const int exponent = decade - (StdDigits - 1);
    // Three mantissa digits, 'e' and at most four exponent characters.
    char text[16];
    char* end = std::to_chars(text, text + 3, StdMantissas[StdIndex % StdCount]).ptr;
    *end++ = 'e';
    end = std::to_chars(end, text + sizeof text, exponent).ptr;
    if (std::from_chars(text, end, StdValue).ec == std::errc::result_out_of_range) {
        StdValue = exponent < 0 ? 0.0 : HUGE_VAL;
    }
}

// The read-out rounds the core's mantissa, NumVal, not the target itself, so the
// digits are taken from the same split; a mantissa that rounds to 1000 carries
// into the exponent as the read-out's does.
void ShowTarget()
{
    CalcPowIndex(StdTarget);
    ShownTarget = NAN;
    // "d.ddddde+XX": the significant digits shown, then the mantissa's own exponent,
    // to which the split's power of 1000 is added.
    char text[40];
    char* end = std::to_chars(text, text + sizeof text, NumVal, std::chars_format::scientific,
                              kShownDigits - 1)
                    .ptr;
    char* e = std::find(text, end, 'e');
    const char* digits = e == end ? end : e + 1;
    if (digits != end && *digits == '+') {
        ++digits;
    }
    int exponent = 0;
    if (std::from_chars(digits, end, exponent).ec != std::errc()) {
        return;
    }
    end = std::to_chars(e + 1, text + sizeof text, exponent + 3 * static_cast<int>(PowIndex)).ptr;
    double shown = 0.0;
    if (std::from_chars(text, end, shown).ec == std::errc()) {
        ShownTarget = shown;
    }
}

} // namespace

void FindStandardValues()
{
    StdMantissas = nullptr;
    if (Series == 6.0) {
        StdMantissas = E6, StdCount = 6, StdDigits = 2;
    } else if (Series == 12.0) {
        StdMantissas = E12, StdCount = 12, StdDigits = 2;
    } else if (Series == 24.0) {
        StdMantissas = E24, StdCount = 24, StdDigits = 2;
    } else if (Series == 48.0) {
        StdMantissas = E48, StdCount = 48, StdDigits = 3;
    } else if (Series == 96.0) {
        StdMantissas = E96, StdCount = 96, StdDigits = 3;
    }
    if (StdMantissas == nullptr || !(StdTarget > 0.0 && StdTarget <= DBL_MAX)) {
        StdBelow = StdAbove = NAN;
        return;
    }

    // The values rise with their number, so a bisection keeps the value at below at most
    // the target and the one at above over it.
    int below = 0;
    int above = (kHighestDecade - kLowestDecade + 1) * StdCount - 1;
    while (above - below > 1) {
        StdIndex = below + (above - below) / 2;
        StdValueAt();
        if (StdValue <= StdTarget) {
            below = StdIndex;
        } else {
            above = StdIndex;
        }
    }
    StdIndex = below;
    StdValueAt();
    StdBelow = StdValue;
    if (StdBelow == StdTarget) {
        StdAbove = StdBelow;
        return;
    }
    StdIndex = above;
    StdValueAt();
    StdAbove = StdValue;

    // A target that reads as a series value is that value, so that the parts agree
    // with what the read-out shows: 9.99999999 µF reads "10 µF", and has 10 µF below
    // and above. Series values lie a percent or more apart, so only a neighbour can
    // read the same at six digits.
    ShowTarget();
    if (ShownTarget == StdAbove) {
        StdBelow = StdAbove;
    } else if (ShownTarget == StdBelow) {
        StdAbove = StdBelow;
    }
}
