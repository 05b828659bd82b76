#pragma once

namespace vaelmoor {

// The bag's side strip folds when it is shown: its statics 11062 to 11065 and page buttons
// 11060 and 11061 hide, it starts sliding and its page goes back to 0. False when it was not
// shown (nothing changes). Main thread.
bool ResetInventorySideStrip();
// A hidden bag opens for an NPC's item window: at x = 295 - its width, y 150, its list page
// brought up to date when it shows the list, its first pocket tab checked.
void ShowBagForNpcWindow();

}  // namespace vaelmoor
