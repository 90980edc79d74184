#pragma once

#include <optional>
#include <span>

// What the program needs a layout to hold. A layout that lacks a control the
// program reads or writes, or binds a callback where its events never come,
// loads into a program that shows wrong results; with these declared, the
// loader refuses it instead.

// Kinds of control, as bits so that one entry can allow several.
enum ControlKindBits : unsigned {
    kKindNumberInput = 1u << 0,
    kKindMultiplier = 1u << 1,
    kKindReadout = 1u << 2,
    kKindIndexReadout = 1u << 3,
    kKindIndicator = 1u << 4,
    kKindCommand = 1u << 5,
    kKindText = 1u << 6,
    kKindGraph = 1u << 7,
};

// A control the program reads or writes: which panel, which identifier, of
// which one kind, and whether it must be shown from the start.
struct ControlNeed
{
    int panel;
    int control;
    unsigned kind;
    bool visible;
};

// A command the program cannot be used without, found by the callback it is
// bound to; it must be shown from the start.
struct CommandNeed
{
    int panel;
    const char* callback;
};

// The kinds of control whose events a callback acts on, and whether a panel's
// closing may call it. A callback with no entry may be bound anywhere.
struct CallbackUse
{
    const char* callback;
    unsigned kinds;
    bool onPanelClose;
};

// A callback the program's behaviour depends on, bound to one control under
// the layout's key (a control's "callback", or a key its kind has for another
// of its events) or, without a control, called when the panel's window is
// closed. A layout that loads without it runs, but a control's events or the
// window's closing then do nothing the user can see.
struct BindingNeed
{
    int panel;
    std::optional<int> control;
    const char* callback;
    const char* key = "callback";
};

struct PanelNeeds
{
    std::span<const ControlNeed> controls;
    std::span<const CommandNeed> commands;
    std::span<const CallbackUse> callbacks;
    std::span<const BindingNeed> bindings;
};
