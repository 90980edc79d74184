#include <QCoreApplication>
#include <QStringList>
#include <QTranslator>

#include <gtest/gtest.h>

#include "LayoutTexts.h"
#include "ReadLayoutFile.h"

namespace {

PanelDesc ReadPanel(int resource)
{
    LayoutResult read =
        ReadLayoutFile(QStringLiteral(ONDEL_LAYOUT_FILE), [](const QString&) { return true; });
    EXPECT_TRUE(read.layout) << read.error.toStdString();
    const PanelDesc* panel = read.layout ? read.layout->panel(resource) : nullptr;
    return panel ? *panel : PanelDesc{};
}

QStringList TextsOf(PanelDesc panel)
{
    QStringList texts;
    ForEachText(panel, [&texts](QString& text) { texts << text; });
    return texts;
}

// The chart's texts: its title, its help, the graph's label, axis titles, x
// column, marker name and side axis title, then the captions' and read-outs'
// labels; its units are none.
TEST(LayoutTexts, AreTheTitleLabelsAndKindTextsButNoUnits)
{
    const PanelDesc chart = ReadPanel(1);
    ASSERT_FALSE(chart.help.isEmpty());
    const QStringList texts = TextsOf(chart);
    const QStringList first{QStringLiteral("Ondel — Reactance Chart"),
                            chart.help,
                            QStringLiteral("Reactance chart"),
                            QStringLiteral("Frequency"),
                            QStringLiteral("Reactance"),
                            QStringLiteral("f (Hz)"),
                            QStringLiteral("the resonant frequency"),
                            QStringLiteral("Phase"),
                            QStringLiteral("Frequency")};
    EXPECT_EQ(texts.mid(0, first.size()), first);
    EXPECT_FALSE(texts.contains(QStringLiteral("Hz")));
    EXPECT_FALSE(texts.contains(QStringLiteral("Ω")));
    EXPECT_FALSE(texts.contains(QStringLiteral("°")));
}

TEST(LayoutTexts, IncludeTheLampsStatesButNotItsGlyphsOrTheFactors)
{
    const QStringList texts = TextsOf(ReadPanel(2));
    for (const char* text : {"Results up to date", "Results are up to date", "Inputs changed",
                             "Inputs changed: press Calculate", "&Quit", "Resistance unit"}) {
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
    }
    for (const char* symbol : {"✓", "!", "mΩ", "kHz", "ohm"}) {
        EXPECT_FALSE(texts.contains(QString::fromUtf8(symbol))) << symbol;
    }
}

// A translator that puts every text of the layout's context in brackets.
class Brackets : public QTranslator
{
  public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return qstrcmp(context, kLayoutTextContext) == 0 ? u'[' + QString::fromUtf8(source) + u']'
                                                         : QString();
    }
    bool isEmpty() const override { return false; }
};

TEST(LayoutTexts, AreTranslatedInTheLayoutsOwnContextAndLeftAsWrittenWithout)
{
    int argc = 1;
    char name[] = "layout_texts";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    const PanelDesc panel = ReadPanel(2);
    EXPECT_EQ(TextsOf(Translated(panel)), TextsOf(panel));

    Brackets brackets;
    ASSERT_TRUE(QCoreApplication::installTranslator(&brackets));
    const PanelDesc translated = Translated(panel);
    QStringList expected;
    for (const QString& text : TextsOf(panel)) {
        expected << u'[' + text + u']';
    }
    EXPECT_EQ(TextsOf(translated), expected);
    EXPECT_EQ(translated.control(5)->as<NumberInputKind>()->unit, QStringLiteral("Ω"));
    QCoreApplication::removeTranslator(&brackets);
}

} // namespace
