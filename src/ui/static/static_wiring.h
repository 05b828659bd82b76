#pragma once

namespace vaelmoor {

// Installs the static content port and registers the static cases by id. Called by InstallUi; main
// thread, at start-up.
void InstallUiStatic();

}  // namespace vaelmoor
