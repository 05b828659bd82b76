#pragma once

#include <cstdint>

#include "ui/dialogs/character_dialog.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The character window's stat buttons (one point, ten points, the automatic distribution and
// its answer, the stat resets) and title-window button, the inventory's bag tabs, and the
// inventory's two confirmations (using a counted item, the bag tab's action), its side strip's page
// buttons and its item-add button. Main thread.
class CharacterWindowCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {kCharacterFirstStatUpButton,
                                      kCharacterFirstStatUpButton + 1,
                                      kCharacterFirstStatUpButton + 2,
                                      kCharacterFirstStatUpButton + 3,
                                      kCharacterTitleButton,
                                      kCharacterFirstStatUp10Button,
                                      kCharacterFirstStatUp10Button + 1,
                                      kCharacterFirstStatUp10Button + 2,
                                      kCharacterFirstStatUp10Button + 3,
                                      kCharacterFirstStatDownButton,
                                      kCharacterFirstStatDownButton + 1,
                                      kCharacterFirstStatDownButton + 2,
                                      kCharacterFirstStatDownButton + 3,
                                      kCharacterAutoButton,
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
