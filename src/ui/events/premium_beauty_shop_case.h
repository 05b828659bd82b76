#pragma once

#include <cstdint>

#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The premium beauty shop window's controls: the NPC dialog's opener, the style pages and their
// paging, the close, the apply question and its confirmation. Main thread.
class PremiumBeautyShopCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {800117, 800119, 800120, 800121, 800123,
                                      800124, 800135, 800139, 800142};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
