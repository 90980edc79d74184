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
    EXPECT_TRUE(calculator.contains(QString::fromUtf8("Resonant frequency\t5,03293\tkHz\n")))
        << calculator.toStdString();
    EXPECT_TRUE(calculator.contains(QString::fromUtf8("Capacitive reactance\t159,155\tΩ\n")));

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
    ASSERT_TRUE(calculator.startsWith(QStringLiteral("Resistance\t1\tΩ\n")));

    PressChart();
    Activate(PanelWindow(chartPanel));
    EXPECT_EQ(CopyAll(Graph()), calculator) << "no cursor read-out is shown before it moves";

    Graph()->setFocus();
    ASSERT_TRUE(Graph()->setCursorPosition(850));
    QTest::keyClick(Graph(), Qt::Key_Right);
    const QString cursor = QString::fromUtf8("Cursor frequency\t5.03501\tkHz\n"
                                             "Cursor inductive reactance\t31.6358\tΩ\n"
                                             "Cursor capacitive reactance\t31.6097\tΩ\n");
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
    }
}

} // namespace
