#pragma once

#include <array>
#include <cstddef>
#include <span>

#include <QRect>

// What a window placed over part of another hides, from the least harmful to
// the most: a window that must cover something covers the first of these it can.
enum class Harm {
    Margin,   // a window's title, margins and gaps, which show nothing
    Window,   // another window of the program
    Picture,  // a window showing a graph, whose every part belongs to the picture
    Readings, // what the main window shows: its results, labels and lamp
    Commands, // the main window's buttons, which a covered part takes out of reach
    Entries,  // what the user types and chooses, the work itself
};
inline constexpr std::size_t kHarms = 6;

// A part of the screen, in the same units as the windows, and what covering it costs.
struct ScreenPart
{
    QRect rect;
    Harm harm;
};

// The area a window covers of each kind of part, indexed by Harm.
using HarmAreas = std::array<qint64, kHarms>;

HarmAreas Covered(const QRect& window, std::span<const ScreenPart> parts);

// Whether `a` does less harm than `b`: less of the most harmful kind covered,
// and on a tie less of the next, down to `least`.
bool LessHarm(const HarmAreas& a, const HarmAreas& b, Harm least = Harm::Margin);
