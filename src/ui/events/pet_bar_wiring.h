#pragma once

namespace vaelmoor {

// The pet and toy bars' cases, the name tickets' cases, the look dialogs' cases, the event
// window's cases and the board games' cases. Called by InstallUi.
void InstallPetBarCases();

}  // namespace vaelmoor
