#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUISlot;

// The mixture window's (70385) cells by a left click with an item held: the ingredient cells
// 70393 and 70395 refuse what does not go with the other ingredient, the special ingredient
// 8849013 and the items no mixture takes; the additive cell 70394 takes the additive that goes
// with the ingredients. Every item taken empties the result cell 70396. Main thread.
void MixtureFirstCellLeftClick(CGUISlot& slot);
void MixtureSecondCellLeftClick(CGUISlot& slot);
void MixtureAdditiveCellLeftClick(CGUISlot& slot);

// The items no mixture takes.
bool MixtureNeverTakes(int32_t id);

}  // namespace vaelmoor
