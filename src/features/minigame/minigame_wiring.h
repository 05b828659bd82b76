#pragma once

namespace vaelmoor {

// Installs the mini-games' adapters (the omok game, the gamble wheel). Part of InstallFeatures.
void InstallMinigames();

}  // namespace vaelmoor
