#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include "Control.h"
#include "LayoutDescription.h"
#include "Retype.h"
#include "RunTime.h"

// Starts the program's panels as main does, without entering the event loop,
// so tests can drive the widgets with real events and watch the results.
class ProgramFixture : public ::testing::Test
{
  protected:
    void SetUp() override;
    void TearDown() override;

    static QWidget* Calc(int id);
    static QWidget* Chart(int id);
    template <class T> static T* CalcAs(int id) { return dynamic_cast<T*>(Calc(id)); }
    template <class T> static T* ChartAs(int id) { return dynamic_cast<T*>(Chart(id)); }
    static double CalcValue(int id);
    static double ChartValue(int id);
    static QString CalcText(int id);
    static QString ChartText(int id);

    // Right click (a context-menu event, as mouse and menu key deliver it).
    static void RightClick(QWidget* w);

    // The layout file the program loads, as the real reader reads it.
    static const LayoutDesc& Layout();

    // The chart's traces as the program plots them: all of them, those shown
    // from the start, and those a key shows.
    static int PlottedTraces();
    static int TracesShownAtFirst();
    static int TracesUnderKey(const char* key);

    QStringList popups; // "title|message" of each message popup
};
