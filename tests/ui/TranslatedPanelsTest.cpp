#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QWidget>

#include "Callbacks.h"
#include "GraphControl.h"
#include "GraphInspector.h"
#include "NumberInput.h"
#include "PanelIds.h"
#include "ProgramFixture.h"
#include "ProgramState.h"
#include "RunTimeTesting.h"
#include "SpokenText.h"

namespace {

// The panels as a German user sees them: the translations built into the
// program, loaded for the locale as start-up loads them for the user's.
class TranslatedPanels : public ProgramFixture
{
  protected:
    void SetUp() override
    {
        saved_ = QLocale();
        UseLanguage(QLocale(QLocale::German, QLocale::Germany));
        ProgramFixture::SetUp();
    }
    void TearDown() override
    {
        ProgramFixture::TearDown();
        UseLanguage(saved_);
    }

    static QWidget* Widget(int panel, int id)
    {
        Control* c = PanelControl(panel, id);
        return c ? c->widget() : nullptr;
    }

    // What the control says: a caption's or a button's text, else its accessible name.
    static QString Shown(int panel, int id)
    {
        QWidget* w = Widget(panel, id);
        if (!w) {
            return QStringLiteral("(no control %1)").arg(id);
        }
        if (auto* label = qobject_cast<QLabel*>(w)) {
            return label->text();
        }
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            return button->text();
        }
        return w->accessibleName();
    }

  private:
    QLocale saved_;
};

struct ShownText
{
    bool chart;
    int id;
    const char* german;
};

TEST_F(TranslatedPanels, ShowTheLayoutsTextsInGerman)
{
    EXPECT_EQ(PanelWindow(calcPanel)->windowTitle(), u"Ondel — Schwingkreisrechner");
    EXPECT_EQ(PanelWindow(chartPanel)->windowTitle(), u"Ondel — Blindwiderstandsdiagramm");
    const ShownText cases[] = {
        {false, 100, "Schaltung"},
        {false, 102, "&Widerstand"},
        {false, 103, "&Induktivität"},
        {false, 104, "&Kapazität"},
        {false, 105, "&Frequenz"},
        {false, 110, "Resonanzfrequenz"},
        {false, 111, "Induktiver Blindwiderstand"},
        {false, 112, "Kapazitiver Blindwiderstand"},
        {false, 115, "Spulengüte"},
        {false, kCalcResistance, "Widerstand"}, // accessible names
        {false, kCalcResistanceMult, "Einheit des Widerstands"},
        {false, kCalcQ, "Spulengüte"},
        {false, kCalcCalculateButton, "&Berechnen"},
        {false, kCalcChartButton, "&Diagramm"},
        {false, kCalcDesignButton, "&Auslegung"},
        {true, 121, "Induktiver Blindwiderstand"},
        {true, kChartGraph, "Blindwiderstandsdiagramm"},
        {true, 123, "Impedanz"},
        {true, kChartCursorZ, "Impedanz am Cursor"},
        {true, kChartCursorZIndex, "Einheit der Impedanz am Cursor"},
    };
    for (const ShownText& c : cases) {
        EXPECT_EQ(Shown(c.chart ? chartPanel : calcPanel, c.id), QString::fromUtf8(c.german))
            << "control " << c.id;
    }
    const auto labels = Widget(calcPanel, kCalcStatus)->findChildren<QLabel*>();
    QStringList texts;
    for (const QLabel* label : labels) {
        texts << label->text();
    }
    EXPECT_TRUE(texts.contains(u"Ergebnisse aktuell")) << texts.join(u'|').toStdString();
    EXPECT_EQ(Widget(calcPanel, kCalcStatus)->accessibleDescription(),
              u"Die Ergebnisse sind aktuell");
}

TEST_F(TranslatedPanels, OpenTheHelpMessagesInGerman)
{
    const struct
    {
        int id;
        const char* popup;
    } cases[] = {
        {kCalcResistance, "Widerstand in Reihe zur Spule|Reihenwiderstand der Spule."},
        {kCalcResonantFreq, "Resonanzfrequenz|Resonanzfrequenz, berechnet aus der eingegebenen "
                            "Kapazität und der eingegebenen Induktivität."},
        {kCalcXC, "Kapazitiver Blindwiderstand|Kapazitiver Blindwiderstand, berechnet aus der "
                  "eingegebenen Frequenz und der eingegebenen Kapazität."},
        {kCalcQ, "Spulengüte|Spulengüte, berechnet aus dem induktiven Blindwiderstand und dem "
                 "eingegebenen Widerstand."},
    };
    for (const auto& c : cases) {
        popups.clear();
        RightClick(Calc(c.id));
        EXPECT_EQ(popups, QStringList{QString::fromUtf8(c.popup)}) << "control " << c.id;
    }
}

// Qt's own words come from Qt's German (qtbase_de.qm, which the package
// qt6-translations-l10n installs): an input's edit menu is German too. The
// package is only suggested, so without it the menu is rightly English.
TEST_F(TranslatedPanels, OfferTheEditMenuInGerman)
{
    const QString qtGerman =
        QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm");
    if (!QFileInfo::exists(qtGerman)) {
        GTEST_SKIP() << "Qt's own German, " << qtGerman.toStdString()
                     << ", is not installed (package qt6-translations-l10n)";
    }
    RightClick(Calc(kCalcInductance));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu);
    QStringList items;
    for (const QAction* a : menu->actions()) {
        if (!a->isSeparator()) {
            items << a->text().remove(u'&').section(u'\t', 0, 0);
        }
    }
    menu->close();
    for (const char* item :
         {"Rückgängig", "Ausschneiden", "Kopieren", "Einfügen", "Alles auswählen"}) {
        EXPECT_TRUE(items.contains(QString::fromUtf8(item)))
            << "lacks " << item << ": " << items.join(u',').toStdString();
    }
}

// The layout's circuit read out, and a value typed, with the decimal comma.
TEST_F(TranslatedPanels, ReadNumbersWithADecimalComma)
{
    EXPECT_EQ(CalcText(kCalcResonantFreq), u"5,03293");
    EXPECT_EQ(CalcText(kCalcQ), u"6,28318");
    auto* inductance = CalcAs<NumberInput>(kCalcInductance);
    ASSERT_NE(inductance, nullptr);
    Retype(inductance, QStringLiteral("4,7"));
    QTest::keyClick(inductance, Qt::Key_Return);
    EXPECT_EQ(CalcValue(kCalcInductance), 4.7);
}

TEST_F(TranslatedPanels, ExplainRefusedInputsInGerman)
{
    const struct
    {
        const char* typed;
        const char* problem;
    } cases[] = {
        {"1,2,5", "1,2,5 hat mehr als ein Dezimaltrennzeichen."},
        {"1 pH", "p (Piko) wird hier nicht angeboten: Verwenden Sie n, µ, m oder keinen Vorsatz."},
        {"1 F", "Induktivität wird in H angegeben: Verwenden Sie nH, µH, mH oder H."},
    };
    auto* inductance = CalcAs<NumberInput>(kCalcInductance);
    ASSERT_NE(inductance, nullptr);
    for (const auto& c : cases) {
        Retype(inductance, QString::fromUtf8(c.typed));
        QTest::keyClick(inductance, Qt::Key_Return);
        EXPECT_EQ(inductance->problem().toStdString(), c.problem) << c.typed;
    }
}

TEST_F(TranslatedPanels, LabelTheChartInGerman)
{
    QTest::mouseClick(CalcAs<QAbstractButton>(kCalcChartButton), Qt::LeftButton);
    const GraphInspector graph(ChartAs<GraphControl>(kChartGraph));
    ASSERT_EQ(graph.traceCount(), PlottedTraces());
    EXPECT_EQ(graph.shownTraceCount(), TracesShownAtFirst());
    EXPECT_EQ(graph.traceLabel(pHand1), u"Induktiv");
    EXPECT_EQ(graph.traceLabel(pHand2), u"Kapazitiv");
    EXPECT_EQ(graph.traceLabel(pHand3), u"Impedanz");
    const QString description = Chart(kChartGraph)->accessibleDescription();
    EXPECT_TRUE(description.startsWith(u"Diagramm für L = 1 mH, C = 1 µF. Cursor bei 1 kHz, Punkt "
                                       u"501 von 1000; Induktiv 6,28318 Ω; Kapazitiv 159,155 Ω."))
        << description.toStdString();
    EXPECT_TRUE(description.contains(u" Frequenz von ")) << description.toStdString();
}

// The y axis names both quantities drawn, nouns keeping their capitals; the
// tolerance range its tolerances, with the decimal comma.
TEST_F(TranslatedPanels, NameTheChartsExtrasInGerman)
{
    QTest::mouseClick(CalcAs<QAbstractButton>(kCalcChartButton), Qt::LeftButton);
    auto* chart = ChartAs<GraphControl>(kChartGraph);
    const GraphInspector graph(chart);
    chart->setFocus();
    QTest::keyClick(chart, Qt::Key_Z);
    QTest::keyClick(chart, Qt::Key_B);
    QCoreApplication::processEvents();
    QStringList texts;
    for (const auto& [text, colour] : graph.texts()) {
        texts << text;
    }
    EXPECT_TRUE(texts.contains(u"Blindwiderstand, Impedanz")) << texts.join(u'|').toStdString();
    EXPECT_TRUE(chart->accessibleDescription().contains(u" Blindwiderstand, Impedanz von "))
        << chart->accessibleDescription().toStdString();
    EXPECT_TRUE(graph.legendLabels().contains(
        QStringLiteral("Toleranz ±%1 % L, ±%2 % C").arg(LTol).arg(CTol)))
        << graph.legendLabels().join(u'|').toStdString();

    QTest::mouseClick(CalcAs<QAbstractButton>(kCalcDesignButton), Qt::LeftButton);
    QCoreApplication::processEvents();
    auto* tolerance = dynamic_cast<NumberInput*>(Widget(designPanel, kDesignCTol));
    ASSERT_NE(tolerance, nullptr);
    tolerance->setFocus();
    Retype(tolerance, QStringLiteral("0,5"));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    ASSERT_EQ(CTol, 0.5);
    EXPECT_TRUE(
        graph.legendLabels().contains(QStringLiteral("Toleranz ±%1 % L, ±0,5 % C").arg(LTol)))
        << graph.legendLabels().join(u'|').toStdString();
    // The program's state outlives the panels: the next test finds the first tolerance.
    Retype(tolerance, QStringLiteral("5"));
    QCoreApplication::processEvents();
    QTest::keyClick(chart, Qt::Key_Z);
}

// The Design window, loaded at its first request, in German, with a German
// refusal of a tolerance at its maximum.
TEST_F(TranslatedPanels, OpenTheDesignWindowInGerman)
{
    QTest::mouseClick(CalcAs<QAbstractButton>(kCalcDesignButton), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_GT(designPanel, 0);
    EXPECT_EQ(PanelWindow(designPanel)->windowTitle(), u"Ondel — Schaltungsauslegung");
    EXPECT_EQ(Shown(designPanel, kDesignLTol), u"Toleranz der Induktivität");
    EXPECT_EQ(Shown(designPanel, kDesignSeries), u"Normreihe");
    auto* tolerance = dynamic_cast<NumberInput*>(Widget(designPanel, kDesignLTol));
    ASSERT_NE(tolerance, nullptr);
    tolerance->setFocus();
    Retype(tolerance, QStringLiteral("100"));
    QCoreApplication::processEvents();
    EXPECT_EQ(tolerance->problem(), u"Zu groß: Geben Sie einen Wert von 0 bis unter 100 ein.");
}

// What a screen reader is given to say, in German: units, prefixes and powers
// in words, and a step's summary.
TEST_F(TranslatedPanels, SaySpokenUnitsInGerman)
{
    const std::pair<const char16_t*, const char*> units[] = {
        {u"µH", "Mikrohenry"},
        {u"kΩ", "Kiloohm"},
        {u"Ω", "Ohm"},
        {u"kHz", "Kilohertz"},
        {u"pF", "Pikofarad"},
        {u"%", "Prozent"},
        {u"×10⁻⁶", "mal zehn hoch minus 6"},
    };
    for (const auto& [written, said] : units) {
        EXPECT_EQ(SpokenUnit(QString::fromUtf16(written)).toStdString(), said);
    }
    EXPECT_EQ(SpokenNumber(QStringLiteral("−∞")).toStdString(), "minus unendlich");
    EXPECT_EQ(SpokenInUnit(QStringLiteral("mH")).toStdString(), "in Millihenry");
    EXPECT_EQ(SpokenSummary({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, -1,
                            QString())
                  .toStdString(),
              "A; 2 weitere Ergebnisse geändert");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Widget(calcPanel, kCalcInductance))
                  ->text(QAccessible::Description)
                  .toStdString(),
              "in Millihenry");
}

} // namespace
