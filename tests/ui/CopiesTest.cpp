#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QRegularExpression>
#include <QTest>

#include "GraphControl.h"
#include "GraphInspector.h"
#include "PanelIds.h"
#include "ProgramFixture.h"
#include "ProgramState.h"
#include "RunTimeTesting.h"

namespace {

class Copies : public ProgramFixture
{
  protected:
    static GraphControl* Graph() { return ChartAs<GraphControl>(kChartGraph); }

    static void Enter(int input, const char* text)
    {
        Retype(Calc(input), text);
        QTest::keyClick(Calc(input), Qt::Key_Return);
    }

    static void PressChart()
    {
        QTest::mouseClick(Calc(kCalcChartButton), Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    static void Activate(QWidget* window)
    {
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    // Ctrl+Shift+C pressed on w, and what it put on the clipboard.
    static QString CopyAll(QWidget* w)
    {
        QApplication::clipboard()->clear();
        w->setFocus();
        QTest::keyClick(w, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        return QApplication::clipboard()->text();
    }

    // Ctrl+C on the graph: its picture and text.
    static const QMimeData* CopyChart()
    {
        QApplication::clipboard()->clear();
        Graph()->setFocus();
        QTest::keyClick(Graph(), Qt::Key_C, Qt::ControlModifier);
        return QApplication::clipboard()->mimeData();
    }
};

// The locale's own decimal mark in every copy, so that one spreadsheet reads them all.
class GermanCopies : public Copies
{
  protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Copies::SetUp();
    }
    void TearDown() override
    {
        Copies::TearDown();
        QLocale::setDefault(saved_);
    }

  private:
    QLocale saved_;
};

// The cells of the table's row for the quantity; empty when it has none.
QStringList RowOf(const QString& table, const QString& quantity)
{
    for (const QString& line : table.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList cells = line.split(u'\t');
        if (cells.front() == quantity) {
            return cells;
        }
    }
    return {};
}

std::uint64_t Bits(double value)
{
    return std::bit_cast<std::uint64_t>(value);
}

double ReadGerman(const QString& cell)
{
    std::string text = cell.toStdString();
    EXPECT_EQ(text.find('.'), std::string::npos) << text;
    for (char& c : text) {
        c = c == ',' ? '.' : c;
    }
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(result.ptr, text.data() + text.size()) << text;
    return value;
}

TEST_F(GermanCopies, TheCalculatorsTableAndTheChartsTableShareTheDecimalComma)
{
    Activate(PanelWindow(calcPanel));
    const QString calculator = CopyAll(Calc(kCalcResistance));
    EXPECT_TRUE(calculator.contains(
        QString::fromUtf8("Resonant frequency\t5,03293\tkHz\t5032,925461578977\n")))
        << calculator.toStdString();
    EXPECT_TRUE(calculator.contains(
        QString::fromUtf8("Capacitive reactance\t159,155\tΩ\t159,15507752443827\n")));
    // Beside each shown value, the very double the program holds, in its base unit.
    const std::pair<const char*, double> values[] = {
        {"Resistance", R},
        {"Inductance", L},
        {"Capacitance", C},
        {"Frequency", F},
        {"Resonant frequency", FRes},
        {"Inductive reactance", XL},
        {"Capacitive reactance", XC},
        {"Inductance for resonance", LRes},
        {"Capacitance for resonance", CRes},
        {"Inductive Q", Q},
    };
    for (const auto& [quantity, value] : values) {
        const QStringList cells = RowOf(calculator, QString::fromUtf8(quantity));
        ASSERT_EQ(cells.size(), 4) << quantity;
        EXPECT_EQ(Bits(ReadGerman(cells[3])), Bits(value)) << quantity;
    }

    PressChart();
    Activate(PanelWindow(chartPanel));
    const QMimeData* data = CopyChart();
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->hasImage());
    const QStringList lines = data->text().split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), kSweepPoints + 1);
    for (int i = 0; i < kSweepPoints; i += 37) {
        const QStringList cells = lines[i + 1].split(u'\t');
        ASSERT_EQ(cells.size(), 3);
        // Exact: the shortest digits that read back as the very doubles swept.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(ReadGerman(cells[0])),
                  std::bit_cast<std::uint64_t>(f[i]))
            << i;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(ReadGerman(cells[1])),
                  std::bit_cast<std::uint64_t>(XLc[i]))
            << i;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(ReadGerman(cells[2])),
                  std::bit_cast<std::uint64_t>(XCc[i]))
            << i;
    }
}

// Inductances that leave nothing to draw: the copy says why in one line.
class UndrawableCopies : public Copies, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(UndrawableCopies, CopyThePictureAndOneLineSayingWhy)
{
    Enter(kCalcInductance, GetParam());
    PressChart();
    Activate(PanelWindow(chartPanel));
    const QMimeData* data = CopyChart();
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->hasImage());
    const QString text = data->text();
    EXPECT_FALSE(text.isEmpty());
    EXPECT_FALSE(text.contains(u'\n')) << text.toStdString();
    // No value is written out: the sweep's rows would read "-nan".
    EXPECT_FALSE(text.contains(
        QRegularExpression(QStringLiteral("\\bnan\\b"), QRegularExpression::CaseInsensitiveOption)))
        << text.toStdString();
    EXPECT_EQ(text, GraphInspector(Graph()).note());
}

INSTANTIATE_TEST_SUITE_P(Inductances, UndrawableCopies, ::testing::Values("0", "-1", "1e-300"));

TEST_F(Copies, CopyAllInTheChartWindowAddsTheCursorToTheCalculatorsTable)
{
    Activate(PanelWindow(calcPanel));
    const QString calculator = CopyAll(Calc(kCalcResistance));
    ASSERT_TRUE(calculator.startsWith(QStringLiteral("Resistance\t1\tΩ\t1\n")));

    PressChart();
    Activate(PanelWindow(chartPanel));
    EXPECT_EQ(CopyAll(Graph()), calculator) << "no cursor read-out is shown before it moves";

    Graph()->setFocus();
    ASSERT_TRUE(Graph()->setCursorPosition(850));
    QTest::keyClick(Graph(), Qt::Key_Right);
    // Each cursor value beside its exact double, point 851 of the sweep.
    const auto exact = [](double v) {
        char text[32];
        const auto end = std::to_chars(text, text + sizeof text, v).ptr;
        return QString::fromLatin1(text, end - text).replace(QStringLiteral("e-0"), "e-");
    };
    const QString cursor =
        QString::fromUtf8("Cursor frequency\t5.03501\tkHz\t") + exact(f[851]) +
        QString::fromUtf8("\nCursor inductive reactance\t31.6358\tΩ\t") + exact(XLc[851]) +
        QString::fromUtf8("\nCursor capacitive reactance\t31.6097\tΩ\t") + exact(XCc[851]) + u'\n';
    EXPECT_EQ(CopyAll(Graph()), calculator + cursor);
    EXPECT_EQ(CopyAll(Chart(kChartCursorXL)), calculator + cursor) << "from anywhere in it";
    // The calculator's own copy is unchanged by the chart.
    Activate(PanelWindow(calcPanel));
    EXPECT_EQ(CopyAll(Calc(kCalcQ)), calculator);
}

// Q far from one reads as the other results do beyond their prefixes; its value stays exact.
TEST_F(Copies, QBeyondThePlainRangeReadsAsAPowerOfTen)
{
    struct Case
    {
        const char* resistance;
        const char* shown;
    };
    for (const Case c : {Case{"1meg", "6.28318 ×10⁻⁶"}, Case{"1e-297m", "6.28318 ×10³⁰⁰"},
                         Case{"1 ohm", "6.28318"}, Case{"0.001m", "6.28318 ×10⁶"}}) {
        Enter(kCalcResistance, c.resistance);
        EXPECT_EQ(CalcText(kCalcQ), QString::fromUtf8(c.shown)) << c.resistance;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(CalcValue(kCalcQ)), std::bit_cast<std::uint64_t>(Q))
            << c.resistance;
        EXPECT_EQ(Q, XL / R) << c.resistance;
        // A spreadsheet reads the last cell, not "6.28318" with "×10⁶" beside it.
        const QStringList row = RowOf(CopyAll(Calc(kCalcQ)), QStringLiteral("Inductive Q"));
        ASSERT_EQ(row.size(), 4) << c.resistance;
        EXPECT_EQ((row[1] + u' ' + row[2]).trimmed(), QString::fromUtf8(c.shown)) << c.resistance;
        double copied = 0;
        const std::string cell = row[3].toStdString();
        EXPECT_EQ(std::from_chars(cell.data(), cell.data() + cell.size(), copied).ptr,
                  cell.data() + cell.size())
            << cell;
        EXPECT_EQ(Bits(copied), Bits(Q)) << c.resistance << ": " << cell;
    }
}

} // namespace
