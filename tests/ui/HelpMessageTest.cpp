#include <string>

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QTest>
#include <QTimer>

#include "Contrast.h"
#include "PanelIds.h"
#include "ProgramFixture.h"
#include "ProgramState.h"
#include "RunTimeTesting.h"

namespace {

const int kInputs[] = {kCalcResistance,      kCalcInductance,     kCalcCapacitance,
                       kCalcFrequency,       kCalcResistanceMult, kCalcInductanceMult,
                       kCalcCapacitanceMult, kCalcFrequencyMult};

// The help a right click on a control opens.
struct HelpCase
{
    const char* name;
    int control;
    const char* title;
};

void PrintTo(const HelpCase& c, std::ostream* os)
{
    *os << c.name;
}

// Whether any pixel of the image stands out from its middle row's first
// pixel, the field's background, as text does.
bool HasText(const QImage& image)
{
    const QColor background = image.pixelColor(4, image.height() / 2);
    for (int y = 3; y < image.height() - 3; ++y) {
        for (int x = 3; x < image.width() - 3; ++x) {
            if (ContrastRatio(image.pixelColor(x, y), background) >= 3.0) {
                return true;
            }
        }
    }
    return false;
}

class HelpMessage : public ProgramFixture, public ::testing::WithParamInterface<HelpCase>
{
  protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        SetPopupObserver({}); // the real, modal box
        QApplication::setActiveWindow(PanelWindow(calcPanel));
        ASSERT_TRUE(QTest::qWaitForWindowActive(PanelWindow(calcPanel)));
    }
};

// The calculator as it is seen while the help is open, the box drawn over it
// where it lies, and each input as it draws itself meanwhile.
TEST_P(HelpMessage, LeavesTheCalculatorsInputsDrawnAndInViewWhileItIsOpen)
{
    QWidget* calc = PanelWindow(calcPanel);
    QImage seen;
    std::map<int, QImage> drawn;
    QString title;
    int polls = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // About 20 s without a box: the test fails rather than hangs.
        if (++polls > 2000) {
            poll.stop();
        }
        if (!box || !QTest::qWaitForWindowExposed(box, 0)) {
            return;
        }
        poll.stop();
        title = box->windowTitle();
        seen = calc->grab().toImage();
        QPainter painter(&seen);
        const QPoint origin = calc->geometry().topLeft();
        painter.fillRect(box->frameGeometry().translated(-origin), Qt::black);
        painter.drawPixmap(box->geometry().topLeft() - origin, box->grab());
        painter.end();
        for (int id : kInputs) {
            drawn[id] = Calc(id)->grab().toImage();
        }
        box->accept();
    });
    poll.start(10);
    RightClick(Calc(GetParam().control));
    ASSERT_EQ(title, QString::fromUtf8(GetParam().title)) << "the help did not open";

    for (int id : kInputs) {
        QWidget* w = Calc(id);
        const QImage& own = drawn[id];
        EXPECT_TRUE(HasText(own)) << "input " << id << " draws no text under the help";
        const QImage there = seen.copy(QRect(w->mapTo(calc, QPoint(0, 0)), w->size()));
        EXPECT_EQ(there.convertToFormat(QImage::Format_RGB32),
                  own.convertToFormat(QImage::Format_RGB32))
            << "input " << id << " is hidden or blank while the help is open";
    }
}

INSTANTIATE_TEST_SUITE_P(Helps, HelpMessage,
                         ::testing::Values(HelpCase{"OfAResult", kCalcXL, "Inductive Reactance"},
                                           HelpCase{"OfTheResistance", kCalcResistance,
                                                    "Resistance in Series with Inductor"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
