#include "QuantityText.h"

#include <QCoreApplication>

#include <cfloat>
#include <cmath>
#include <limits>

#include "NumberText.h"
#include "PrefixChoice.h"
#include "QuotedName.h"

namespace {

const SiPrefix* FindPrefix(int exponent)
{
    for (const SiPrefix& p : SiPrefixes()) {
        if (p.exponent == exponent) {
            return &p;
        }
    }
    return nullptr;
}

// The exponent of a typed prefix: the SI symbols, "u" and "U" for µ, "K" for k as
// SPICE users type it, and SPICE's "meg" in any case.
std::optional<int> ReadPrefix(const QString& typed)
{
    if (typed.compare(u"meg", Qt::CaseInsensitive) == 0) {
        return 6;
    }
    if (typed == u"u" || typed == u"U") {
        return -6;
    }
    if (typed == u"K") {
        return 3;
    }
    for (const SiPrefix& p : SiPrefixes()) {
        if (typed == QStringView(p.symbol)) {
            return p.exponent;
        }
    }
    return std::nullopt;
}

// The ways the input's unit may be written after the number.
QList<std::pair<QString, Qt::CaseSensitivity>> UnitSpellings(const QuantityInput& input)
{
    QList<std::pair<QString, Qt::CaseSensitivity>> out;
    if (!input.unitSymbol.isEmpty()) {
        out.push_back({input.unitSymbol, Qt::CaseSensitive});
        out.push_back({input.unitSymbol, Qt::CaseInsensitive});
    }
    if (!input.unitName.isEmpty()) {
        out.push_back({input.unitName, Qt::CaseInsensitive});
        out.push_back({input.unitName + u's', Qt::CaseInsensitive});
        if (input.unitName.endsWith(u'y')) {
            out.push_back({input.unitName.chopped(1) + QStringLiteral("ies"), Qt::CaseInsensitive});
        }
    }
    return out;
}

// A prefix as typed and the power of ten it stands for.
struct TypedPrefix
{
    QString typed; // empty when only the unit was written
    int exponent = 0;
    bool unitAlone = false; // the base unit without a prefix: "2.2e-6 F"
};

// What a suffix ("k", "kΩ", "k ohm", "Ω") chooses, if it is a prefix, the unit, or
// both.
std::optional<TypedPrefix> ReadSuffix(const QString& suffix, const QuantityInput& input)
{
    for (const auto& [spelling, cs] : UnitSpellings(input)) {
        if (suffix.endsWith(spelling, cs)) {
            const QString rest = suffix.chopped(spelling.size()).trimmed();
            if (rest.isEmpty()) {
                return TypedPrefix{QString(), 0, true};
            }
            if (const auto exponent = ReadPrefix(rest)) {
                return TypedPrefix{rest, *exponent};
            }
        }
    }
    if (const auto exponent = ReadPrefix(suffix)) {
        return TypedPrefix{suffix, *exponent};
    }
    return std::nullopt;
}

bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

QString JoinChoices(const QStringList& items, const QString& separator)
{
    if (items.size() <= 1) {
        return items.join(QString());
    }
    return QCoreApplication::translate("Input", "%1 or %2")
        .arg(items.mid(0, items.size() - 1).join(separator), items.back());
}

QString JoinWords(const QStringList& items)
{
    return JoinChoices(items, QCoreApplication::translate(
                                  "Input", ", ", "between prefixes or units of a list of choices"));
}

// Beside numbers written with a decimal comma a comma would split "4,7" in two, so
// a list of numbers takes a separator of its own.
QString JoinNumbers(const QStringList& items)
{
    return JoinChoices(
        items, QCoreApplication::translate("Input", ", ", "between numbers of a list of examples"));
}

QString OfferedPrefixes(const QuantityInput& input)
{
    QStringList items;
    for (int exponent : input.prefixes) {
        items.push_back(exponent == 0 ? QCoreApplication::translate("Input", "no prefix")
                                      : PrefixSymbol(exponent));
    }
    return JoinWords(items);
}

QString OfferedUnits(const QuantityInput& input)
{
    QStringList items;
    for (int exponent : input.prefixes) {
        items.push_back(PrefixSymbol(exponent) + input.unitSymbol);
    }
    return JoinWords(items);
}

// A quantity's name stands in these sentences as the layout writes it, without the
// article a language may need before it; its comment tells the translator so.
QString WrongUnit(const QuantityInput& input)
{
    if (input.quantity.isEmpty()) {
        return QCoreApplication::translate("Input", "The unit here is in %1: use %2.")
            .arg(input.unitSymbol, OfferedUnits(input));
    }
    return QCoreApplication::translate(
               "Input", "%1 is in %2: use %3.",
               "%1 names a quantity as its label does (\"Inductance\"), without its article")
        .arg(input.quantity, input.unitSymbol, OfferedUnits(input));
}

// A prefix's name in the user's language ("micro", "Mikro").
QString PrefixName(const SiPrefix& prefix)
{
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("Input", "yocto"), QT_TRANSLATE_NOOP("Input", "zepto"),
        QT_TRANSLATE_NOOP("Input", "atto"),  QT_TRANSLATE_NOOP("Input", "femto"),
        QT_TRANSLATE_NOOP("Input", "pico"),  QT_TRANSLATE_NOOP("Input", "nano"),
        QT_TRANSLATE_NOOP("Input", "micro"), QT_TRANSLATE_NOOP("Input", "milli"),
        QT_TRANSLATE_NOOP("Input", "kilo"),  QT_TRANSLATE_NOOP("Input", "mega"),
        QT_TRANSLATE_NOOP("Input", "giga"),  QT_TRANSLATE_NOOP("Input", "tera"),
        QT_TRANSLATE_NOOP("Input", "peta"),  QT_TRANSLATE_NOOP("Input", "exa"),
        QT_TRANSLATE_NOOP("Input", "zetta"), QT_TRANSLATE_NOOP("Input", "yotta"),
    };
    const QString name = QString::fromUtf16(prefix.name);
    for (const char* written : names) {
        if (name == QLatin1StringView(written)) {
            return QCoreApplication::translate("Input", written);
        }
    }
    return name;
}

QString NotOffered(const QString& typed, int exponent, const QuantityInput& input)
{
    if (exponent == 0) {
        if (input.quantity.isEmpty()) {
            return QCoreApplication::translate("Input", "This value needs a prefix here: use %1.")
                .arg(OfferedUnits(input));
        }
        return QCoreApplication::translate(
                   "Input", "%1 needs a prefix here: use %2.",
                   "%1 names a quantity as its label does (\"Inductance\"), without its article")
            .arg(input.quantity, OfferedUnits(input));
    }
    const SiPrefix* p = FindPrefix(exponent);
    return QCoreApplication::translate("Input", "%1 (%2) is not offered here: use %3.")
        .arg(typed, PrefixName(*p), OfferedPrefixes(input));
}

QString Unreadable(const QString& text, const QLocale& locale, const QuantityInput& input)
{
    QString prefix;
    for (int exponent : input.prefixes) {
        if (exponent != 0) {
            prefix = PrefixSymbol(exponent);
            break;
        }
    }
    const QString mark = FormatInputNumber(4.7, locale).mid(1, 1);
    const QString plain = u'4' + mark + u'7';
    QStringList examples{plain, plain + QStringLiteral("e-6"),
                         plain + u' ' + prefix + input.unitSymbol};
    if (!prefix.isEmpty()) {
        examples.push_back(u'4' + prefix + u'7');
    }
    // A whole paragraph pasted by mistake would bury the advice.
    constexpr qsizetype kQuoted = 20;
    // Cut between characters, never inside a surrogate pair.
    const qsizetype cut =
        text.size() > kQuoted && text[kQuoted - 1].isHighSurrogate() ? kQuoted - 1 : kQuoted;
    const QString quoted = text.size() > kQuoted ? text.left(cut) + u'…' : text;
    if (input.none) {
        return QCoreApplication::translate(
                   "Input", "Cannot read %1: write a number, then a prefix or unit if you like, "
                            "as in %2; or %3, or nothing, for none.")
            .arg(quoted, JoinNumbers(examples), NoneWord());
    }
    return QCoreApplication::translate(
               "Input", "Cannot read %1: write a number, then a prefix or unit if you like, "
                        "as in %2.")
        .arg(quoted, JoinNumbers(examples));
}

// A suffix that reads as a unit, though not this input's; an unfinished exponent
// ("1e") is not one.
bool LooksLikeUnit(const QString& s)
{
    if (s.startsWith(u'e')) {
        return false;
    }
    for (QChar c : s) {
        if (!c.isLetter() && !c.isSpace()) {
            return false;
        }
    }
    return !s.isEmpty();
}

// The two prefixes a suffix ("kk", "k mΩ") is made of, if it is made of two and
// perhaps the unit.
std::optional<std::pair<QString, QString>> TwoPrefixes(const QString& suffix,
                                                       const QuantityInput& input)
{
    QString rest = suffix;
    for (const auto& [spelling, cs] : UnitSpellings(input)) {
        if (rest.endsWith(spelling, cs)) {
            rest = rest.chopped(spelling.size());
            break;
        }
    }
    rest = rest.trimmed();
    // "meg" is the longest prefix that may be typed.
    for (qsizetype split = 1; split <= 3 && split < rest.size(); ++split) {
        const QString first = rest.left(split);
        const QString second = rest.mid(split).trimmed();
        if (ReadPrefix(first) && ReadPrefix(second)) {
            return std::make_pair(first, second);
        }
    }
    return std::nullopt;
}

QString TwoPrefixesProblem(const QString& typed, const QString& first, const QString& second)
{
    return QCoreApplication::translate("Input", "%1 has two prefixes, %2 and %3: use one.")
        .arg(typed, first, second);
}

// A problem may quote what was typed or pasted; a newline or an escape there would
// break the tooltip and the message over lines, so controls are shown escaped.
ParsedQuantity Refuse(const QString& problem)
{
    ParsedQuantity out;
    out.problem = EscapedControls(problem);
    return out;
}

// A number and the prefix typed with it, or why the text was refused.
struct Reading
{
    ScannedNumber number;
    std::optional<TypedPrefix> prefix;
    QString problem;
};

Reading Refused(QString problem)
{
    Reading out;
    out.problem = std::move(problem);
    return out;
}

// The resistor and capacitor code: a prefix letter, or R, in place of the decimal
// point ("4k7", "2u2", "1R5", "R47"); nothing when the text is not written so.
std::optional<Reading> ReadCode(const QString& typed, const QLocale& locale,
                                const QuantityInput& input)
{
    const int n = static_cast<int>(typed.size());
    int j = 0;
    if (j < n && (typed[j] == u'+' || typed[j] == u'-' || typed[j] == kMinus)) {
        ++j;
    }
    while (j < n && IsAsciiDigit(typed[j])) {
        ++j;
    }
    // An e between digits is an exponent, never a code.
    if (j >= n || typed[j] == u'e' || typed[j] == u'E') {
        return std::nullopt;
    }
    const QChar letter = typed[j];
    const bool isR = letter == u'R' || letter == u'r';
    // A code may also end in its R when there is no fraction: "470R" is 470.
    const bool endsInR = isR && j + 1 == n && j > 0 && IsAsciiDigit(typed[j - 1]);
    if (!endsInR && (j + 1 >= n || !IsAsciiDigit(typed[j + 1]))) {
        return std::nullopt;
    }
    const std::optional<int> exponent = isR ? std::optional<int>(0) : ReadPrefix(QString(letter));
    if (!exponent) {
        return std::nullopt;
    }
    int k = j + 1;
    while (k < n && IsAsciiDigit(typed[k])) {
        ++k;
    }
    const QString integer = typed.left(j);
    const QString fraction = typed.mid(j + 1, k - j - 1);
    if (isR && !input.resistorCode) {
        const QString decimal = FormatInputNumber(0.5, locale).mid(1, 1);
        return Refused(QCoreApplication::translate(
                           "Input", "R marks the decimal point only in a resistance: write %1.")
                           .arg(fraction.isEmpty() ? integer : integer + decimal + fraction));
    }
    const QString suffix = typed.mid(k).trimmed();
    if (!suffix.isEmpty()) {
        bool unitOnly = false;
        for (const auto& [spelling, cs] : UnitSpellings(input)) {
            unitOnly = unitOnly || suffix.compare(spelling, cs) == 0;
        }
        if (!unitOnly) {
            const std::optional<TypedPrefix> second = ReadSuffix(suffix, input);
            if (second && !second->typed.isEmpty()) {
                if (isR) {
                    return Refused(QCoreApplication::translate(
                                       "Input", "In %1 the R marks the decimal point, so no "
                                                "prefix may follow: write %2.")
                                       .arg(typed, integer + second->typed + fraction));
                }
                return Refused(TwoPrefixesProblem(typed, QString(letter), second->typed));
            }
            if (const auto two = TwoPrefixes(suffix, input)) {
                return Refused(TwoPrefixesProblem(typed, two->first, two->second));
            }
            return Refused(LooksLikeUnit(suffix) ? WrongUnit(input)
                                                 : Unreadable(typed, locale, input));
        }
    }
    Reading out;
    out.number = ScanNumber(integer + u'.' + fraction, QLocale::c());
    out.prefix = TypedPrefix{isR ? QString() : QString(letter), *exponent};
    return out;
}

// A number in decimal or exponent notation with an optional prefix and unit after it.
Reading ReadPlain(const QString& typed, const QLocale& locale, const QuantityInput& input)
{
    Reading out;
    out.number = ScanNumber(typed, locale);
    if (!out.number.ok) {
        return Refused(out.number.problem.isEmpty() ? Unreadable(typed, locale, input)
                                                    : out.number.problem);
    }
    const QString suffix = typed.mid(out.number.length).trimmed();
    if (!suffix.isEmpty()) {
        out.prefix = ReadSuffix(suffix, input);
        if (!out.prefix) {
            if (const auto two = TwoPrefixes(suffix, input)) {
                return Refused(TwoPrefixesProblem(typed, two->first, two->second));
            }
            return Refused(LooksLikeUnit(suffix) ? WrongUnit(input)
                                                 : Unreadable(typed, locale, input));
        }
    }
    return out;
}

// A value typed in its base unit ("2.2e-6 F", "0.5 H") takes the multiplier
// that puts its number from 1 to below 1000 where the list allows, its number
// rewritten for it: exactly what typing 2.2 and choosing µF gives. A zero keeps
// the multiplier chosen, as any multiplier gives the same zero.
ParsedQuantity InBaseUnit(const Reading& reading, const QuantityInput& input)
{
    const QString typedRange =
        RangeProblem(reading.number, input.minimum, input.maximum, input.belowMaximum);
    if (!typedRange.isEmpty()) {
        return Refuse(typedRange);
    }
    ParsedQuantity out;
    out.number = reading.number.value;
    if (out.number != 0) {
        const int power = PrefixForValue(out.number, input.prefixes);
        ScannedNumber rewritten = reading.number;
        rewritten.value = ShiftDecimal(out.number, power);
        rewritten.tooSmall = rewritten.value == 0 || std::abs(rewritten.value) < DBL_MIN;
        const QString range =
            RangeProblem(rewritten, input.minimum, input.maximum, input.belowMaximum);
        if (!range.isEmpty()) {
            return Refuse(range);
        }
        out.number = rewritten.value;
        out.prefix = power;
    }
    out.ok = true;
    return out;
}

} // namespace

QString NoneWord()
{
    return QCoreApplication::translate("Input", "none");
}

QString PrefixSymbol(int exponent)
{
    const SiPrefix* p = FindPrefix(exponent);
    return p ? QString::fromUtf16(p->symbol) : QString();
}

ParsedQuantity ParseQuantity(const QString& text, const QLocale& locale, const QuantityInput& input)
{
    // Greek mu and the ohm sign look the same as the micro sign and omega and are
    // what some keyboards and datasheets give.
    QString typed = text.trimmed();
    typed.replace(QChar(0x03BC), QChar(0x00B5));
    typed.replace(QChar(0x2126), QChar(0x03A9));
    if (input.none &&
        (typed.isEmpty() || typed == u"∞" || typed.compare(NoneWord(), Qt::CaseInsensitive) == 0 ||
         typed.compare(u"none", Qt::CaseInsensitive) == 0)) {
        ParsedQuantity none;
        none.ok = true;
        none.number = std::numeric_limits<double>::infinity();
        return none;
    }
    if (typed.isEmpty()) {
        return Refuse(QCoreApplication::translate("Input", "Enter a number."));
    }
    std::optional<Reading> code = ReadCode(typed, locale, input);
    const Reading reading = code ? *code : ReadPlain(typed, locale, input);
    if (!reading.problem.isEmpty()) {
        return Refuse(reading.problem);
    }
    if (reading.prefix && reading.prefix->unitAlone) {
        return InBaseUnit(reading, input);
    }
    if (reading.prefix && !input.prefixes.contains(reading.prefix->exponent)) {
        return Refuse(NotOffered(reading.prefix->typed, reading.prefix->exponent, input));
    }
    const QString range =
        RangeProblem(reading.number, input.minimum, input.maximum, input.belowMaximum);
    if (!range.isEmpty()) {
        return Refuse(range);
    }
    ParsedQuantity out;
    out.ok = true;
    out.number = reading.number.value;
    if (reading.prefix) {
        out.prefix = reading.prefix->exponent;
    }
    return out;
}
