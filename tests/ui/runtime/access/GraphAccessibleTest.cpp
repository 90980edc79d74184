#include <limits>

#include <QAccessible>
#include <QAccessibleValueInterface>

#include "GraphTestFixture.h"

namespace {

class GraphAccess : public GraphControlTest
{
  protected:
    GraphAccess() { handles_ = plotSweep(exampleSweep()); }

    std::pair<int, int> handles_;
};

TEST_F(GraphAccess, IsANamedChartWhoseValueIsTheCursorAndSettingItMovesTheCursor)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&graph_);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->role(), QAccessible::Chart);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Reactance against frequency"));
    QAccessibleValueInterface* value = a->valueInterface();
    ASSERT_TRUE(value);
    EXPECT_EQ(value->currentValue().toInt(), kPoints / 2);
    EXPECT_EQ(value->minimumValue().toInt(), 0);
    EXPECT_EQ(value->maximumValue().toInt(), kPoints - 1);

    value->setCurrentValue(700);
    EXPECT_EQ(inspect().cursorPosition(), 700);
    EXPECT_EQ(commits(), 1) << "a client's move is reported like the user's";
    EXPECT_EQ(value->currentValue().toInt(), 700);
    value->setCurrentValue(kPoints);
    EXPECT_EQ(inspect().cursorPosition(), 700) << "not a point of the sweep";
    EXPECT_EQ(commits(), 1);
}

// Values a client may send that are no point of the sweep leave the cursor where it is.
TEST_F(GraphAccess, SettingAValueThatIsNoPointIsRefused)
{
    QAccessibleValueInterface* value =
        QAccessible::queryAccessibleInterface(&graph_)->valueInterface();
    ASSERT_TRUE(value);
    value->setCurrentValue(300);
    ASSERT_EQ(inspect().cursorPosition(), 300);
    const int before = commits();
    const QVariant refused[] = {1e300,
                                2147483648.0,
                                -2147483649.0,
                                std::numeric_limits<double>::quiet_NaN(),
                                std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity(),
                                double(kPoints),
                                -1.0,
                                -0.5,
                                2.5,
                                QStringLiteral("12abc"),
                                QVariant()};
    for (const QVariant& v : refused) {
        value->setCurrentValue(v);
        EXPECT_EQ(inspect().cursorPosition(), 300) << v.toString().toStdString();
    }
    EXPECT_EQ(commits(), before);
    value->setCurrentValue(double(kPoints - 1));
    EXPECT_EQ(inspect().cursorPosition(), kPoints - 1);
    value->setCurrentValue(0);
    EXPECT_EQ(inspect().cursorPosition(), 0);
}

TEST_F(GraphAccess, AnnouncesTheCursorWithUnitsTheAxesAndANewChart)
{
    // Qt forwards a changed description to the accessibility bridge.
    QTest::keyClick(&graph_, Qt::Key_Right);
    const QString d = graph_.accessibleDescription();
    // Index 501 of the 100 Hz - 10 kHz sweep of 1 mH and 1 uF, counted from 1.
    EXPECT_TRUE(d.startsWith(QStringLiteral("Cursor at 1.00462 kHz, point 502 of 1000; "
                                            "XL 6.31219 ohm; XC 158.424 ohm.")))
        << d.toStdString();
    EXPECT_TRUE(d.contains(QStringLiteral("Frequency from 100 Hz to 10 kHz"))) << d.toStdString();
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&graph_);
    EXPECT_EQ(a->text(QAccessible::Value), graph_.cursorSummary());

    Sweep higher = exampleSweep();
    for (double& f : higher.f) {
        f *= 1000;
    }
    graph_.deletePlot(handles_.first);
    graph_.deletePlot(handles_.second);
    plotSweep(higher);
    EXPECT_TRUE(
        graph_.accessibleDescription().contains(QStringLiteral("Frequency from 100 kHz to 10 MHz")))
        << graph_.accessibleDescription().toStdString();
}

} // namespace
