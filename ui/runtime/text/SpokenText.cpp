#include "SpokenText.h"

#include <QCoreApplication>

#include "NumberText.h"

namespace {

struct PrefixName
{
    const char16_t* symbol;
    const char* name;
};

// The SI prefixes the program writes, each with its name to say.
constexpr PrefixName kPrefixNames[] = {
    {u"Y", QT_TRANSLATE_NOOP("Speech", "yotta")}, {u"Z", QT_TRANSLATE_NOOP("Speech", "zetta")},
    {u"E", QT_TRANSLATE_NOOP("Speech", "exa")},   {u"P", QT_TRANSLATE_NOOP("Speech", "peta")},
    {u"T", QT_TRANSLATE_NOOP("Speech", "tera")},  {u"G", QT_TRANSLATE_NOOP("Speech", "giga")},
    {u"M", QT_TRANSLATE_NOOP("Speech", "mega")},  {u"k", QT_TRANSLATE_NOOP("Speech", "kilo")},
    {u"m", QT_TRANSLATE_NOOP("Speech", "milli")}, {u"µ", QT_TRANSLATE_NOOP("Speech", "micro")},
    {u"n", QT_TRANSLATE_NOOP("Speech", "nano")},  {u"p", QT_TRANSLATE_NOOP("Speech", "pico")},
    {u"f", QT_TRANSLATE_NOOP("Speech", "femto")}, {u"a", QT_TRANSLATE_NOOP("Speech", "atto")},
    {u"z", QT_TRANSLATE_NOOP("Speech", "zepto")}, {u"y", QT_TRANSLATE_NOOP("Speech", "yocto")},
};

struct UnitName
{
    const char16_t* symbol;
    const char* name;
    // Whether the unit takes a prefix; its name after one is translated apart,
    // as German writes "Ohm" alone but "Kiloohm".
    bool prefixed;
};

constexpr const char* kAfterPrefix = "after a prefix, as in kilohertz";

constexpr UnitName kUnitNames[] = {
    {u"Hz", QT_TRANSLATE_NOOP("Speech", "hertz"), true},
    {u"Ω", QT_TRANSLATE_NOOP("Speech", "ohm"), true},
    {u"H", QT_TRANSLATE_NOOP("Speech", "henry"), true},
    {u"F", QT_TRANSLATE_NOOP("Speech", "farad"), true},
    {u"%", QT_TRANSLATE_NOOP("Speech", "percent"), false},
    {u"°", QT_TRANSLATE_NOOP("Speech", "degrees"), false},
};

// The after-prefix names for lupdate, which reads only literal calls.
struct TranslatedText
{
    const char* source;
    const char* comment;
};
[[maybe_unused]] constexpr TranslatedText kAfterPrefixNames[] = {
    QT_TRANSLATE_NOOP3("Speech", "hertz", "after a prefix, as in kilohertz"),
    QT_TRANSLATE_NOOP3("Speech", "ohm", "after a prefix, as in kilohertz"),
    QT_TRANSLATE_NOOP3("Speech", "henry", "after a prefix, as in kilohertz"),
    QT_TRANSLATE_NOOP3("Speech", "farad", "after a prefix, as in kilohertz"),
};

QString Tr(const char* text, const char* disambiguation = nullptr)
{
    return QCoreApplication::translate("Speech", text, disambiguation);
}

const UnitName* FindUnit(QStringView written)
{
    for (const UnitName& unit : kUnitNames) {
        if (written == QStringView(unit.symbol)) {
            return &unit;
        }
    }
    return nullptr;
}

constexpr QStringView kSuperscriptDigits = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
constexpr QChar kSuperscriptMinus(0x207B);

// "⁻³⁰" as "-30"; empty when any character is no superscript digit or minus.
QString PlainDigits(QStringView superscript)
{
    QString plain;
    for (const QChar c : superscript) {
        const qsizetype digit = kSuperscriptDigits.indexOf(c);
        if (digit >= 0) {
            plain += QChar(static_cast<char16_t>(u'0' + digit));
        } else if (c == kSuperscriptMinus) {
            plain += u'-';
        } else {
            return QString();
        }
    }
    return plain;
}

// A plain number said with its sign spelled out: "-30" as "minus 30".
QString Signed(const QString& number)
{
    if (number.startsWith(u'-') || number.startsWith(kMinus)) {
        return QCoreApplication::translate("Speech", "minus") + u' ' + number.mid(1);
    }
    if (number.startsWith(u'+')) {
        return QCoreApplication::translate("Speech", "plus") + u' ' + number.mid(1);
    }
    return number;
}

// A written-out power of ten, "×10⁻⁶" or "×10^1.5e+16", said; empty for any other text.
QString SpokenPower(QStringView written)
{
    constexpr QStringView kTimesTen = u"×10";
    if (!written.startsWith(kTimesTen)) {
        return QString();
    }
    const QStringView exponent = written.mid(kTimesTen.size());
    const QString plain =
        exponent.startsWith(u'^') ? exponent.mid(1).toString() : PlainDigits(exponent);
    if (plain.isEmpty()) {
        return QString();
    }
    return QCoreApplication::translate("Speech", "times ten to the %1").arg(Signed(plain));
}

} // namespace

QString SpokenUnit(const QString& written)
{
    const QString unit = written.trimmed();
    if (const QString power = SpokenPower(QStringView(unit).left(unit.indexOf(u' ')));
        !power.isEmpty()) {
        const qsizetype space = unit.indexOf(u' ');
        return space < 0 ? power : power + u' ' + SpokenUnit(unit.mid(space + 1));
    }
    if (const UnitName* alone = FindUnit(unit)) {
        return Tr(alone->name);
    }
    for (const PrefixName& prefix : kPrefixNames) {
        const QStringView symbol(prefix.symbol);
        if (!unit.startsWith(symbol)) {
            continue;
        }
        const UnitName* base = FindUnit(QStringView(unit).mid(symbol.size()));
        if (base && base->prefixed) {
            return Tr(prefix.name) + Tr(base->name, kAfterPrefix);
        }
    }
    return unit;
}

QString SpokenNumber(const QString& written)
{
    QString number = written.trimmed();
    QString power;
    if (const qsizetype space = number.indexOf(u' '); space >= 0) {
        power = SpokenPower(QStringView(number).mid(space + 1));
        if (!power.isEmpty()) {
            number.truncate(space);
        }
    }
    QString said = Signed(number);
    said.replace(QStringLiteral("∞"), QCoreApplication::translate("Speech", "infinity"));
    return power.isEmpty() ? said : said + u' ' + power;
}

QString SpokenQuantity(const ReadoutText& shown)
{
    const QString number = SpokenNumber(shown.number);
    return shown.unit.isEmpty() ? number : number + u' ' + SpokenUnit(shown.unit);
}

QString SpokenSentence(const QString& sentence)
{
    QString said;
    QString word;
    const auto flush = [&] {
        said += SpokenUnit(word) == word || word.isEmpty() ? word : SpokenUnit(word);
        word.clear();
    };
    for (const QChar c : sentence) {
        // A unit ends where a word does, at the comma, colon or full stop after it too.
        if (c.isSpace() || c == u',' || c == u':' || c == u';' || c == u'.' || c == u'(' ||
            c == u')') {
            flush();
            said += c;
        } else {
            word += c;
        }
    }
    flush();
    return said;
}

QString SpokenInUnit(const QString& writtenUnit)
{
    return QCoreApplication::translate("Speech", "in %1").arg(SpokenUnit(writtenUnit));
}

QString SpokenSummary(const QStringList& changed, qsizetype focused, const QString& status)
{
    QStringList said;
    if (focused >= 0 && focused < changed.size()) {
        said.append(changed[focused]);
    }
    const qsizetype first = focused == 0 ? 1 : 0;
    if (first < changed.size()) {
        said.append(changed[first]);
    }
    if (const auto more = static_cast<int>(changed.size() - said.size()); more > 0) {
        said.append(
            more == 1
                ? QCoreApplication::translate("Speech", "1 other result changed")
                : QCoreApplication::translate("Speech", "%1 other results changed").arg(more));
    }
    if (!status.isEmpty()) {
        said.append(status);
    }
    return said.join(QStringLiteral("; "));
}
