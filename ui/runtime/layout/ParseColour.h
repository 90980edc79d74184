#pragma once

#include <optional>

#include <QStringView>

// A colour written "#RRGGBB": '#' and exactly six hex digits, nothing before,
// between or after them. Gives 0xRRGGBB, or nothing for any other text.
std::optional<int> ParseColour(QStringView text);
