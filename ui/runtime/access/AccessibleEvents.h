#pragma once

// Stands between the widgets' accessibility events and Qt's AT-SPI bridge.
// The program's words (SpokenWords.h) go to the window they were said in. Qt
// 6.4's bridge sends a changed name or description with the object, not the
// text, as the event's data, which Orca then tries to speak and cannot; the
// layer sends those changes itself without a value, so that clients ask for
// the new text and a screen reader says nothing of them, as the program says
// what changed once, in its own words. Every other event goes on to Qt's
// bridge as before.
void FilterAccessibleEvents();
