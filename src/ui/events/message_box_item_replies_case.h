#pragma once

#include <cstdint>

#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The message-box replies that act on items and features: the whole-stack sale (37028), the
// unlock of an item (37030), the divination event's mode (37022, 37023) and the special map's
// shop page (37722, 37723). Main thread.
class MessageBoxItemRepliesCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {37028, 37030, 37022, 37023, 37722, 37723};
  static constexpr int32_t kSpecialMapTheme = 77;
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
