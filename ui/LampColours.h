#pragma once

// The status lamp's colours: green while the read-outs show the inputs'
// results, red from an edit until the next calculation.
inline constexpr int kLampGreen = 0x00FF00;
inline constexpr int kLampRed = 0xFF0000;
