#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <QApplication>
#include <QString>
#include <QTranslator>

#include "CallbackTypes.h"
#include "LayoutDescription.h"
#include "LayoutNeeds.h"
#include "Panel.h"

class Control;
class GraphApi;

// The handle tables behind the run-time's functions: the application, the
// registered callbacks and the loaded panels, kept by their handles.

inline constexpr int kFailure = -1;

struct RunTimeState
{
    int argc = 0;
    std::unique_ptr<QApplication> app;
    // Installed in the application while they live.
    std::vector<std::unique_ptr<QTranslator>> translators;
    std::map<QString, CtrlCallback> callbacks;
    // What the program declared a layout must hold; unchecked while unset.
    std::optional<LayoutNeeds> needs;
    std::map<int, std::unique_ptr<Panel>> panels;
    int nextPanel = 1;
    QString heldStartupMessage;
    // The line a start that Qt aborts ends with, ready for a signal handler to
    // write, while a warning can be made fatal.
    bool abortLineWanted = false;
    std::array<char, 4096> abortLine{};
    std::size_t abortLineSize = 0;
    // The arguments the application was made with, which Qt keeps and edits.
    std::vector<char*> qtArguments;
    // Whether the first window shown takes its size from -qwindowgeometry.
    bool windowGeometryPending = false;
    // The last layout read: every panel comes from one file, which is read once.
    struct CachedLayout
    {
        QString requested; // the name the program asked for
        QString path;
        LayoutDesc layout;
    };
    std::optional<CachedLayout> lastLayout;
    // A panel loaded holds a graph, whose module is loaded ahead of it once
    // the first window shown has been painted.
    bool graphAwaited = false;
    bool graphPreloadWatched = false; // a window's first paint is watched for it
};

RunTimeState& State();

// One line on standard error, after the program's name, with control characters escaped.
void ReportError(const QString& message);

Panel* FindPanel(int panel);
Control* FindControl(int panel, int control);
// The graph control, made when first asked for; null when it cannot be made.
GraphApi* FindGraph(int panel, int control);
