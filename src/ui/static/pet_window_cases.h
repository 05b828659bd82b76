#pragma once

#include "ui/static/static_case_table.h"

namespace vaelmoor {

class CGUIStatic;
class MyInfoState;
class jObject_PET;
struct PetRecord;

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
// The pet's hit-point maximum: the record's value for the own (or the viewed character's) pet
// step, plus the bonus of the item the pet wears.
int32_t MaximumHp(const MyInfoState& s, const PetRecord& record, const jObject_PET& pet);

// Draws `pet` in its current pose through the control's mask (frame 1 of its sprite): the mask
// writes depth 0, the pet then shows only there. `largeMoves` adds the big pets' shift and
// turn; `keepFacing` leaves the facing alone. The pet's position (and facing) are restored.
void PetPreview(CGUIStatic& control, jObject_PET& pet, bool largeMoves);

}  // namespace vaelmoor
