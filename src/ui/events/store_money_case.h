#pragma once

#include <cstdint>

#include "gui/inventory_window_ids.h"
#include "gui/parcel_search_ids.h"
#include "gui/system_dialog_ids.h"
#include "ui/dialogs/shop_dialogs.h"
#include "ui/dialogs/war_result_panic_dialogs.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The store's tabs, sorting (with the inventory's sort button), tab-expansion question and its
// answer, money buttons, the money dialog's cancel, the shout dialogs' sends and cancels, the
// stat-reset answers, the result window's close and the NPC search's search, clear, guide and
// refusal. Main thread.
class StoreMoneyCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {kInventoryLineUpButton,
                                      kStorageFirstTab,
                                      kStorageFirstTab + 1,
                                      kStorageFirstTab + 2,
                                      kStorageFirstTab + 3,
                                      kStorageLineUpButton,
                                      kStorageMoneyInButton,
                                      kStorageMoneyOutButton,
                                      kMoneyInOutAllButton,
                                      kMoneyInOutOkButton,
                                      kMoneyInOutCancelButton,
                                      kStorageLockButton,
                                      24019,
                                      24020,
                                      24302,
                                      24303,
                                      24306,
                                      24307,
                                      24316,
                                      kFRResultOkButton,
                                      kAllStateDownOkButton,
                                      24335,
                                      24336,
                                      kNpcSearchOkButton,
                                      kNpcSearchStopButton,
                                      24344,
                                      24345};
  bool OnGuiEvent(GuiEvent& event) override;
};

// The stage update counts StageState::SortCooldown down; a sort or an item-add request sets it.

// The ticks a sort request waits after the last one.
inline constexpr int32_t kSortCooldownTicks = 120;

}  // namespace vaelmoor
