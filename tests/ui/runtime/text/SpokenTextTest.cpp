#include <gtest/gtest.h>

#include <limits>

#include <QLocale>

#include "ReadoutText.h"
#include "SpokenText.h"

namespace {

struct Said
{
    const char16_t* written;
    const char* said;
};

TEST(SpokenText, SpellsOutEveryUnitAndPrefixTheScreenWrites)
{
    const Said cases[] = {
        {u"Hz", "hertz"},
        {u"kHz", "kilohertz"},
        {u"MHz", "megahertz"},
        {u"GHz", "gigahertz"},
        {u"Ω", "ohm"},
        {u"mΩ", "milliohm"},
        {u"kΩ", "kiloohm"},
        {u"MΩ", "megaohm"},
        {u"H", "henry"},
        {u"µH", "microhenry"},
        {u"mH", "millihenry"},
        {u"nH", "nanohenry"},
        {u"F", "farad"},
        {u"pF", "picofarad"},
        {u"µF", "microfarad"},
        {u"fF", "femtofarad"},
        {u"yF", "yoctofarad"},
        {u"YHz", "yottahertz"},
        {u"%", "percent"},
        {u" kHz ", "kilohertz"},
        // Beyond the prefixes the power is written out, and said.
        {u"×10⁻³⁰ F", "times ten to the minus 30 farad"},
        {u"×10²⁷ Hz", "times ten to the 27 hertz"},
        {u"×10⁻⁶", "times ten to the minus 6"},
        {u"×10^1.5e+16 Ω", "times ten to the 1.5e+16 ohm"},
        // No unit of the program's: said as written, prefix or not.
        {u"", ""},
        {u"E12", "E12"},
        {u"k%", "k%"},
        {u"kg", "kg"},
        {u"×10", "×10"},
        {u"×10⁻x F", "×10⁻x F"},
    };
    for (const Said& c : cases) {
        EXPECT_EQ(SpokenUnit(QString::fromUtf16(c.written)).toStdString(), c.said)
            << QString::fromUtf16(c.written).toStdString();
    }
}

TEST(SpokenText, SaysSignsPowersAndInfinityOfANumberAndKeepsItsDigits)
{
    const Said cases[] = {
        {u"5.03293", "5.03293"},
        {u"−6.28318", "minus 6.28318"},
        {u"-0", "minus 0"},
        {u"+7.30", "plus 7.30"},
        {u"6.28318 ×10⁻⁶", "6.28318 times ten to the minus 6"},
        {u"−1.5 ×10¹²", "minus 1.5 times ten to the 12"},
        {u"∞", "infinity"},
        {u"−∞", "minus infinity"},
        {u"undefined", "undefined"},
        {u"5,03293", "5,03293"},
    };
    for (const Said& c : cases) {
        EXPECT_EQ(SpokenNumber(QString::fromUtf16(c.written)).toStdString(), c.said)
            << QString::fromUtf16(c.written).toStdString();
    }
}

// What a read-out shows, said as one value: the presenters' own texts, so a
// change in how a value is written reaches what is said of it.
TEST(SpokenText, SaysWhatTheReadOutsShow)
{
    const QLocale c = QLocale::c();
    const std::pair<ReadoutText, const char*> cases[] = {
        {PresentSplit(5.03293, 1, QStringLiteral("Hz"), c), "5.03293 kilohertz"},
        {PresentSplit(439.823, -1, QStringLiteral("Ω"), c), "439.823 milliohm"},
        {PresentSplit(8.8, -10, QStringLiteral("F"), c), "8.8 times ten to the minus 30 farad"},
        {PresentValue(6.28318e-6, QString(), c), "6.28318 times ten to the minus 6"},
        {PresentValue(-6.28318, QString(), c), "minus 6.28318"},
        {PresentValue(-std::numeric_limits<double>::infinity(), QString(), c), "minus infinity"},
        {PresentSplit(std::numeric_limits<double>::quiet_NaN(),
                      std::numeric_limits<double>::infinity(), QStringLiteral("Ω"), c),
         "infinity ohm"},
        {PresentPercent(7.3, c), "plus 7.30 percent"},
        {PresentPercent(-3.221, c), "minus 3.22 percent"},
        {PresentInput(10, -6, QStringLiteral("H"), c), "10 microhenry"},
        {PresentInput(100, -9, QStringLiteral("F"), QLocale(QLocale::German)), "100 nanofarad"},
    };
    for (const auto& [shown, said] : cases) {
        EXPECT_EQ(SpokenQuantity(shown).toStdString(), said) << shown.text.toStdString();
    }
    EXPECT_EQ(SpokenQuantity(PresentNone(QStringLiteral("past the doubles"))),
              PresentNone(QString()).number)
        << "a read-out with no value says so in its own word";
    EXPECT_EQ(SpokenInUnit(QStringLiteral("µH")).toStdString(), "in microhenry");
}

TEST(SpokenText, SaysTheUnitsASentenceNamesAndLeavesItsOtherWords)
{
    const Said cases[] = {
        {u"Resistance is in Ω: use mΩ, Ω, kΩ or MΩ.",
         "Resistance is in ohm: use milliohm, ohm, kiloohm or megaohm."},
        {u"Cannot read 4.7 µF (in H)", "Cannot read 4.7 microfarad (in henry)"},
        {u"Enter a number.", "Enter a number."},
        {u"", ""},
    };
    for (const Said& c : cases) {
        EXPECT_EQ(SpokenSentence(QString::fromUtf16(c.written)).toStdString(), c.said);
    }
}

// One step's changes said once: the focused value first, then the first other,
// then a count of the rest, then the status.
TEST(SpokenText, SaysAStepsChangesOnceFocusedFirst)
{
    const QStringList three{QStringLiteral("A 1 ohm"), QStringLiteral("B 2 ohm"),
                            QStringLiteral("C 3 ohm")};
    const QString status = QStringLiteral("Results up to date");
    const struct
    {
        QStringList changed;
        qsizetype focused;
        QString status;
        const char* said;
    } cases[] = {
        {three, -1, status, "A 1 ohm; 2 other results changed; Results up to date"},
        {three, 0, status, "A 1 ohm; B 2 ohm; 1 other result changed; Results up to date"},
        {three, 2, QString(), "C 3 ohm; A 1 ohm; 1 other result changed"},
        {three.mid(0, 2), 1, status, "B 2 ohm; A 1 ohm; Results up to date"},
        {three.mid(0, 1), -1, QString(), "A 1 ohm"},
        {QStringList(), -1, status, "Results up to date"},
        {QStringList(), -1, QString(), ""},
        {three, 7, QString(), "A 1 ohm; 2 other results changed"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SpokenSummary(c.changed, c.focused, c.status).toStdString(), c.said)
            << c.changed.join(u',').toStdString() << " focused " << c.focused;
    }
}

} // namespace
