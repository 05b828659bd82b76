#pragma once

namespace vaelmoor {

// Installs the own character state's answers to the earlier folders' ports (the game-data
// inventory view and the item gates' own state). Main thread, at start-up; calling it again
// installs the same again.
void InstallState();

}  // namespace vaelmoor
