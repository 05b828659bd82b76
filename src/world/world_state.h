#pragma once

namespace vaelmoor {

// Puts the scene's process-wide values back to their process-start state: no scene particles,
// an empty NPC index, the default minimap scale, an empty map-environment table. The world
// scene itself (g_pProject) and the installed ports belong to their owners. Main thread; tests.
void ResetWorldState();

}  // namespace vaelmoor
