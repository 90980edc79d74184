#pragma once

// Events a control reports to its callback, and the attributes that can be set.
inline constexpr int kEventCommit = 1;
inline constexpr int kEventValueChanged = 2;
inline constexpr int kEventRightClick = 5;

// The colour of an indicator (0xRRGGBB); it shows the texts of its layout's
// state of that colour.
inline constexpr int kAttrIndicatorColour = 880;
// Whether a control or a panel is shown (1) or hidden (0).
inline constexpr int kAttrVisible = 530;
// The label of a graph's trace in its legend.
inline constexpr int kAttrTraceLabel = 1276;
// This run-time's own attributes of a trace, numbered apart from the others: its
// heading in the graph's copied table, and the key, one letter or digit, that
// shows or hides it. A trace given a key is hidden until the key, or a click on
// its legend entry, shows it.
inline constexpr int kAttrTraceColumn = 20001;
inline constexpr int kAttrTraceKey = 20002;
// What a trace's values are, as the y axis names them ("Reactance"): the axis
// names the quantities of the traces shown, each once, in the traces' order.
inline constexpr int kAttrTraceQuantity = 20003;
// The axis a trace is drawn against: "side" for the graph's linear side axis,
// "value" for its value axis, which every trace is drawn against until then.
inline constexpr int kAttrTraceAxis = 20004;
