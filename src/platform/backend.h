#pragma once

namespace vaelmoor {

// True when the client runs without a display: VAELMOOR_HEADLESS=1, or neither DISPLAY nor
// WAYLAND_DISPLAY is set. Decided once, on first call, and fixed for the process lifetime.
// Any thread.
bool IsHeadless();

}  // namespace vaelmoor
