#pragma once

namespace vaelmoor {

// Installs the game objects' implementations of earlier folders' ports that read the own
// player. Called once at start-up; main thread.
void InstallObjects();

}  // namespace vaelmoor
