#pragma once

#include <vector>

#include <QString>
#include <QStringList>

#include "IndexReadoutKind.h"
#include "KindBase.h"
#include "NumericReadoutKind.h"

// Traces on logarithmic axes with a cursor.
struct GraphKind : KindBase
{
    static constexpr const char* name = "graph";
    static constexpr unsigned bit = kKindGraph;
    static constexpr TabGroup tabGroup = TabGroup::Entries;
    static constexpr std::array keys{"xTitle",         "yTitle",         "xUnit",
                                     "yUnit",          "columns",        "yMargin",
                                     "snapKey",        "snapMarker",     "snapMarkerName",
                                     "cursorReadouts", "optionalTraces", "optionalTracesKey",
                                     "bandsKey"};

    QString xTitle, yTitle;
    QString xUnit, yUnit; // written after each label's prefix
    QStringList columns;  // headings of the copied table: x, then each trace in plot order
    double yMargin = 1.0; // the factor between the data's extremes and the y axis's ends
    QString snapKey;      // a letter or digit that moves the cursor to marker snapMarker
    int snapMarker = 0;
    // What marker snapMarker marks, in words ("the resonant frequency"). The x
    // values are a sweep about it, so a chart with no point to draw names it as
    // the cause when it is not finite or not positive.
    QString snapMarkerName;
    std::vector<int> cursorReadouts; // the read-outs that show the values at the cursor
    // Traces, by their place in the plot order from 1, that are hidden until
    // optionalTracesKey or a click on their legend entry shows them.
    std::vector<int> optionalTraces;
    QString optionalTracesKey; // a letter or digit that shows or hides them
    QString bandsKey;          // a letter or digit that shows or hides the bands

    void read(ObjectReader& r);
    Control* makeWidget(const ControlDesc& desc, QWidget* parent) const;
    // Each of "cursorReadouts" names a read-out of the panel.
    template <class Panel> void check(const ControlDesc& self, const Panel& panel) const
    {
        for (const int id : cursorReadouts) {
            const auto* named = panel.control(id);
            if (!named || !(named->template as<NumericReadoutKind>() ||
                            named->template as<IndexReadoutKind>())) {
                RefuseLink(panel, self,
                           QStringLiteral("\"cursorReadouts\" names control %1, which is not a "
                                          "readout of the panel")
                               .arg(id));
            }
        }
    }
    void wire(const ControlDesc& self, const std::map<int, Control*>& controls) const;
    template <class Visit> void forEachText(Visit&& visit)
    {
        visit(xTitle);
        visit(yTitle);
        for (QString& column : columns) {
            visit(column);
        }
        visit(snapMarkerName);
    }
};
