#pragma once

namespace vaelmoor {

// Registers the click cases of the windows the features own (the AD raid ranking, the CW_ATT
// ranking, the infinity dungeon and the limited-edition windows) in the event table. Called by
// InstallFeatures; main thread, at start-up.
void InstallFeatureWindowCases();

}  // namespace vaelmoor
