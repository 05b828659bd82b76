#pragma once

#include <cstdint>

#include "gui/chat_room_ids.h"
#include "gui/messenger_window_ids.h"
#include "ui/dialogs/messenger_dialogs.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The messenger window's list buttons, the friend list's row menu, its party page's two member
// buttons and the message-box replies of their questions, and the replies to the messenger
// connection's own question (37965, 37966). The replies close their box before or after the
// handler, as each row needs. Main thread.
class MessengerListCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {37586,
                                      37588,
                                      37590,
                                      37592,
                                      37593,
                                      37595,
                                      37596,
                                      37638,
                                      37664,
                                      37667,
                                      37685,
                                      37688,
                                      37965,
                                      37966,
                                      kMessengerWhisperButton,
                                      kMessengerFriendDeleteButton,
                                      kFriendMenuEquipInfoButton,
                                      kFriendMenuPartyButton,
                                      kFriendMenuGuildInfoButton,
                                      kMessengerPartyMemberByIdButton,
                                      kMessengerPartyMemberButton,
                                      kMessengerBlockRemoveButton,
                                      kMessengerBlockFriendYes,
                                      71517,
                                      kChatRoomMemberRemoveButton,
                                      71523,
                                      71538,
                                      kMessengerFollowerConfirmButton,
                                      kMessengerFollowerConfirmYes};
  // The mentor list's row buttons.
  static constexpr uint32_t kRowButtonsFirst = kMessengerFeeReceiveFirst;
  static constexpr uint32_t kRowButtonsLast = kMessengerFeeReceiveLast;

  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
