#pragma once

#include <cstdint>

#include "ui/dialogs/inventory_dialogs.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The inventory's and the skill window's cases: the cash storage button (11035), the trash
// button (11036), the offer panel button (11059) with its offers and their purchase (11066 to
// 11070), the equipment views and the additional slot (11083 to 11085) and the skill rows'
// confirmation (12120 to 12126). Main thread.
class InventoryWindowCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {kInventoryGiftBoxButton,
                                      kInventoryGarbageButton,
                                      kInventoryConvenienceShowButton,
                                      kInventoryConvenienceFirstOffer,
                                      kInventoryConvenienceFirstOffer + 1,
                                      kInventoryConvenienceFirstOffer + 2,
                                      kInventoryConvenienceLastOffer,
                                      kInventoryConvenienceBuyAnswer,
                                      kInventoryBasicSlotsTab,
                                      kInventoryExtendedSlotsTab,
                                      kInventoryRarodaButton,
                                      kSkillFirstRowButton,
                                      kSkillFirstRowButton + 1,
                                      kSkillFirstRowButton + 2,
                                      kSkillFirstRowButton + 3,
                                      kSkillFirstRowButton + 4,
                                      kSkillFirstRowButton + 5,
                                      kSkillLastRowButton};
  bool OnGuiEvent(GuiEvent& event) override;
};

// Asks the skill-window row's confirmation (kind 37076); its reply (37077) answers for that row.
void AskSkillRowConfirm(uint32_t rowButton);

}  // namespace vaelmoor
