#pragma once

#include <utility>
#include <vector>

#include <QString>
#include <QStringList>

#include "IndexReadoutKind.h"
#include "KindBase.h"
#include "NumericReadoutKind.h"

// Whether a text can name one of a graph's keys: one letter or digit of ASCII.
bool IsGraphKey(const QString& letter);

// Traces on logarithmic axes with a cursor.
struct GraphKind : KindBase
{
    static constexpr const char* name = "graph";
    static constexpr unsigned bit = kKindGraph;
    static constexpr TabGroup tabGroup = TabGroup::Entries;
    static constexpr std::array keys{"xTitle",
                                     "yTitle",
                                     "xUnit",
                                     "yUnit",
                                     "xColumn",
                                     "yMargin",
                                     "snapKey",
                                     "snapMarker",
                                     "snapMarkerName",
                                     "cursorReadouts",
                                     "bandsKey",
                                     "spanCallback",
                                     "frameKey",
                                     "frameBand",
                                     "traceReadoutsKey",
                                     "traceReadouts",
                                     "traceReadoutsKey2",
                                     "traceReadouts2",
                                     "sideTitle",
                                     "sideUnit",
                                     "sideLow",
                                     "sideHigh",
                                     "sideStep"};
    // The key of the callback told when the x span in view changes.
    static constexpr const char* spanKey = "spanCallback";

    QString xTitle, yTitle;
    QString xUnit, yUnit; // written after each label's prefix
    // The heading of the x column in the copied table; each trace's own heading
    // comes with the trace.
    QString xColumn;
    double yMargin = 1.0; // the factor between the data's extremes and the y axis's ends
    QString snapKey;      // a letter or digit that moves the cursor to marker snapMarker
    int snapMarker = 0;
    // What marker snapMarker marks, in words ("the resonant frequency"). The x
    // values are a sweep about it, so a chart with no point to draw names it as
    // the cause when it is not finite or not positive.
    QString snapMarkerName;
    std::vector<int> cursorReadouts; // the read-outs that show the values at the cursor
    QString bandsKey;                // a letter or digit that shows or hides the bands
    // Called with a commit each time the x span in view changes, so that the
    // program can draw its traces anew over it; without it the view keeps to
    // the traces' x span.
    QString spanCallback;
    // A letter or digit that frames marker snapMarker: the marker at the
    // centre, band frameBand a third of the view.
    QString frameKey;
    int frameBand = 0;

    // The letters the graph's own keys take, in upper case, none empty; no
    // trace may take one of them.
    QStringList ownKeys() const;
    // Controls of the cursor read-out for traces shown on request (a read-out,
    // its unit, its caption): shown while the traces under traceReadoutsKey
    // are, once the cursor read-outs are.
    QString traceReadoutsKey;
    std::vector<int> traceReadouts;
    // A second such group, for the traces under another key.
    QString traceReadoutsKey2;
    std::vector<int> traceReadouts2;
    // A linear axis on the plot's right for the traces the program marks for
    // it, from sideLow to sideHigh with a label every sideStep; none while
    // sideStep is 0.
    QString sideTitle, sideUnit;
    double sideLow = 0, sideHigh = 0, sideStep = 0;

    void read(ObjectReader& r);
    Control* makeWidget(const ControlDesc& desc, QWidget* parent) const;
    // Each of "cursorReadouts" names a read-out of the panel, each of
    // "traceReadouts" a control of it.
    template <class Panel> void check(const ControlDesc& self, const Panel& panel) const
    {
        for (const auto& [key, ids] : {std::pair("traceReadouts", &traceReadouts),
                                       std::pair("traceReadouts2", &traceReadouts2)}) {
            for (const int id : *ids) {
                if (!panel.control(id)) {
                    RefuseLink(panel, self,
                               QStringLiteral("\"%1\" names control %2, which the panel does not "
                                              "have")
                                   .arg(QLatin1StringView(key))
                                   .arg(id));
                }
            }
        }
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
    template <class Visit> void forEachCallback(Visit&& visit) const
    {
        visit(spanKey, spanCallback);
    }
    template <class Visit> void forEachText(Visit&& visit)
    {
        visit(xTitle);
        visit(yTitle);
        visit(xColumn);
        visit(snapMarkerName);
        visit(sideTitle);
    }
};
