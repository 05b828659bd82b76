#pragma once

#include <cstdint>

#include "gui/captions_window_ids.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The item service window's start button (800014): the preamble (the player's state counter,
// the held item dropped back), then the rule of the active mode, which refuses, asks, sends one
// request, hands over to another window or starts a work. Main thread.
class CaptionsStartCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kId = kCaptionsStartButton;
  bool OnGuiEvent(GuiEvent& event) override;
};

// The yes of the special-item question (71097) starts service 1 to 5 (modes 500009, 500011,
// 500012, 500043, 500022) with the special item, past the question that asked for it: the
// accessory enchant without the upgrade-limit test, the own item service stopping silently
// without its main slot. Other numbers do nothing. Main thread.
void StartCashService(int32_t service);

}  // namespace vaelmoor
