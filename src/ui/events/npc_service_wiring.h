#pragma once

namespace vaelmoor {

// Registers the cases of the NPC dialog's service, travel and event-page buttons. Called by
// InstallUi; main thread, at start-up.
void InstallNpcServiceCases();

}  // namespace vaelmoor
