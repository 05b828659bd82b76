#pragma once

namespace vaelmoor {

// The pet and toy bars' cases and the name tickets' cases. Called by InstallUi.
void InstallPetBarCases();

}  // namespace vaelmoor
