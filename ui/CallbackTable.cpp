#include "Callbacks.h"

std::span<const CallbackEntry> ProgramCallbacks()
{
    static const CallbackEntry table[] = {
        {"Calculate", Calculate},       {"Change", Change},
        {"ResonateMsg", ResonateMsg},   {"LReactMsg", LReactMsg},
        {"CReactMsg", CReactMsg},       {"LResMsg", LResMsg},
        {"CResMsg", CResMsg},           {"QMsg", QMsg},
        {"DisplayChart", DisplayChart}, {"CursorUpdate", CursorUpdate},
        {"SpanUpdate", SpanUpdate},     {"DisplayDesign", DisplayDesign},
        {"DesignChange", DesignChange}, {"DesignMsg", DesignMsg},
        {"QuitCallback", QuitCallback}, {"UseParts", UseParts},
        {"UseStandard", UseStandard},
    };
    return table;
}
