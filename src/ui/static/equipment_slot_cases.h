#pragma once

#include "ui/static/static_case_table.h"

namespace vaelmoor {

// The inventory's equipment slots (and slot 5 on the character HUD): the item's icon with its
// grey tint or the held look, one mark of the mini-icon sprite, the look-change mark and the
// socket hints; in the viewing mode the viewed character's items. Main thread.
class EquipmentSlotCases final : public StaticDrawCase {
 public:
  void Draw(CGUIStatic& control) override;
  void Register(StaticCaseTable& table);
};

}  // namespace vaelmoor
