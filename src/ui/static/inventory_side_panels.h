#pragma once

#include "ui/static/static_case_table.h"

namespace vaelmoor {

class CGUIStatic;

// The two panels beside the inventory (11000): the emblem panel of slot 16 (11025, drawn after
// the slot while the mouse is over it) and the premium panel (11020). Both open against the
// inventory's right edge, or its left one when the stage says so. Main thread.
class InventorySidePanels final : public StaticDrawCase {
 public:
  // `slotCase` draws 11025's equipment slot before its panel.
  explicit InventorySidePanels(StaticDrawCase& slotCase) : slotCase_(slotCase) {}
  void Draw(CGUIStatic& control) override;
  void Register(StaticCaseTable& table);

 private:
  StaticDrawCase& slotCase_;
};

// The stat multiplier of slot 16's item: stat byte 0-7 at the item's level (0 for any item
// but 8100002-8100006).
int32_t SidePanelStatMultiplier(int32_t statIndex, int32_t itemId);

}  // namespace vaelmoor
