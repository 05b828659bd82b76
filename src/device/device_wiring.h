#pragma once

namespace vaelmoor {

// Installs what the device folder implements for earlier folders (the screen size's display
// port, the sprite frames' device images). Once at start-up, main thread; again is harmless.
void InstallDevice();

}  // namespace vaelmoor
