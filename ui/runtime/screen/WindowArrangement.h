#pragma once

#include <vector>

#include <QRect>
#include <QSize>

#include "CoverHarm.h"
#include "WindowPlacement.h"

// Where each of the program's windows opens, from the sizes of all of them and
// the screen's work area alone.

// The main window, the one the others open beside, opens at the top left of
// the work area, which leaves the room beside and below it whole. Three
// windows that fit clear of each other can always be cut apart by straight
// lines across the room, and so rearranged with any one of them in that
// corner: whatever sizes the others have, the screen holds them clear of it if
// it holds them at all, and their sizes need not be known yet. Its inputs, at
// its left, are then the last thing another window would have to cover. A
// window larger than the work area is cut to it.
QRect PlaceFirstWindow(QSize outer, const QRect& available);

// What the screen holds as a window is about to open.
struct Desk
{
    QRect available;
    std::vector<QRect> shown;      // the program's windows on it (outer frames), the main one first
    std::vector<ScreenPart> parts; // what covering each part of them costs
    Outlook outlook;               // the windows not on it
};

// Where a window opens: clear of every shown window where any place is, as
// PlaceClearOf chooses; else over them, doing the least harm, beside the main
// window as far as that allows.
QRect PlaceNewWindow(const WindowSizes& window, const Desk& desk);
