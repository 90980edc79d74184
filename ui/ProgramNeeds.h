#pragma once

#include "PanelNeeds.h"

// Every control the program's code reads or writes, the commands it cannot be
// used without, and where each of its callbacks may be bound.
PanelNeeds ProgramPanelNeeds();
