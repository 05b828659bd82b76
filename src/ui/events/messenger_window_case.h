#pragma once

#include <cstdint>

#include "gui/chat_room_ids.h"
#include "gui/create_chat_room_ids.h"
#include "gui/messenger_window_ids.h"
#include "ui/dialogs/party_dialogs.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The messenger window's cases and those of the windows that hang off it (the chat rooms, the
// block list's name box, the mentor dialogs, the party page and the letter item dialog), with
// the message-box replies of these features. Most hand the click to the window's control
// handlers; the page tabs, the friend list's view button, the block questions, the room form's
// cancel, the party leave, the letter item's receive, the follower leave reply and the chat
// room's leave do more here. Main thread.
class MessengerWindowCase final : public GuiEventHandler {
 public:
  // The ids of single cases; the row ranges follow.
  static constexpr uint32_t kIds[] = {kPartyLeaveButton,
                                      kMessengerFriendsTab,
                                      kMessengerPartyTab,
                                      kMessengerLettersTab,
                                      kMessengerBlockTab,
                                      kMessengerRecruitTab,
                                      kMessengerFollowersTab,
                                      kMessengerCoupleTab,
                                      kMessengerChatRoomsTab,
                                      kMessengerFriendViewButton,
                                      kMessengerSortRadio0,
                                      kMessengerSortRadio1,
                                      kMessengerSortRadio2,
                                      kMessengerSortRadio3,
                                      kMessengerSortRadio4,
                                      kMessengerSortRadio5,
                                      kMessengerPartyLeaveButton,
                                      kMessengerLetterWriteTab,
                                      kMessengerReceivedLettersTab,
                                      kMessengerLetterSendButton,
                                      kMessengerLetterCancelButton,
                                      kMessengerLetterDeleteAllButton,
                                      kMessengerLetterDeleteButton,
                                      kMessengerSentLettersTab,
                                      kMessengerLetterReplyButton,
                                      71358,
                                      kMessengerLetterDeleteYes,
                                      kMessengerLetterDeleteAllYes,
                                      kMessengerBlockFriendButton,
                                      kBlockNameOkButton,
                                      kMessengerBlockNameYes,
                                      kMessengerCoupleMoveButton,
                                      kMessengerRecruitRegisterTab,
                                      kMessengerRecruitSearchTab,
                                      kMessengerRecruitRegisterButton,
                                      kMessengerRecruitCloseButton,
                                      kMessengerRecruitAnswerButton,
                                      kMessengerRecruitAreaCombo,
                                      kMessengerRecruitPlaceCombo,
                                      kMessengerRecruitSearchAreaCombo,
                                      kMessengerRecruitThirdTab,
                                      kMessengerRecruitSearchButton,
                                      kMessengerRecruitResetButton,
                                      kMessengerRecruitSearchPlaceCombo,
                                      kMessengerRecruitCancelButton,
                                      kMessengerFieldRequestButton,
                                      kMessengerRoomSearchButton,
                                      kMessengerRoomRefreshButton,
                                      kMessengerRoomPageButton,
                                      kCreateChatRoomCountPlusButton,
                                      kCreateChatRoomCountMinusButton,
                                      kCreateChatRoomOkButton,
                                      kCreateChatRoomCancelButton,
                                      kChatRoomInfoButton,
                                      kChatRoomMinimiseButton,
                                      kChatRoomMemberInfoButton,
                                      kChatRoomCloseButton,
                                      71540,
                                      71541,
                                      kMessengerGraduateTab,
                                      kMessengerFollowerLeaveButton,
                                      kMessengerFollowerLeaveYes,
                                      kChangeFeeRatioConfirmButton,
                                      kMasterInfoFollowerTab};
  // The letter list's row check boxes and the chat room's member slots.
  static constexpr uint32_t kRowChecksFirst = kMessengerRowCheckFirst;
  static constexpr uint32_t kRowChecksLast = kMessengerRowCheckLast;
  static constexpr uint32_t kRoomSlotsFirst = kChatRoomSlotFirst;
  static constexpr uint32_t kRoomSlotsLast = kChatRoomSlotLast;
  // The letter lists' item row buttons, received then sent.
  static constexpr uint32_t kLetterItemRowsFirst = kMessengerReceivedItemRowFirst;
  static constexpr uint32_t kLetterItemRowsLast = kMessengerSentItemRowLast;

  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
