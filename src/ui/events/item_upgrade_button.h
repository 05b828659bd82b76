#pragma once

namespace vaelmoor {

// OnItemUpgradeButton (75050): the item in slot 75042 of the upgrade window 75041 is upgraded
// by the first upgrade table record for it when the money, the four materials and a free cell in
// pocket 2 allow; it then only starts the upgrade effect, after which the own state sends the
// request. Refusals are plain boxes; only the empty slot's forgets a waiting upgrade. Main
// thread.
void OnItemUpgradeButton();

}  // namespace vaelmoor
