#pragma once

#include "ui/static/static_case_table.h"

namespace vaelmoor {

class CGUIStatic;
class jObject_PET;

// The pet state bar (18400) and the pet window (18500): the summoned pet's icon, gauges,
// figures, skill and its live picture inside the window's mask. Main thread.
class PetWindowCases final : public StaticDrawCase {
 public:
  void Draw(CGUIStatic& control) override;
  void Register(StaticCaseTable& table);
};

// The pet of pool slot 0 when it is the own summoned pet (in use, owned by MyCharacterId).
jObject_PET* SummonedPet();
// The u16 bonus at offset 72 of a held item's record; 0 when the item has none.
int32_t HeldItemBonus(int32_t itemId);

// Draws `pet` in its current pose through the control's mask (frame 1 of its sprite): the mask
// writes depth 0, the pet then shows only there. `largeMoves` adds the big pets' shift and
// turn; `keepFacing` leaves the facing alone. The pet's position (and facing) are restored.
void PetPreview(CGUIStatic& control, jObject_PET& pet, bool largeMoves);

}  // namespace vaelmoor
