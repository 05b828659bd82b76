#pragma once

#include <cstddef>
#include <vector>

#include "platform/window_system.h"

namespace vaelmoor {

// The display's modes as start-up enumerated them (at most kMaxDisplayModes, largest first) and
// the display's current mode; the stage's resolution options read them. Main thread.
inline constexpr size_t kMaxDisplayModes = 200;
extern std::vector<DisplayMode>& DisplayModes;
extern DisplayMode& CurrentDisplayMode;

// Both back to their process-start state (empty, zero).
void ResetDisplayModes();

}  // namespace vaelmoor
