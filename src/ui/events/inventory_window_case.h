#pragma once

#include <cstdint>

#include "ui/dialogs/inventory_dialogs.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The inventory's and the skill window's cases: the sort button, the cash storage button (11035),
// the trash button (11036), the offer panel button (11059) with its offers and their purchase
// (11066 to 11070), the equipment views and the additional slot (11083 to 11085) and the skill
// rows' confirmation (12120 to 12126). Main thread.
class InventoryWindowCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {kInventoryLineUpButton,
                                      kInventoryGiftBoxButton,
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

// The ticks a sort request waits after the last one.
inline constexpr int32_t kSortCooldownTicks = 120;

// The wait the inventory's sort and item-add buttons share (the stage's InventoryButtonCooldown,
// counted down by the stage's frames, shown by the buttons' hint): false while it runs, else it
// starts and the request may go. Without a stage no wait is kept.
bool StartInventoryButtonWait();

// The bag's (kInventoryLineUpButton) and the storage's (kStorageLineUpButton) sort button: the
// sort request (697) of the checked pocket (bag tabs 1-5, storage tabs 6-9, 0 none checked),
// refused as the bag's buttons are and within the shared wait; the last-item mark of the sorted
// pocket goes with its order.
void OnSortButton(uint32_t controlId);

// Asks the skill-window row's confirmation (kind 37076); its reply (37077) answers for that row.
void AskSkillRowConfirm(uint32_t rowButton);

}  // namespace vaelmoor
