#include "RepeatedColour.h"

#include <unordered_set>

std::optional<std::size_t> FirstRepeatedColour(std::span<const int> colours)
{
    std::unordered_set<int> seen;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        if (!seen.insert(colours[i]).second) {
            return i;
        }
    }
    return std::nullopt;
}
