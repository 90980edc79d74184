#include <QApplication>
#include <QIcon>

#include "ProgramFixture.h"
#include "ProgramState.h"
#include "RunTimeTesting.h"

namespace {

using WindowIcon = ProgramFixture;

// The built-in icon is read without format detection, so a wrong path or
// format name would leave every window without an icon and say nothing; one
// size only, as more would mean the theme's icon was looked up at start.
TEST_F(WindowIcon, BothPanelsCarryTheBuiltInIcon)
{
    const QIcon icon = QApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(64, 64)});
    for (int panel : {calcPanel, chartPanel}) {
        EXPECT_EQ(PanelWindow(panel)->windowIcon().cacheKey(), icon.cacheKey()) << panel;
    }
}

} // namespace
