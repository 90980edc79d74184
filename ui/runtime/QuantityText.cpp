/*
 * A typed quantity such as "4.7 kΩ" or "4k7" is split into a number and a power of ten, or refused
 * with a message that shows what would be accepted. ParseQuantity first looks for a letter
 * standing in for the decimal point; failing that, it scans an ordinary number and hands the
 * remainder to ReadSuffix. Both paths meet in the same checks of the offered prefixes and the
 * range. The prefix is reported beside the number and not multiplied into it.
 */
#include "QuantityText.h"

#include "NumberText.h"

namespace {

struct Prefix
{
    const char16_t* symbol;
    const char16_t* name;
    // The power of ten, which identifies a prefix throughout this code; 0 stands for none and has
    // no table entry.
    int exponent;
};

// Symbols are case-sensitive, as m (milli) and M (mega) must be.
constexpr Prefix kPrefixes[] = {
    {u"y", u"yocto", -24}, {u"z", u"zepto", -21}, {u"a", u"atto", -18}, {u"f", u"femto", -15},
    {u"p", u"pico", -12},  {u"n", u"nano", -9},   {u"µ", u"micro", -6}, {u"m", u"milli", -3},
    {u"k", u"kilo", 3},    {u"M", u"mega", 6},    {u"G", u"giga", 9},   {u"T", u"tera", 12},
    {u"P", u"peta", 15},   {u"E", u"exa", 18},    {u"Z", u"zetta", 21}, {u"Y", u"yotta", 24},
};

// Null for 0 and for exponents between the table's steps, so callers must handle those before
// using the result. The pointer refers to the static table.
const Prefix* FindPrefix(int exponent)
{
    for (const Prefix& p : kPrefixes) {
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
    // Compared as a whole word, so "MEG" and "M" both give 6 while "m" gives -3.
    if (typed.compare(u"meg", Qt::CaseInsensitive) == 0) {
        return 6;
    }
    if (typed == u"u" || typed == u"U") {
        return -6;
    }
    if (typed == u"K") {
        return 3;
    }
    for (const Prefix& p : kPrefixes) {
        if (typed == QStringView(p.symbol)) {
            return p.exponent;
        }
    }
    return std::nullopt;
}

// The ways the input's unit may be written after the number.
QList<std::pair<QString, Qt::CaseSensitivity>> UnitSpellings(const QuantityInput& input)
{
    // The order matters to readers that stop at the first match: the exact symbol comes before the
    // same symbol in any case, and names follow.
    QList<std::pair<QString, Qt::CaseSensitivity>> out;
    if (!input.unitSymbol.isEmpty()) {
        out.push_back({input.unitSymbol, Qt::CaseSensitive});
        out.push_back({input.unitSymbol, Qt::CaseInsensitive});
    }
    if (!input.unitName.isEmpty()) {
        out.push_back({input.unitName, Qt::CaseInsensitive});
        // Simple plurals, with the "ies" form added for names in y: "henry" allows both "henrys"
        // and "henries".
        out.push_back({input.unitName + u's', Qt::CaseInsensitive});
        if (input.unitName.endsWith(u'y')) {
            out.push_back({input.unitName.chopped(1) + QStringLiteral("ies"), Qt::CaseInsensitive});
        }
    }
    return out;
}

// The power of ten a suffix ("k", "kΩ", "kohm", "Ω") chooses, if it is a prefix,
// the unit, or both.
std::optional<int> ReadSuffix(const QString& suffix, const QuantityInput& input)
{
    // Units are tried before bare prefixes, so where the unit is F, "f" means the unit and not
    // femto, and "pf" leaves "p", giving -12.
    for (const auto& [spelling, cs] : UnitSpellings(input)) {
        if (suffix.endsWith(spelling, cs)) {
            const QString rest = suffix.chopped(spelling.size()).trimmed();
            if (rest.isEmpty()) {
                // A bare unit is an explicit choice of no prefix, which differs from the empty
                // result for a suffix that cannot be read.
                return 0;
            }
            // If the rest is no prefix, the next spelling still gets its turn.
            if (const auto exponent = ReadPrefix(rest)) {
                return exponent;
            }
        }
    }
    return ReadPrefix(suffix);
}

// Three items read "n, µ or m"; one item stands alone and an empty list gives empty text.
QString JoinChoices(const QStringList& items)
{
    if (items.size() <= 1) {
        return items.join(QString());
    }
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" or ") +
           items.back();
}

QString OfferedPrefixes(const QuantityInput& input)
{
    QStringList items;
    for (int exponent : input.prefixes) {
        // Zero needs words here because PrefixSymbol(0) is empty. In OfferedUnits it simply leaves
        // the bare unit.
        items.push_back(exponent == 0 ? QStringLiteral("no prefix") : PrefixSymbol(exponent));
    }
    return JoinChoices(items);
}

QString OfferedUnits(const QuantityInput& input)
{
    QStringList items;
    for (int exponent : input.prefixes) {
        items.push_back(PrefixSymbol(exponent) + input.unitSymbol);
    }
    return JoinChoices(items);
}

QString WrongUnit(const QuantityInput& input)
{
    const QString subject =
        input.quantity.isEmpty() ? QStringLiteral("The unit here") : input.quantity;
    return QStringLiteral("%1 is in %2: use %3.")
        .arg(subject, input.unitSymbol, OfferedUnits(input));
}

QString NotOffered(const QString& typed, int exponent, const QuantityInput& input)
{
    // Handled first because FindPrefix(0) is null and the lookup below is dereferenced untested.
    // The other exponents ReadPrefix can return are all in the table.
    if (exponent == 0) {
        const QString subject =
            input.quantity.isEmpty() ? QStringLiteral("This value") : input.quantity;
        return QStringLiteral("%1 needs a prefix here: use %2.").arg(subject, OfferedUnits(input));
    }
    const Prefix* p = FindPrefix(exponent);
    return QStringLiteral("%1 (%2) is not offered here: use %3.")
        .arg(typed, QStringView(p->name), OfferedPrefixes(input));
}

QString Unreadable(const QString& text, const QLocale& locale, const QuantityInput& input)
{
    // The first real prefix on offer serves in the examples; if there is none, the "4k7" style
    // example is left out.
    QString prefix;
    for (int exponent : input.prefixes) {
        if (exponent != 0) {
            prefix = PrefixSymbol(exponent);
            break;
        }
    }
    // Takes the second character of the formatted 4.7 as the locale's decimal mark. With a point,
    // k and Ω the examples are "4.7", "4.7e-6", "4.7 kΩ" and "4k7".
    const QString mark = FormatInputNumber(4.7, locale).mid(1, 1);
    const QString plain = u'4' + mark + u'7';
    QStringList examples{plain, plain + QStringLiteral("e-6"),
                         plain + u' ' + prefix + input.unitSymbol};
    if (!prefix.isEmpty()) {
        examples.push_back(u'4' + prefix + u'7');
    }
    // Both arguments are filled in by one call, so a "%2" inside the typed text is not replaced in
    // turn.
    return QStringLiteral("Cannot read %1: write a number, then a prefix or unit if you like, "
                          "as in %2.")
        .arg(text, JoinChoices(examples));
}

// A suffix that reads as a unit, though not this input's; an unfinished exponent
// ("1e") is not one.
bool LooksLikeUnit(const QString& s)
{
    if (s.startsWith(u'e')) {
        return false;
    }
    // Letters and spaces only: "kV" passes, while a digit or a slash makes the whole entry
    // unreadable instead of a wrong unit.
    for (QChar c : s) {
        if (!c.isLetter() && !c.isSpace()) {
            return false;
        }
    }
    return !s.isEmpty();
}

ParsedQuantity Refuse(QString problem)
{
    ParsedQuantity out;
    out.problem = std::move(problem);
    return out;
}

} // namespace

// Empty for 0 and for exponents outside the table, so the result can be put straight before a
// unit.
QString PrefixSymbol(int exponent)
{
    const Prefix* p = FindPrefix(exponent);
    return p ? QString::fromUtf16(p->symbol) : QString();
}

ParsedQuantity ParseQuantity(const QString& text, const QLocale& locale, const QuantityInput& input)
{
    // Greek mu and the ohm sign look the same as the micro sign and omega and are
    // what some keyboards and datasheets give.
    QString typed = text.trimmed();
    // Done before any comparison, so that the spellings below match. Each replacement is one
    // character for one, which leaves positions unchanged.
    typed.replace(QChar(0x03BC), QChar(0x00B5));
    typed.replace(QChar(0x2126), QChar(0x03A9));
    if (typed.isEmpty()) {
        return Refuse(QStringLiteral("Enter a number."));
    }

    ScannedNumber number;
    // Empty means that nothing was typed after the number; 0 means a bare unit or the R code. Only
    // a value that is present is checked against the offered prefixes.
    std::optional<int> prefix;
    QString prefixTyped;
    QString suffix;

    // The resistor and capacitor code: a prefix letter, or R, in place of the
    // decimal point ("4k7", "2u2", "1R5", "R47").
    int i = 0;
    const int n = static_cast<int>(typed.size());
    if (i < n && (typed[i] == u'+' || typed[i] == u'-' || typed[i] == QChar(0x2212))) {
        ++i;
    }
    int j = i;
    // isDigit also accepts the digits of other scripts; the bound keeps to ASCII.
    while (j < n && typed[j].isDigit() && typed[j].unicode() < 128) {
        ++j;
    }
    // A digit must follow the letter, so "47k" goes the ordinary way, and e is excluded so that
    // "4e7" stays an exponent. Testing j + 1 < n first keeps both index accesses in range.
    const bool codeLetter = j + 1 < n && typed[j].isLetter() && typed[j + 1].unicode() < 128 &&
                            typed[j + 1].isDigit() && typed[j] != u'e' && typed[j] != u'E';
    if (codeLetter) {
        const QChar letter = typed[j];
        const bool isR = letter == u'R' || letter == u'r';
        const std::optional<int> codePrefix =
            isR ? std::optional<int>(0) : ReadPrefix(QString(letter));
        // A letter that is no prefix, as in "4x7", falls through to the ordinary scan with prefix
        // still empty.
        if (codePrefix) {
            int k = j + 1;
            while (k < n && typed[k].unicode() < 128 && typed[k].isDigit()) {
                ++k;
            }
            if (isR && !input.resistorCode) {
                // The message spells out the plain number: "1R5" suggests 1.5 with the locale's
                // own mark.
                return Refuse(QStringLiteral("R marks the decimal point only in a resistance: "
                                             "write %1.")
                                  .arg(typed.left(j) + FormatInputNumber(0.5, locale).mid(1, 1) +
                                       typed.mid(j + 1, k - j - 1)));
            }
            // The point is inserted here, so the C locale must read it whatever the user's locale
            // is. "4k7" becomes "4.7" with prefix 3.
            QString digits = typed.left(j) + u'.' + typed.mid(j + 1, k - j - 1);
            number = ScanNumber(digits, QLocale::c());
            // The length refers to the typed text, up to the end of the digits after the letter.
            number.length = k;
            prefix = codePrefix;
            prefixTyped = isR ? QString() : QString(letter);
            suffix = typed.mid(k).trimmed();
            if (!suffix.isEmpty()) {
                // The letter has already given the prefix, so only a whole unit may follow: "4k7Ω"
                // is accepted and "4k7 kΩ" is refused.
                bool unitOnly = false;
                for (const auto& [spelling, cs] : UnitSpellings(input)) {
                    unitOnly = unitOnly || suffix.compare(spelling, cs) == 0;
                }
                if (!unitOnly) {
                    return Refuse(LooksLikeUnit(suffix) ? WrongUnit(input)
                                                        : Unreadable(typed, locale, input));
                }
            }
        }
    }

    if (!prefix) {
        number = ScanNumber(typed, locale);
        if (!number.ok) {
            // The scanner's own explanation takes precedence over the general message.
            return Refuse(number.problem.isEmpty() ? Unreadable(typed, locale, input)
                                                   : number.problem);
        }
        suffix = typed.mid(number.length).trimmed();
        if (!suffix.isEmpty()) {
            prefix = ReadSuffix(suffix, input);
            if (!prefix) {
                return Refuse(LooksLikeUnit(suffix) ? WrongUnit(input)
                                                    : Unreadable(typed, locale, input));
            }
            // Kept for the refusal message. The loop strips the unit where a readable prefix
            // remains, so "mΩ" is reported as "m"; a suffix without a unit stays as typed.
            prefixTyped = suffix;
            for (const auto& [spelling, cs] : UnitSpellings(input)) {
                if (suffix.endsWith(spelling, cs) && suffix.size() > spelling.size() &&
                    ReadPrefix(suffix.chopped(spelling.size()).trimmed())) {
                    prefixTyped = suffix.chopped(spelling.size()).trimmed();
                    break;
                }
            }
        }
    }

    // A number without suffix passes even when 0 is not offered, and leaves the choice of prefix
    // to the caller.
    if (prefix && !input.prefixes.contains(*prefix)) {
        return Refuse(NotOffered(prefixTyped, *prefix, input));
    }
    // The prefix is not passed, so the limits apply to the number as typed: in "4.7k" it is 4.7
    // that is compared, not 4700.
    const QString range = RangeProblem(number, input.minimum, input.maximum);
    if (!range.isEmpty()) {
        return Refuse(range);
    }
    ParsedQuantity out;
    out.ok = true;
    out.number = number.value;
    out.prefix = prefix;
    return out;
}
