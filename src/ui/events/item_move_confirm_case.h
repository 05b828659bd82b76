#pragma once

#include <cstdint>

#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// 38058, the yes of question 38059 that the inventory's mouse handlers ask before an emblem
// moves: the kept move goes out as field message 108 unless the item-move lock holds. Main
// thread.
class ItemMoveConfirmCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kId = 38058;
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
