#pragma once

// Makes the layer's widgets speak for themselves to assistive technology: each
// window is a frame named by its title, every control is named by its layout
// label, a result reads with its unit, and a multiplier's items can be chosen.
void InstallAccessibility();
