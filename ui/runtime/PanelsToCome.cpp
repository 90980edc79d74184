#include "PanelsToCome.h"

#include "FitToScreen.h"
#include "LayoutTexts.h"
#include "Panel.h"
#include "RunTimeState.h"

std::vector<WindowSizes> SizesOfPanelsToCome(const Panel& opening)
{
    std::vector<WindowSizes> sizes;
    const RunTimeState& state = State();
    if (!state.lastLayout) {
        return sizes;
    }
    for (const PanelDesc& desc : state.lastLayout->layout.panels) {
        if (!desc.closeCallback.isEmpty() || desc.resource == opening.resource()) {
            continue;
        }
        Panel* loaded = nullptr;
        for (const auto& [handle, panel] : state.panels) {
            if (panel->resource() == desc.resource) {
                loaded = panel.get();
                break;
            }
        }
        if (loaded && loaded->opened()) {
            continue;
        }
        if (loaded) {
            // It would be built at its first show; built now, it is only measured.
            loaded->build();
            sizes.push_back(PlacingSizes(*loaded, loaded->opensSmallest()));
            continue;
        }
        // A panel the program has not loaded yet is built aside, measured and
        // dropped: its size cannot be known otherwise, and it is asked for only
        // as another window first opens, never at start-up.
        Panel aside(Translated(desc), 0,
                    [&state](const QString& callback) { return state.callbacks.at(callback); });
        aside.setScreen(opening.screen());
        aside.build();
        sizes.push_back(PlacingSizes(aside, aside.opensSmallest()));
    }
    return sizes;
}
