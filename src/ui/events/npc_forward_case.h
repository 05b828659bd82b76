#pragma once

#include <cstdint>

#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The NPC dialog's guild founding and guild list options, its auction and recycle windows, its
// exchange button and its buttons of the 49243-49359 band that each call one handler, some after
// or before the button's dialog closes: the exchange of the mark menu, the wedding and guide
// services, the give-up item, the requests and questions, the channel leave questions, the sell
// list, the ranking and yut windows, the pet option, the count box, the event value notice, the
// skill teachers and the hell-dungeon window. Main thread.
class NpcForwardCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {
      49031, 49056, 49243, 49244, 49246, 49247, 49250, 49251, 49253, 49257, 49259, 49261,
      49263, 49265, 49266, 49272, 49274, 49281, 49282, 49291, 49294, 49297, 49315, 49328,
      49329, 49330, 49331, 49332, 49333, 49334, 49340, 49341, 49342, 49348, 49349, 49353,
      49354, 49359, 49366, 49232, 49314, 49355, 49313, 49022, 49323, 49325, 49351};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
