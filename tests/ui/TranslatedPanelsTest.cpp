#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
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
        {false, 102, "&Reihenwiderstand"},
        {false, 103, "&Induktivität"},
        {false, 104, "&Kapazität"},
        {false, 105, "&Frequenz"},
        {false, 110, "Resonanzfrequenz"},
        {false, 111, "Induktiver Blindwiderstand"},
        {false, 112, "Kapazitiver Blindwiderstand"},
        {false, 115, "Spulengüte"},
        {false, kCalcResistance, "Reihenwiderstand"}, // accessible names
        {false, kCalcResistanceMult, "Einheit des Reihenwiderstands"},
        {false, kCalcQ, "Spulengüte"},
        {false, kCalcCalculateButton, "&Berechnen"},
        {false, kCalcChartButton, "&Diagramm"},
        {false, kCalcDesignButton, "&Auslegung"},
        {true, 121, "Induktiver Blindwiderstand"},
        {true, kChartGraph, "Blindwiderstandsdiagramm"},
        {true, 123, "Scheinwiderstand"},
        {true, kChartCursorZ, "Scheinwiderstand am Cursor"},
        {true, kChartCursorZIndex, "Einheit des Scheinwiderstands am Cursor"},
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
        {kCalcResistance, "Reihenwiderstand der Spule|Der Verlustwiderstand der Spule, in Reihe zu "
                          "ihrer Induktivität."},
        {kCalcResonantFreq, "Resonanzfrequenz|Resonanzfrequenz, berechnet aus der eingegebenen "
                            "Kapazität und der eingegebenen Induktivität."},
        {kCalcXC, "Kapazitiver Blindwiderstand|Kapazitiver Blindwiderstand, berechnet aus der "
                  "eingegebenen Frequenz und der eingegebenen Kapazität."},
        {kCalcQ, "Spulengüte|Spulengüte, berechnet aus dem induktiven Blindwiderstand und dem "
                 "eingegebenen Reihenwiderstand."},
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
        {"1 pH", "Der Vorsatz p (Piko) ist hier nicht vorgesehen: Verwenden Sie n, µ, m oder "
                 "keinen Vorsatz."},
        // The quantity's name stands in quotes after a noun with its article.
        {"1 F", "Die Größe „Induktivität“ wird in H angegeben: Verwenden Sie nH, µH, mH oder H."},
        // Examples of numbers with decimal commas are not separated by commas.
        {"4x7", "„4x7“ ist keine gültige Eingabe: Schreiben Sie eine Zahl, nach Wunsch gefolgt "
                "von einem Vorsatz oder einer Einheit, etwa 4,7; 4,7e-6; 4,7 nH oder 4n7."},
        {"1.000.000", "1.000.000 enthält Tausendertrennzeichen: Schreiben Sie 1000000 "
                      "(Tausendertrennzeichen sind hier nicht vorgesehen)."},
        {"1e-320", "Zu klein: Der kleinste Betrag außer null ist 2,2e-308; geben Sie 0 oder einen "
                   "Wert mit größerem Betrag ein."},
    };
    auto* inductance = CalcAs<NumberInput>(kCalcInductance);
    ASSERT_NE(inductance, nullptr);
    for (const auto& c : cases) {
        Retype(inductance, QString::fromUtf8(c.typed));
        QTest::keyClick(inductance, Qt::Key_Return);
        EXPECT_EQ(inductance->problem().toStdString(), c.problem) << c.typed;
    }
    QStringList marks;
    for (const QAction* a : inductance->actions()) {
        if (a->isVisible()) {
            marks << a->text();
        }
    }
    EXPECT_TRUE(marks.contains(u"Ungültige Eingabe")) << marks.join(u'|').toStdString();
}

TEST_F(TranslatedPanels, LabelTheChartInGerman)
{
    QTest::mouseClick(CalcAs<QAbstractButton>(kCalcChartButton), Qt::LeftButton);
    const GraphInspector graph(ChartAs<GraphControl>(kChartGraph));
    ASSERT_EQ(graph.traceCount(), PlottedTraces());
    EXPECT_EQ(graph.shownTraceCount(), TracesShownAtFirst());
    EXPECT_EQ(graph.traceLabel(pHand1), u"Induktiv");
    EXPECT_EQ(graph.traceLabel(pHand2), u"Kapazitiv");
    EXPECT_EQ(graph.traceLabel(pHand3), u"Scheinwiderstand |Z|");
    const QString description = Chart(kChartGraph)->accessibleDescription();
    EXPECT_TRUE(description.startsWith(u"Diagramm für L = 1 mH; C = 1 µF. Cursor bei 1 kHz, Punkt "
                                       u"501 von 1000; Induktiv 6,28318 Ω; Kapazitiv 159,155 Ω."))
        << description.toStdString();
    EXPECT_TRUE(description.contains(u" Frequenz von ")) << description.toStdString();
}

// Why the chart has nothing to draw, in one German sentence for each cause: a
// resonant frequency that is not a number is "nicht definiert", not infinite.
TEST_F(TranslatedPanels, SayWhyTheChartIsEmptyInGerman)
{
    const struct
    {
        const char* inductance;  // in mH
        const char* capacitance; // in µF
        const char* note;
    } cases[] = {
        {"-1", "1", "Kein Frequenzdurchlauf, denn die Resonanzfrequenz ist nicht definiert"},
        {"0", "1", "Kein Frequenzdurchlauf, denn die Resonanzfrequenz ist unendlich"},
        {"1e300", "1e300", "Kein Frequenzdurchlauf, denn die Resonanzfrequenz ist nicht positiv"},
        {"-1", "-1",
         "Nichts darzustellen: Kein Wert der Größe „Blindwiderstand“ ist endlich und positiv"},
    };
    const GraphInspector graph(ChartAs<GraphControl>(kChartGraph));
    for (const auto& c : cases) {
        for (const auto& [input, typed] :
             {std::pair{kCalcInductance, c.inductance}, {kCalcCapacitance, c.capacitance}}) {
            Retype(CalcAs<NumberInput>(input), QString::fromUtf8(typed));
            QTest::keyClick(Calc(input), Qt::Key_Tab);
        }
        QTest::mouseClick(CalcAs<QAbstractButton>(kCalcCalculateButton), Qt::LeftButton);
        QTest::mouseClick(CalcAs<QAbstractButton>(kCalcChartButton), Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(graph.note().toStdString(), c.note) << "FRes " << FRes;
    }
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
    EXPECT_TRUE(texts.contains(u"Blindwiderstand, Scheinwiderstand |Z|"))
        << texts.join(u'|').toStdString();
    EXPECT_TRUE(
        chart->accessibleDescription().contains(u" Blindwiderstand, Scheinwiderstand |Z| von "))
        << chart->accessibleDescription().toStdString();
    EXPECT_TRUE(graph.legendLabels().contains(
        QStringLiteral("Toleranzbereich L ±%1 %; C ±%2 %").arg(LTol).arg(CTol)))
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
    EXPECT_TRUE(graph.legendLabels().contains(
        QStringLiteral("Toleranzbereich L ±%1 %; C ±0,5 %").arg(LTol)))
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
    // Values with decimal commas are listed with semicolons; each keeps its spaces unbroken.
    EXPECT_EQ(Shown(designPanel, kDesignCircuit).replace(QChar(0x00A0), u' '),
              u"Schaltung: R = 1 Ω; L = 1 mH; C = 1 µF; F = 1 kHz");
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

// A window's mnemonics as "window | Alt+key | label", the window named by its title
// without the program's name, the label without its ampersand.
QStringList Mnemonics(QWidget* window)
{
    const QString name = window->windowTitle().section(QStringLiteral(" — "), 1);
    QStringList texts;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->buddy()) {
            texts << label->text();
        }
    }
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        texts << button->text();
    }
    for (const QGroupBox* box : window->findChildren<QGroupBox*>()) {
        texts << box->title();
    }
    QStringList out;
    for (const QString& text : texts) {
        const qsizetype at =
            QString(text).replace(QStringLiteral("&&"), QStringLiteral("__")).indexOf(u'&');
        if (at >= 0 && at + 1 < text.size()) {
            QString label = text;
            label.remove(at, 1).replace(QStringLiteral("&&"), QStringLiteral("&"));
            out << QStringLiteral("%1 | Alt+%2 | %3").arg(name, text[at + 1].toUpper(), label);
        }
    }
    out.sort();
    return out;
}

QString ReadFile(const char* path)
{
    QFile file(QString::fromUtf8(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return QString::fromUtf8(file.readAll());
}

// The README's German table of the mnemonics, in the same form.
QStringList ReadmeMnemonics()
{
    const QString readme = ReadFile(ONDEL_README);
    const QString section = readme.section(QStringLiteral("### Tastenkürzel auf Deutsch"), 1)
                                .section(QStringLiteral("\n#"), 0, 0);
    static const QRegularExpression row(QStringLiteral("^\\| (Alt\\+\\S) \\| (.+) \\| (.+) \\|$"),
                                        QRegularExpression::MultilineOption);
    QStringList out;
    for (auto it = row.globalMatch(section); it.hasNext();) {
        const auto m = it.next();
        out << QStringLiteral("%1 | %2 | %3").arg(m.captured(2), m.captured(1), m.captured(3));
    }
    out.sort();
    return out;
}

// The manual page's list of the German mnemonics, its letters' escapes read.
QStringList ManualMnemonics()
{
    QString page = ReadFile(ONDEL_MANUAL_PAGE);
    for (const auto& [escape, letter] : {std::pair{"\\(:a", u"ä"},
                                         {"\\(:o", u"ö"},
                                         {"\\(:u", u"ü"},
                                         {"\\(ss", u"ß"},
                                         {"\\[u2080]", u"₀"}}) {
        page.replace(QString::fromLatin1(escape), QString::fromUtf16(letter));
    }
    const QString section = page.section(QStringLiteral(".SS \"German mnemonics\""), 1)
                                .section(QStringLiteral("\n.S"), 0, 0);
    static const QRegularExpression line(
        QStringLiteral("^\\.RI \\( (.+) \\):$|^\\.B (Alt\\+\\S)\n(.+)$"),
        QRegularExpression::MultilineOption);
    QString window;
    QStringList out;
    for (auto it = line.globalMatch(section); it.hasNext();) {
        const auto m = it.next();
        if (m.hasCaptured(1)) {
            window = m.captured(1);
        } else {
            out << QStringLiteral("%1 | %2 | %3").arg(window, m.captured(2), m.captured(3));
        }
    }
    out.sort();
    return out;
}

// Every German mnemonic of every window is documented, in the README and the
// manual page, as the windows show it, and no two in a window share a letter.
TEST_F(TranslatedPanels, DocumentTheGermanMnemonicsAndKeepThemApart)
{
    QTest::mouseClick(CalcAs<QAbstractButton>(kCalcDesignButton), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_GT(designPanel, 0);
    QStringList shown;
    for (int panel : {calcPanel, chartPanel, designPanel}) {
        const QStringList own = Mnemonics(PanelWindow(panel));
        QStringList keys;
        for (const QString& m : own) {
            keys << m.section(QStringLiteral(" | "), 1, 1);
        }
        keys.removeDuplicates();
        EXPECT_EQ(keys.size(), own.size()) << own.join(u'\n').toStdString();
        shown << own;
    }
    shown.sort();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(ReadmeMnemonics().join(u'\n').toStdString(), shown.join(u'\n').toStdString());
    EXPECT_EQ(ManualMnemonics().join(u'\n').toStdString(), shown.join(u'\n').toStdString());
}

} // namespace
