#include <gtest/gtest.h>

#include "Accessibility.h"

namespace {

// The program installs the adapters at start-up; these tests make their
// widgets without it, so they install them once for the whole run.
class AccessibilityEnvironment : public ::testing::Environment
{
  public:
    void SetUp() override { InstallAccessibility(); }
};

const auto* const kAccessibilityEnvironment =
    ::testing::AddGlobalTestEnvironment(new AccessibilityEnvironment);

} // namespace
