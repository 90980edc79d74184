/*
 * Registers the process-wide QApplication that widget tests need and computes the logarithmic
 * sweep that they plot.
 */
#include "GraphTestFixture.h"

#include <memory>
#include <numbers>

namespace {

// One QApplication for the whole run, gone before static destruction begins.
class QtEnvironment : public ::testing::Environment
{
  public:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        app_ = std::make_unique<QApplication>(argc_, argv_);
    }
    void TearDown() override { app_.reset(); }

  private:
    // QApplication keeps a reference to argc and uses argv for its whole life, so both live beside
    // app_.
    int argc_ = 1;
    char name_[17] = "GraphControlTest";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};

const auto* const kQtEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

} // namespace

Sweep exampleSweep()
{
    Sweep s;
    for (int i = 0; i < kPoints; ++i) {
        // Runs from 100 Hz at i = 0 to 100 * 100^0.999, about 9954 Hz.
        const double f = 100 * std::pow(100.0, i / double(kPoints));
        s.f.push_back(f);
        s.xl.push_back(2 * std::numbers::pi * f * 1e-3);
        s.xc.push_back(1 / (2 * std::numbers::pi * f * 1e-6));
    }
    return s;
}
