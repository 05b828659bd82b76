#pragma once

namespace vaelmoor {

// The pet and toy bars' cases, the name tickets' cases and the look dialogs' cases. Called by
// InstallUi.
void InstallPetBarCases();

}  // namespace vaelmoor
