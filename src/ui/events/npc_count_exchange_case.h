#pragma once

#include <cstdint>

#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// Asks the exchange of `count` items `itemId` of `pocket` (message 216 with the first cell that
// holds the item); box 1080101 when the pocket holds fewer.
void OnNpcItemCountExchangeButton(int32_t pocket, int32_t itemId, int32_t count, uint16_t kind);

// The NPC dialog's text buttons 30121 (ten items 8990136) and 30122 (fifteen). Main thread.
class NpcCountExchangeCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {30121, 30122};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
