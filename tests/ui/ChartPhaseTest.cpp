#include <vector>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QTest>

#include "ChartTraces.h"
#include "DesignFixture.h"
#include "GraphControl.h"
#include "GraphInspector.h"

namespace {

constexpr int kPhaseCaption = 124;

class ChartPhase : public DesignFixture
{
  protected:
    static GraphControl* Graph() { return ChartAs<GraphControl>(kChartGraph); }
    static GraphInspector Inspect() { return GraphInspector(Graph()); }

    static void PressChart()
    {
        QTest::mouseClick(Calc(kCalcChartButton), Qt::LeftButton);
        QCoreApplication::processEvents();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(PanelWindow(chartPanel)));
        QCoreApplication::processEvents();
    }

    static void Key(Qt::Key key)
    {
        Graph()->setFocus();
        QTest::keyClick(Graph(), key);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    static QStringList CopiedRows()
    {
        QApplication::clipboard()->clear();
        Graph()->setFocus();
        QTest::keyClick(Graph(), Qt::Key_C, Qt::ControlModifier);
        return QApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
    }

    static bool Shown(int id) { return !PanelControl(chartPanel, id)->widget()->isHidden(); }
    static QString Text(int id)
    {
        return static_cast<QLineEdit*>(PanelControl(chartPanel, id)->widget())->text();
    }
    static std::vector<double> Phase() { return {PhiSc, PhiSc + kSweepPoints}; }
    static int CursorAt()
    {
        int trace = 0, i = -1;
        EXPECT_EQ(GetGraphCursorIndex(chartPanel, kChartGraph, 1, &trace, &i), 0);
        return i;
    }
};

// Hidden at first with its axis; P shows the phase of the circuit chosen
// against its own axis in degrees, the read-out's phase angle at the cursor,
// its column in the copied table and its value in the description; P again
// takes them all away and the chart is as it was.
TEST_F(ChartPhase, PShowsThePhaseWithItsAxisReadOutColumnAndDescription)
{
    PressChart();
    ASSERT_NE(pHand4, 0);
    EXPECT_EQ(Inspect().traceLabel(pHand4), QStringLiteral("Phase"));
    EXPECT_EQ(Inspect().traceY(pHand4), Phase());
    EXPECT_FALSE(Inspect().traceShown(pHand4));
    EXPECT_TRUE(Inspect().sideTitle().isEmpty());
    const QRectF area = Graph()->chart()->plotArea();
    const QString description = Graph()->accessibleDescription();
    EXPECT_FALSE(description.contains(QStringLiteral("Phase"))) << description.toStdString();

    Key(Qt::Key_P);
    ASSERT_TRUE(Inspect().traceShown(pHand4));
    EXPECT_EQ(Inspect().sideTitle(), QStringLiteral("Phase"));
    QStringList labels;
    for (const auto& [text, y] : Inspect().sideLabels()) {
        labels << text;
    }
    EXPECT_EQ(labels, (QStringList{u"−90°"_qs, u"−45°"_qs, u"0°"_qs, u"45°"_qs, u"90°"_qs}));

    Key(Qt::Key_Left);
    const int i = CursorAt();
    ASSERT_GE(i, 0);
    for (int id : {kPhaseCaption, kChartCursorPhi, kChartCursorPhiIndex}) {
        EXPECT_TRUE(Shown(id)) << id;
    }
    double value = 0, index = -1;
    ASSERT_EQ(GetCtrlVal(chartPanel, kChartCursorPhi, &value), 0);
    ASSERT_EQ(GetCtrlVal(chartPanel, kChartCursorPhiIndex, &index), 0);
    EXPECT_EQ(value, PhiSc[i]);
    EXPECT_EQ(index, 0) << "degrees take no prefix";
    EXPECT_EQ(Text(kChartCursorPhiIndex), QStringLiteral("°"));
    EXPECT_NEAR(Text(kChartCursorPhi).toDouble(), PhiSc[i], 1e-3 * std::abs(PhiSc[i]) + 1e-4);
    EXPECT_EQ(PanelControl(chartPanel, kChartCursorPhi)->widget()->accessibleName(),
              QStringLiteral("Cursor phase angle"));

    const QString withPhase = Graph()->accessibleDescription();
    EXPECT_TRUE(withPhase.contains(
        QStringLiteral("; Phase %1°").arg(QString::number(PhiSc[i], 'f', 1).replace(u'-', u'−'))))
        << withPhase.toStdString();
    EXPECT_TRUE(withPhase.contains(QStringLiteral(" Phase on the right from −90° to 90°.")))
        << withPhase.toStdString();

    const QStringList rows = CopiedRows();
    ASSERT_EQ(rows.size(), kSweepPoints + 1);
    EXPECT_EQ(rows[0], QStringLiteral("f (Hz)\tXL (Ω)\tXC (Ω)\tφ (°)"));
    for (int k : {0, i, kSweepPoints - 1}) {
        const QStringList cells = rows[k + 1].split(u'\t');
        ASSERT_EQ(cells.size(), 4) << k;
        EXPECT_EQ(cells[3].toDouble(), PhiSc[k]) << "point " << k << " reads back exactly";
    }

    Key(Qt::Key_P);
    EXPECT_FALSE(Inspect().traceShown(pHand4));
    EXPECT_TRUE(Inspect().sideTitle().isEmpty());
    EXPECT_TRUE(Inspect().sideLabels().empty());
    for (int id : {kPhaseCaption, kChartCursorPhi, kChartCursorPhiIndex}) {
        EXPECT_FALSE(Shown(id)) << id;
    }
    EXPECT_TRUE(Shown(kChartCursorXL)) << "the reactances' read-outs stay";
    EXPECT_EQ(Graph()->chart()->plotArea(), area);
}

// The phase drawn is the chosen circuit's: the tank's is drawn anew when it
// is chosen, and the series circuit's again after it.
TEST_F(ChartPhase, TheTraceIsThePhaseOfTheCircuitChosen)
{
    PressChart();
    Key(Qt::Key_P);
    const std::vector<double> series = Phase();
    EXPECT_EQ(Inspect().traceY(pHand4), series);

    PressDesign();
    ActivateDesign();
    auto* topology = static_cast<QComboBox*>(Design(kDesignTopology));
    topology->setFocus();
    QTest::keyClick(topology, Qt::Key_Down);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    ASSERT_EQ(Topology, 1);
    EXPECT_NE(Phase(), series) << "the tank's phase is another";
    EXPECT_EQ(Inspect().traceY(pHand4), Phase());
    EXPECT_TRUE(Inspect().traceShown(pHand4)) << "the choice holds";

    topology->setFocus();
    QTest::keyClick(topology, Qt::Key_Up);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(Inspect().traceY(pHand4), series);
    Key(Qt::Key_P); // the choice holds for the run: the next test starts without it
}

} // namespace
