#pragma once

#include <cstdint>

#include "ui/dialogs/hell_dungeon_dialogs.h"
#include "ui/events/gui_event_table.h"
#include "ui/events/hell_dungeon_handlers.h"

namespace vaelmoor {

// The hell-dungeon window 37899: its close button, the four group tabs, the five page radios
// and the two enter buttons. Main thread.
class HellDungeonCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {
      kHellDungeonCloseButton, kHellDungeonScenarioTab,  kHellDungeonNormalTab,
      kHellDungeonSpecialTab,  kHellDungeonStageWarpTab, kHellDungeonLevel1Radio,
      kHellDungeonLevel2Radio, kHellDungeonLevel3Radio,  kHellDungeonLevel4Radio,
      kHellDungeonLevel5Radio, kHellDungeonWarpButton,   kHellDungeonEnterButton};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
