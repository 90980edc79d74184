#pragma once

// Events a control reports to its callback, and the attributes that can be set.
inline constexpr int kEventCommit = 1;
inline constexpr int kEventValueChanged = 2;
inline constexpr int kEventRightClick = 5;

inline constexpr int kAttrColour = 880;
inline constexpr int kAttrVisible = 530;
inline constexpr int kAttrTraceLabel = 1276;
