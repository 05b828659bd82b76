#pragma once

namespace vaelmoor {

// The NPC search window's search button (24340): from level 11 on it first reports the daily
// search mission (kind 11); then the name typed in edit 24339 (at most 47
// characters) is looked for in the world map's NPC lists; a text of fewer than two characters
// is refused with box 1010033. Main thread.
void OnNpcSearchButton();

}  // namespace vaelmoor
