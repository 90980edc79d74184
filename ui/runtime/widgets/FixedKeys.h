#pragma once

#include <span>

#include <QKeySequence>
#include <QList>
#include <QString>

class QKeyEvent;

// The keys the run-time itself gives a meaning, whatever the layout holds: the
// handlers ask this table whether a key is theirs, and the help windows list
// it, so a key is described where it is defined.
enum class KeyAction {
    Help,
    WhatsThis,
    About,
    Close,
    CopyAll,
    Copy,
    ResultHelp,
    DefaultCommand,
    UndoEdit,
    NextControl,
    CursorBack,
    CursorOn,
    CursorPageBack,
    CursorPageOn,
    CursorFirst,
    CursorLast,
    ZoomIn,
    ZoomOut,
    FirstView,
};

// Where a key acts: in any window, in a window that copies its values, in a
// window that hides when closed, in one with a default command, on a number
// input, on a result, on a graph.
enum class KeyScope { Window, CopyingWindow, HidingWindow, DefaultCommand, Input, Result, Graph };

struct FixedKey
{
    KeyAction action;
    KeyScope scope;
    // Qt's portable key names, alternatives separated by "; ": "Esc; Ctrl+W".
    const char* keys;
    // What it does, in the context "Keys".
    const char* what;
};

std::span<const FixedKey> FixedKeys();
const FixedKey& FixedKeyOf(KeyAction action);
QList<QKeySequence> SequencesOf(KeyAction action);
// Whether the key pressed is one of the action's, the keypad's flag aside.
bool IsKey(KeyAction action, QKeyCombination pressed);
bool IsKey(KeyAction action, const QKeyEvent& event);
// The action's keys as this desktop writes them ("Strg+W" in German), "; " between.
QString KeysText(KeyAction action);

// What the mouse does where, in the same words as the keys, for the help.
struct MouseAction
{
    KeyScope scope;
    const char* action; // "Right click", in the context "Keys"
    const char* what;
};
std::span<const MouseAction> MouseActions();
// Letters typed into a control rather than combinations; their action text is not translated.
std::span<const MouseAction> TypedKeys();
