#pragma once

namespace vaelmoor {

// Installs the world scene's implementations of the game objects' ports (map queries, pools,
// particle emission) and the field senders' view of the own player. Called once at start-up; main
// thread.
void InstallWorld();

}  // namespace vaelmoor
