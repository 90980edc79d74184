#pragma once

class QWidget;

// Opens `box` where it leaves in view the inputs of the panel it belongs to
// (as much of them as the screen allows, and then as much of the panel),
// rather than centred over the panel, where a help message would hide the
// values it speaks of. Owned by the box.
void KeepInputsInView(QWidget& box);
