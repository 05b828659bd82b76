#pragma once

#include <cstdint>

namespace vaelmoor {

// The bag's side strip folds when it is shown: its statics 11062 to 11065 and page buttons
// 11060 and 11061 hide, it starts sliding and its page goes back to 0. False when it was not
// shown (nothing changes). Main thread.
bool ResetInventorySideStrip();
// The bag shows beside an item window: its list page brought up to date when it shows the
// list, its first pocket tab checked, its right edge at `right`, y 150.
void PlaceBagBeside(int32_t right);
// A hidden bag opens so for an NPC's item window, its right edge at 295.
void ShowBagForNpcWindow();

}  // namespace vaelmoor
