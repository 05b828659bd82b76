#pragma once

namespace vaelmoor {

// Registers the cases of the item service window and of the event and notice windows. Called
// by InstallUi; main thread, at start-up.
void InstallItemOperationCases();

}  // namespace vaelmoor
