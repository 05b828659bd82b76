#pragma once

#include <cstdint>

#include "gui/shop_window_ids.h"
#include "gui/system_dialog_ids.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The item storage's cases: its tabs, its sort button, the tab-expansion question and its answer
// (24019), the money buttons and the money dialog's all, OK and cancel. Main thread.
class StorageCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {kStorageFirstTab,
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
                                      24020};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
