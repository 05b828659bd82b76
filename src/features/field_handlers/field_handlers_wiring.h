#pragma once

namespace vaelmoor {

// Registers the field handlers' message ids (the leave reply, the requests of other players, the
// party lists and the faction zone event) with the field and relay registries. Main thread, at
// start-up.
void InstallFieldHandlers();

}  // namespace vaelmoor
