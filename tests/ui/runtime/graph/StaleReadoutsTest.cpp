#include <limits>
#include <string>
#include <vector>

#include <QGraphicsRectItem>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include "Readout.h"
#include "RowNames.h"
#include "StaleReadouts.h"

namespace {

using row_names::PrintTo;

constexpr double kInf = std::numeric_limits<double>::infinity();

struct Meanwhile
{
    const char* name;
    double before;    // the read-out's value when its chart is replaced
    double meanwhile; // what the program writes to it before it is marked fresh
};

// An explanation that the read-out gave itself while it was marked stale is
// newer than the one kept when it was marked.
const Meanwhile kMeanwhile[] = {
    {"SameValue", 5.0, 5.0},
    {"KeepsItsExplanation", kInf, kInf},
    {"LosesItsExplanation", kInf, 5.0},
    {"GainsAnExplanation", 5.0, kInf},
};

class StaleReadoutTips : public ::testing::TestWithParam<Meanwhile>
{
  protected:
    StaleReadoutTips() : readout_(new Readout(NumericReadoutKind{}, &panel_)), readouts_{readout_}
    {
    }

    QWidget panel_;
    Readout* readout_;
    std::vector<QPointer<QWidget>> readouts_;
    QGraphicsRectItem chart_; // where the hint over the plot would be drawn
};

TEST_P(StaleReadoutTips, SayWhatTheReadoutSaysOfItsValueOnceFresh)
{
    const Meanwhile& c = GetParam();
    readout_->setValue(c.before);
    StaleReadouts stale(readouts_, chart_);
    stale.markStale();
    ASSERT_EQ(readout_->toolTip(), StaleReadouts::Hint());
    ASSERT_EQ(readout_->accessibleDescription(), StaleReadouts::Hint());

    readout_->setValue(c.meanwhile);
    stale.markFresh();
    const QString explanation = readout_->shown().explanation;
    EXPECT_EQ(explanation.isEmpty(), c.meanwhile == 5.0);
    EXPECT_EQ(readout_->toolTip().toStdString(), explanation.toStdString());
    EXPECT_EQ(readout_->accessibleDescription().toStdString(), explanation.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Values, StaleReadoutTips, ::testing::ValuesIn(kMeanwhile),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
