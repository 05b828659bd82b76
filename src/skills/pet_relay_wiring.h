#pragma once

namespace vaelmoor {

// Registers the pet relay handlers (267 to 270, 272, 273, 275, 277, 279). Called by
// InstallSkills; main thread, at start-up.
void InstallPetRelays();

}  // namespace vaelmoor
