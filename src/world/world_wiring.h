#pragma once

namespace vaelmoor {

// Installs the world scene's implementations of the game objects' ports (map queries, pools,
// particle emission). Called once at start-up; main thread.
void InstallWorld();

}  // namespace vaelmoor
