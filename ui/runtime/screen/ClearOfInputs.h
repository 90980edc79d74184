#pragma once

#include <functional>
#include <vector>

#include <QRect>

class QWidget;

// Where on the screen the shown fields of a window that take what a person
// enters lie.
using EntryRects = std::function<std::vector<QRect>()>;

// Opens `box` where it leaves in view the inputs `entries` gives of the window
// it belongs to, its parent (as much of them as the screen allows, and then as
// much of the window), rather than centred over the window, where a help message
// would hide the values it speaks of. Only its first show is placed. Owned by
// the box.
void KeepInputsInView(QWidget& box, EntryRects entries);
