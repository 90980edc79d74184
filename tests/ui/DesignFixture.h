#pragma once

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "Callbacks.h"
#include "PanelIds.h"
#include "ProgramFixture.h"
#include "ProgramState.h"
#include "Readout.h"
#include "RunTimeTesting.h"

// The program's panels with the Design window opened by its button, as a user opens it.
class DesignFixture : public ProgramFixture
{
  protected:
    static QWidget* CalcWindow() { return PanelWindow(calcPanel); }
    static QWidget* DesignWindow() { return PanelWindow(designPanel); }
    static QWidget* Design(int id) { return PanelControl(designPanel, id)->widget(); }
    // What a read-out's pair shows, as read aloud and copied.
    static QString Shown(int id)
    {
        return static_cast<Readout*>(PanelControl(designPanel, id))->shown().text;
    }

    static void PressDesign()
    {
        QTest::mouseClick(Calc(kCalcDesignButton), Qt::LeftButton);
        QCoreApplication::processEvents();
        ASSERT_GT(designPanel, 0);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(DesignWindow()));
    }

    static void ActivateDesign()
    {
        DesignWindow()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(DesignWindow()));
    }

    // Typed into a calculator's input and entered, which calculates.
    static void EnterInCalculator(int input, const char* text)
    {
        CalcWindow()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(CalcWindow()));
        Calc(input)->setFocus();
        Retype(Calc(input), QString::fromUtf8(text));
        QTest::keyClick(Calc(input), Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    // Typed into a calculator's input and left there, not calculated.
    static void EditInCalculator(int input, const char* text)
    {
        Calc(input)->setFocus();
        Retype(Calc(input), QString::fromUtf8(text));
        QCoreApplication::processEvents();
    }

    static void TypeTolerance(int id, const char* text)
    {
        Design(id)->setFocus();
        Retype(Design(id), QString::fromUtf8(text));
        QCoreApplication::processEvents();
    }

    // Ctrl+Shift+C in the Design window, and what it put on the clipboard.
    static QString CopyDesign()
    {
        DesignWindow()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(DesignWindow()));
        QApplication::clipboard()->clear();
        QTest::keyClick(Design(kDesignZ0), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        return QApplication::clipboard()->text();
    }
};
