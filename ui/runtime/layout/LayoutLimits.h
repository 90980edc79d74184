#pragma once

// Bounds on what a layout may ask of the widgets, each far above what a layout
// written by hand for a panel of controls needs. Qt itself fails well before the
// file-size limit would stop a layout: a panel of about 30 000 sibling widgets
// overflows the stack in the recursive painting of siblings.

// A panel of 26 000 controls still painted, 30 000 did not; 2 000 keeps a wide
// margin, also for the larger frames of a sanitizer build.
inline constexpr int kMaxControlsPerPanel = 2000;

// Rows and columns are numbered from 0 up to this; a grid of a thousand lines
// lays out at once, and a larger number is a typing mistake.
inline constexpr int kMaxGridLine = 999;

// Entries of one list inside a control: a selector's factors, an indicator's states.
inline constexpr int kMaxListEntries = 1000;

// Characters of any text in the file: labels, titles, names.
inline constexpr int kMaxTextLength = 1000;

// Panels in one file; the program uses two.
inline constexpr int kMaxPanels = 100;
