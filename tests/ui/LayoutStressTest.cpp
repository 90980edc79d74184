#include <limits>

#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include "Control.h"
#include "LayoutLimits.h"
#include "RunTime.h"
#include "RunTimeTesting.h"

namespace {

// Well-formed but hostile layouts: each either loads into a usable panel or
// fails with the one error line; none may crash or hang.
class LayoutStress : public ::testing::Test
{
  protected:
    int Load(const QByteArray& controls)
    {
        const QString path = dir_.filePath("stress.uir");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"({"panels": [{"resource": 2, "title": "Stress", "controls": [)" + controls +
                   "]}]}");
        file.close();
        const int panel = LoadPanel(0, path.toUtf8().constData(), 2);
        if (panel >= 0) {
            loaded_.push_back(panel);
        }
        return panel;
    }
    void TearDown() override
    {
        for (int p : loaded_) {
            DiscardPanel(p);
        }
    }

    QTemporaryDir dir_;
    std::vector<int> loaded_;
};

// Controls of alternating kinds in distinct cells, filling the grid column by column.
QByteArray ManyControls(int count)
{
    QByteArray controls;
    for (int i = 0; i < count; ++i) {
        controls += QByteArray(i ? "," : "") + R"({"id": )" + QByteArray::number(i) +
                    R"(, "kind": ")" + (i % 2 ? "readout" : "number") + R"(", "label": "c)" +
                    QByteArray::number(i) + R"(", "row": )" +
                    QByteArray::number(i % (kMaxGridLine + 1)) + R"(, "column": )" +
                    QByteArray::number(i / (kMaxGridLine + 1)) + "}";
    }
    return controls;
}

TEST_F(LayoutStress, AsManyControlsAsAllowedLoadShowAndAnswer)
{
    const int last = kMaxControlsPerPanel - 1;
    const int panel = Load(ManyControls(kMaxControlsPerPanel));
    ASSERT_GE(panel, 0);
    EXPECT_EQ(SetCtrlVal(panel, last, 4.5), 0);
    double v = 0;
    EXPECT_EQ(GetCtrlVal(panel, last, &v), 0);
    EXPECT_EQ(v, 4.5);
    EXPECT_EQ(DisplayPanel(panel), 0);
    PanelWindow(panel)->repaint();
}

TEST_F(LayoutStress, OneControlMoreThanAllowedIsRefusedWithItsReason)
{
    testing::internal::CaptureStderr();
    EXPECT_LT(Load(ManyControls(kMaxControlsPerPanel + 1)), 0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("panel 2: has 2001 controls, more than the limit of 2000"),
              std::string::npos)
        << err;
}

TEST_F(LayoutStress, ExtremeButValidValuesLoad)
{
    const std::string longLabel(kMaxTextLength, 'x');
    const QByteArray controls =
        R"({"id": -2147483648, "kind": "number", "label": "low", "row": 0, "column": 0, "minimum": -1.7976931348623157e308, "maximum": 1.7976931348623157e308, "value": -1e308},
           {"id": 2147483647, "kind": "readout", "label": ")" +
        QByteArray::fromStdString(longLabel) +
        R"(", "row": 998, "column": 998, "rowSpan": 2, "columnSpan": 2, "digits": 17},
           {"id": 0, "kind": "index", "label": "", "row": 0, "column": 1, "value": 1e300},
           {"id": 1, "kind": "graph", "label": "a graph on a calculator", "row": 1, "column": 0},
           {"id": 3, "kind": "indicator", "label": "lamp", "row": 2, "column": 0, "states": []})";
    const int panel = Load(controls);
    ASSERT_GE(panel, 0);
    double v = 0;
    EXPECT_EQ(GetCtrlVal(panel, std::numeric_limits<int>::min(), &v), 0);
    EXPECT_EQ(v, -1e308);
    EXPECT_EQ(SetCtrlVal(panel, std::numeric_limits<int>::max(),
                         std::numeric_limits<double>::quiet_NaN()),
              0);
    EXPECT_EQ(SetCtrlAttribute(panel, 3, kAttrIndicatorColour, 0x123456), 0);
    EXPECT_EQ(DisplayPanel(panel), 0);
    const double x[] = {1, 2, 3}, y[] = {1, 4, 9};
    EXPECT_GT(PlotXY(panel, 1, x, y, 3, kDataDouble, kDataDouble, 0, 0, 0, 1, 0xFF0000), 0);
}

TEST_F(LayoutStress, RefusedLayoutsAndWrongCallsFailCleanly)
{
    EXPECT_LT(
        Load(
            R"({"id": 1, "kind": "multiplier", "label": "x", "row": 0, "column": 0, "factors": []})"),
        0);
    EXPECT_LT(
        Load(R"({"id": 1, "kind": "number", "label": "x", "row": 0, "column": 0, "value": 1e309})"),
        0);
    EXPECT_LT(Load(R"({"id": 1, "kind": "number", "label": "x", "row": 1000, "column": 0})"), 0);
    EXPECT_LT(Load(R"({"id": 1, "kind": "number", "label": ")" +
                   QByteArray(kMaxTextLength + 1, 'x') + R"(", "row": 0, "column": 0})"),
              0);
    EXPECT_LT(LoadPanel(0, dir_.filePath("stress.uir").toUtf8().constData(), 7), 0);

    const int panel = Load(R"({"id": 1, "kind": "readout", "label": "x", "row": 0, "column": 0})");
    ASSERT_GE(panel, 0);
    double v = 0;
    const double x[] = {1};
    int trace = 0, index = 0;
    EXPECT_LT(GetCtrlVal(panel, 99, &v), 0);
    EXPECT_LT(GetCtrlVal(panel + 1000, 1, &v), 0);
    EXPECT_LT(PlotXY(panel, 1, x, x, 1, kDataDouble, kDataDouble, 0, 0, 0, 1, 0), 0)
        << "not a graph";
    EXPECT_LT(GetGraphCursorIndex(panel, 1, 1, &trace, &index), 0);
    EXPECT_LT(DeleteGraphPlot(panel, 1, 5, 1), 0);
    EXPECT_LT(SetPlotAttribute(panel, 1, 5, kAttrTraceLabel, "x"), 0);
    EXPECT_LT(SetCtrlAttribute(panel, 1, 12345, 1), 0);
    int attribute = 0;
    EXPECT_LT(GetCtrlAttribute(panel, 1, kAttrIndicatorColour, &attribute), 0) << "not a lamp";
    EXPECT_LT(GetCtrlAttribute(panel, 1, kAttrVisible, nullptr), 0);
    EXPECT_EQ(GetCtrlAttribute(panel, 1, kAttrVisible, &attribute), 0);
    EXPECT_EQ(attribute, 1);
    EXPECT_LT(SetCtrlExactValue(panel, 1, 2.5), 0) << "a plain read-out shows its value whole";
    EXPECT_LT(SetCaptionValue(panel, 1, 1, "R", 1.0, "Ω"), 0) << "not a caption";
    EXPECT_LT(SetCaptionValue(panel, 99, 1, "R", 1.0, "Ω"), 0);
    EXPECT_LT(DisplayPanel(-5), 0);
    EXPECT_LT(DiscardPanel(-5), 0);
}

// A panel loaded at its first request, long after start-up, comes from the reading
// the first panel came from, even once the file has gone or changed.
TEST_F(LayoutStress, APanelLoadedLaterComesFromTheFirstReading)
{
    const QString path = dir_.filePath("two.uir");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"panels": [
        {"resource": 2, "title": "First", "controls": []},
        {"resource": 3, "title": "Later", "controls": [
            {"id": 1, "kind": "readout", "label": "x", "row": 0, "column": 0}]}]})");
    file.close();
    const int first = LoadPanel(0, path.toUtf8().constData(), 2);
    ASSERT_GE(first, 0);
    loaded_.push_back(first);
    ASSERT_TRUE(QFile::remove(path));

    const int later = LoadPanel(0, path.toUtf8().constData(), 3);
    ASSERT_GE(later, 0);
    loaded_.push_back(later);
    EXPECT_EQ(PanelWindow(later)->windowTitle(), QStringLiteral("Later"));
    double v = -1;
    EXPECT_EQ(GetCtrlVal(later, 1, &v), 0);
}

} // namespace
