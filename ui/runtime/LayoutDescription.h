#pragma once

#include <optional>
#include <vector>

#include <QString>

// A validated layout file, before any widget exists: what the loader checks
// and what the panel builder turns into windows.

enum class ControlKind {
    NumberInput,        // typed number with a range
    MultiplierSelector, // labelled factors
    NumericReadout,     // a number shown read-only
    IndexReadout,       // a power of 1000 shown as an SI prefix with a unit
    ColourIndicator,    // a lamp whose colour carries a status
    CommandButton,      // reports commit when pressed
    Text,               // a static caption, optionally naming the control it labels
    Graph,              // traces on logarithmic axes with a cursor
};

struct Factor
{
    QString label;
    double value = 1.0;
};

// One state of a colour indicator: the colour that selects it, and what it says
// besides the colour, so status is never told by colour alone.
struct IndicatorState
{
    int colour = 0; // 0xRRGGBB
    QString glyph;  // drawn inside the lamp
    QString text;   // shown beside it
    QString description;
};

struct ControlDesc
{
    int id = 0;
    ControlKind kind = ControlKind::Text;
    QString label; // shown text of buttons and captions; accessible name of every control
    int row = 0, column = 0, rowSpan = 1, columnSpan = 1;
    bool hidden = false;
    QString callback; // empty when the control has none

    double value = 0.0;      // initial value of inputs and read-outs
    double minimum = -1e300; // accepted range of a number input
    double maximum = 1e300;
    int digits = 6;                     // significant digits a number is shown with
    QString unit;                       // unit shown by an index read-out
    std::vector<Factor> factors;        // choices of a multiplier selector
    int selected = 0;                   // initially chosen factor
    std::vector<IndicatorState> states; // states of a colour indicator
    int colour = 0;                     // initial colour of an indicator
    std::optional<int> buddy;           // control a caption labels (its mnemonic focuses it)
    bool heading = false;               // a caption set in bold, over a group of controls
    bool isDefault = false;             // the command that Enter presses

    QString xTitle, yTitle; // axis titles of a graph
};

struct PanelDesc
{
    int resource = 0;
    QString title;
    QString closeCallback; // called with commit when the window is closed; empty: closing hides
    std::vector<ControlDesc> controls;
};

struct LayoutDesc
{
    std::vector<PanelDesc> panels;

    const PanelDesc* panel(int resource) const
    {
        for (const auto& p : panels) {
            if (p.resource == resource) {
                return &p;
            }
        }
        return nullptr;
    }
};
