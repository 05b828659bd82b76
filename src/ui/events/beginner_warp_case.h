#pragma once

#include <cstdint>

#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The beginner teleport's answer: a switched-on skill 1 is used once first; characters below
// level 6 go to theme 99, the others get text 1011012. True when the request went out.
bool OnBeginnerWarpReply();

// The yes-reply 37014 of the beginner teleport question (kind 37507). The box closes after the
// request and stays with the refusal's notice otherwise. Main thread.
class BeginnerWarpCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kId = 37014;
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
