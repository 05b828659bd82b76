#pragma once

#include <cstdint>

#include "gui/minimap_ids.h"
#include "ui/dialogs/user_info_dialogs.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The player popup's request buttons (kUserInfoWhisperButton to kUserInfoCoupleButton) and the name
// menu's trade and party buttons (28027, 28026), each calling its handler. Main thread.
class UserInfoCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {
      kUserInfoWhisperButton, kUserInfoTradeButton,    kUserInfoPartyButton,
      kUserInfoMatchButton,   kUserInfoGuildButton,    kUserInfoFriendButton,
      kUserInfoCoupleButton,  kMinimapAreaPartyButton, kMinimapAreaTradeButton};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
