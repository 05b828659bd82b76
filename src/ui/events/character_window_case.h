#pragma once

#include <cstdint>

#include "ui/dialogs/inventory_dialogs.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The character window's stat buttons (one point, ten points, the automatic distribution and
// its answer, the stat resets) and title-window button, the inventory's bag tabs, and the
// inventory's two confirmations (using a counted item, the bag tab's action), its side strip's page
// buttons and its item-add button. Main thread.
class CharacterWindowCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {10001,
                                      10002,
                                      10003,
                                      10004,
                                      10047,
                                      10052,
                                      10053,
                                      10054,
                                      10055,
                                      10101,
                                      10102,
                                      10103,
                                      10104,
                                      10106,
                                      10116,
                                      kInventoryPocket1Tab,
                                      kInventoryPocket2Tab,
                                      kInventoryPocket3Tab,
                                      kInventoryPocket4Tab,
                                      kInventoryPocket5Tab,
                                      11038,
                                      11050,
                                      kInventoryConvenienceLeftButton,
                                      kInventoryConvenienceRightButton,
                                      kInventoryItemAddButton};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
