#pragma once

// Enters the worked example every check of the calculator starts from:
// 1 Ω, 1 mH, 1 µF at 1 kHz, as numbers and multipliers.
void EnterExampleCircuit();
