#pragma once

#include <cstdint>

#include "ui/dialogs/free_warp_dialogs.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The monster dictionary window's tabs (each shows its range of entries), its page arrows and
// its close button, which shows or hides the window and empties its selection. They play their
// own sounds. Main thread.
class MonsterDictionaryCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {
      kMonsterDictionaryTab0,       kMonsterDictionaryTab1,       kMonsterDictionaryTab2,
      kMonsterDictionaryTab3,       kMonsterDictionaryTab4,       kMonsterDictionaryTab5,
      kMonsterDictionaryTab6,       kMonsterDictionaryTab7,       kMonsterDictionaryCloseButton,
      kMonsterDictionaryPrevButton, kMonsterDictionaryNextButton, kMonsterDictionaryTab8};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
