#pragma once

#include <cstdint>

#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The NPC dialog's two-step service that needs its token in pocket 4: the offer page, the
// question after the player's and the pet's checks, the confirmation's request (message 514,
// byte 0), and the runtime quest service that sends the same message with byte 1. Main thread.
class NpcPetServiceCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kOffer = 49131;
  static constexpr uint32_t kPage = 49132;
  static constexpr uint32_t kAsk = 49134;
  static constexpr uint32_t kLeave = 49135;
  static constexpr uint32_t kRuntimeQuest = 49136;
  static constexpr uint32_t kConfirm = 49139;
  static constexpr uint32_t kIds[] = {kOffer, kPage, kAsk, kLeave, kRuntimeQuest, kConfirm};
  static constexpr int32_t kToken = 8980051;
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
