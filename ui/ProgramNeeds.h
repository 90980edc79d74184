#pragma once

#include "PanelNeeds.h"

// Every control the program's code reads or writes, the commands it cannot be
// used without, where each of its callbacks may be bound, and the bindings its
// behaviour depends on.
PanelNeeds ProgramPanelNeeds();
