#pragma once

namespace vaelmoor {

// Installs the stage's side of the earlier folders' ports (the field dispatcher's stage side,
// the current map, the links' stage questions) over g_pMyStage. Main thread, at start-up.
void InstallStage();

}  // namespace vaelmoor
