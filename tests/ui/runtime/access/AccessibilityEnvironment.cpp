#include <gtest/gtest.h>

#include <QCoreApplication>

#include "Accessibility.h"

namespace {

// The program installs the adapters at start-up; these tests make their
// widgets without it, so they install them once for the whole run. Qt asks the
// factory installed last first, and the application installs its own for its
// widgets: the adapters go in once it is made, as the program's do.
class AccessibilityEnvironment : public ::testing::Environment
{
  public:
    void SetUp() override
    {
        ASSERT_TRUE(QCoreApplication::instance())
            << "the application must be made before the adapters are installed";
        InstallAccessibility();
    }
};

const auto* const kAccessibilityEnvironment =
    ::testing::AddGlobalTestEnvironment(new AccessibilityEnvironment);

} // namespace
