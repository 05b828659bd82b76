#pragma once

namespace vaelmoor {

// True when the client runs without a display: VAELMOOR_HEADLESS=1, or neither DISPLAY nor
// WAYLAND_DISPLAY is set. Decided once, on first call, and fixed for the process lifetime.
// Any thread.
bool IsHeadless();

// SDL's own start, before any of its subsystems: its D-Bus link (on a machine without a session
// bus it forks a helper). Main thread; nothing head-less. The start-up makes it before the GL
// driver's preload, which holds the dynamic loader for its libraries, so that it does not wait
// for them.
void StartSdlCore();

}  // namespace vaelmoor
