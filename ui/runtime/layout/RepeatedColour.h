#pragma once

#include <cstddef>
#include <optional>
#include <span>

// An indicator shows the state whose colour it is given; two states of one
// colour would make the second unreachable, so a layout must not list them.
// Gives the index of the first colour that an earlier entry already has.
std::optional<std::size_t> FirstRepeatedColour(std::span<const int> colours);
