#pragma once

#include <cstdint>

#include "ui/dialogs/item_work_dialogs.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The equipment refine dialog's openers (the NPC dialog's 49377, the bag's 71733), its start
// (71694) and its clear button (71695), the NPC dialog's item count window button (49421) and
// its Torva mixture and enchant repair options (49088, 49105). Main thread.
class RefineDialogCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {
      49088, 49105, 49377, 49421, kEquipRefineStartButton, kEquipRefineClearButton, 71733};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
