/*
 * Holds the display mode list and current mode, and resets both together.
 */
#include "core/display_modes.h"

namespace vaelmoor {

std::vector<DisplayMode> DisplayModes;
DisplayMode CurrentDisplayMode;

void ResetDisplayModes() {
  DisplayModes.clear();
  CurrentDisplayMode = {};
}

}  // namespace vaelmoor
