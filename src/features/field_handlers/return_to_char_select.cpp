/*
 * Carries out a granted leave: it starts the stage's countdown, closes the windows involved, drops
 * both server links and resets or saves the player's state. LeaveStageFlag, set before the reply
 * arrives, decides between character selection and quitting. The received message and a locally
 * built one both end in OnReturnToCharSelectReply.
 */
#include "features/field_handlers/return_to_char_select.h"

#include <algorithm>

#include "features/features_state.h"
#include "features/guild_war/guild_war_ui.h"
#include "field/field_server.h"
#include "field/stage_messages.h"
#include "gui/chat_room_ids.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/minimap_ids.h"
#include "gui/shop_window_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/messenger_server.h"
#include "scripting/quest_messages.h"
#include "stage/my_stage.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "tables/string_tbl.h"
#include "ui/events/stage_leave_case.h"

namespace vaelmoor {

namespace {

constexpr int32_t kRefusalText = 1150015;
constexpr int32_t kCharSelectLeave = 1;
constexpr int32_t kQuitLeave = 2;
constexpr int32_t kCharSelectFrames = 400;
constexpr int32_t kQuitFrames = 120;

// Gives null when either the minimap or its button is missing, so callers must check.
CGUIControl* ChannelButton() {
  CGUIDialog* minimap = FindDialog(kMinimapDialogId);
  return minimap != nullptr ? minimap->GetControlById(kMinimapChatRoomButton) : nullptr;
}

// The character list preselects the name only when the player left through a channel choice.
void RememberCharacterName() {
  auto& remembered = GetFeaturesState().RememberedCharacterName;
  // Emptied before the checks, so a leave without a channel choice also forgets a name kept from
  // an earlier one.
  remembered.fill(0);
  const CGUIControl* button = ChannelButton();
  const bool channel_choice =
      IsDialogVisible(kChatRoomDialogId) || (button != nullptr && button->visible != 0);
  if (!channel_choice || g_pMyInfoState == nullptr) return;
  const char16_t* name = g_pMyInfoState->Character().characterName;
  // The own name may fill all 20 characters without a terminator.
  std::copy_n(name, remembered.size(), remembered.begin());
}

void StartLeave(MyStage& stage) {
  LeaveFlowState& flow = GetLeaveFlowState();
  // The flag counts for one leave and is cleared on use. Set, it gives BusyCounter 1 and a
  // countdown of 400; clear, it gives 2 and 120.
  if (flow.LeaveStageFlag != 0) {
    flow.LeaveStageFlag = 0;
    stage.BusyCounter = kCharSelectLeave;
    stage.LeaveCountdown = kCharSelectFrames;
    RememberCharacterName();
  } else {
    stage.BusyCounter = kQuitLeave;
    stage.LeaveCountdown = kQuitFrames;
  }
}

void CloseChannelChoice() {
  if (CGUIDialog* channels = FindDialog(kChatRoomDialogId)) channels->SetVisible(0);
  if (CGUIControl* button = ChannelButton()) button->visible = 0;
}

// The system menu's close button runs its own click, which closes the menu.
void ClickSystemMenuClose() {
  CGUIDialog* menu = FindDialog(kStorageDialogId);
  if (menu == nullptr) return;
  if (CGUIControl* close = menu->GetControlById(1)) menu->SendEvent(kGuiEventClicked, 1, close);
}

}  // namespace

void OnReturnToCharSelectReply(MyStage& stage, const FieldMsg201& message) {
  // Any result other than 1 is a refusal and leaves the countdown, the links and the windows
  // alone.
  if (message.Result() != 1) {
    ShowSystemMessage(StringText(kRefusalText), kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f,
                      0xFFFFFFFFu);
    return;
  }
  // Must come before CloseChannelChoice: RememberCharacterName, called from here, reads the
  // visibility of the channel window and its button, which that call switches off.
  StartLeave(stage);
  CloseChannelChoice();
  ClickSystemMenuClose();
  if (g_pMyInfoState != nullptr) g_pMyInfoState->ResetSkillCharges();
  GetFieldServer().Disconnect();
  GetMessengerServer().Disconnect();
  ResetWindow758();
  if (g_pMyInfoState != nullptr) SaveViewedQuests(*g_pMyInfoState);
  GetGuildWarUI().Reset();
}

void OnReturnToCharSelectMessage(const uint8_t* message, size_t available) {
  // Without a stage there is nothing to count down, so the message is dropped.
  if (g_pMyStage == nullptr) return;
  FieldMsg201 reply;
  reply.CopyReceived(message, available);
  OnReturnToCharSelectReply(*g_pMyStage, reply);
}

}  // namespace vaelmoor
