#pragma once

namespace vaelmoor {

// Installs the feature folder's side of the earlier folders' ports (the ground items of the
// map-object messages, the stage frame's pick-up, the leave reply). Main thread, at start-up, after
// the stage.
void InstallFeatures();

}  // namespace vaelmoor
