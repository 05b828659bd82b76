#pragma once

#include "ui/static/static_case_table.h"

namespace vaelmoor {

// A left press on an equipment slot or a special item slot of the inventory: picks the slot's
// item up, or checks the held item against the slot and the equip rules and sends the equip
// move (field message 108). Main thread.
class EquipmentSlotClicks final : public StaticMouseCase {
 public:
  bool OnMouse(CGUIStatic& control, const StaticMouse& mouse) override;
  void Register(StaticCaseTable& table);
};

// The socket column a stone asks for a slot; -1 for a slot without one (slots 19, 20 and 22
// among them: the socket table has columns 0..11 only).
int32_t SocketColumnOfSlot(int32_t slot);

}  // namespace vaelmoor
