#pragma once

namespace vaelmoor {

// Installs the game data's answers to the toolkit's text checks and item rules. Called once at
// start-up by the application's wiring, in subsystem order.
void InstallGamedata();

}  // namespace vaelmoor
