#pragma once

#include <cstdint>

#include "ui/events/gui_event_table.h"

namespace vaelmoor {

class CGUIDialog;

// The NPC dialog's shop buttons: a goods category (49159 weapon, 49160 dress, 49161 spend,
// 49162 pet, 49168 other) fills the catalogue 27010 from the NPC's script and opens it beside
// the inventory; the exchange counter (49179) does the same with the shop 27000. Main thread.
class NpcShopTabCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {49159, 49160, 49161, 49162, 49168, 49179};
  bool OnGuiEvent(GuiEvent& event) override;
};

// Shows a shop at (300, 150) with the inventory to its left, and gives the shop the focus.
void OpenShopBesideInventory(CGUIDialog& shop);

}  // namespace vaelmoor
