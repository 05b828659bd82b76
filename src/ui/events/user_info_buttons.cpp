/*
 * Handles the player popup's buttons by turning the player the popup was opened for into a
 * whisper, a request or a field message. The target lives in the stage's mouse data, as a pointer
 * for whisper and guild and as an id for friend and couple; handlers read it at press time and
 * stop quietly when there is none. Guild, friend and couple do nothing on theme 101. Refusals show
 * a numbered text box and end the handler, so nothing is sent after one.
 */
#include "ui/events/user_info_buttons.h"

#include <string>

#include "field/field_server.h"
#include "field/peer_slots.h"
#include "gamedata/event_map_rules.h"
#include "gui/gui_button.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/messenger_window_ids.h"
#include "net/wire_bytes.h"
#include "objects/player_object.h"
#include "stage/my_stage.h"
#include "stage/my_stage_mouse_data.h"
#include "stage/my_stage_windows_data.h"
#include "stage/stage_state.h"
#include "tables/map_location_port.h"
#include "ui/dialogs/messenger_dialogs.h"
#include "ui/dialogs/user_info_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/chat_whisper_start.h"
#include "ui/events/messenger_request.h"

namespace vaelmoor {
namespace {

constexpr int32_t kQuietTheme = 101;
constexpr int32_t kMostFriends = 100;

const jObject_Player* PopupPlayer() {
  return g_pMyStage != nullptr ? g_pMyStage->MouseData().ContextPlayer : nullptr;
}

int32_t PopupPlayerId() {
  return g_pMyStage != nullptr ? g_pMyStage->MouseData().ContextPlayerId : -1;
}

// True in the war's lobby as well as on its stage; the friend and couple buttons are refused in
// both.
bool ChaosServerWarHere() {
  const int32_t theme = CurrentTheme();
  const int32_t stage = CurrentStage();
  return IsChaosServerWarStage(theme, stage) || IsChaosServerWarLobby(theme, stage);
}

}  // namespace

void OnUserInfoWhisperButton(CGUIControl* control) {
  const jObject_Player* player = PopupPlayer();
  if (player == nullptr || g_pMyStage == nullptr) return;
  // The name is copied before the popup closes, so the whisper does not depend on the player
  // object or its name staying in place while the dialog is hidden.
  const std::u16string name(player->name.view());
  HideOwnerDialog(control);
  StartWhisperToName(*g_pMyStage, name);
}

void OnUserInfoMessengerButton() {
  const jObject_Player* player = PopupPlayer();
  if (CurrentTheme() == kQuietTheme || player == nullptr) return;
  // A guild id of -1 means the player has no guild, and there is nothing to ask for.
  if (player->m_guildId == -1) return ShowTextBox(1051069);
  SendNameRequest<3114>(player->name.view());
  // The stage needs no null check here: PopupPlayer() gives a player only when the stage exists.
  g_pMyStage->WindowsData().UserInfoPending = 1;
}

void OnPeerAddFriendButton(CGUIControl* control) {
  if (CurrentTheme() == kQuietTheme) return;
  if (ChaosServerWarHere()) return ShowTextBox(1065207);
  CGUIDialog& popup = GetUserInfoDialogs().UserInfoDialog;
  if (popup.visible != 0) {
    // The button is released by hand because its dialog is hidden during the press; otherwise it
    // could still look pressed when the popup opens again.
    if (auto* button = dynamic_cast<CGUIButton*>(control)) button->pressed = 0;
    popup.SetVisible(0);
  }
  const int32_t peer = PopupPlayerId();
  // The range check must come before the id is used as an index; it also drops the -1 that
  // PopupPlayerId() gives without a stage.
  if (!IsPeerIndex(peer)) return;
  const CUserData& slot = PeerSlots()[static_cast<size_t>(peer)];
  // The slot has to carry a name and match the current theme and stage, so a peer who has moved to
  // another map is not asked.
  if (slot.name.empty() || slot.theme != CurrentTheme() || slot.stage != CurrentStage()) return;
  const CGUIListControl* friends =
      GetMessengerDialogs().MessengerDialog.GetListControl(kMessengerFriendList);
  if (friends != nullptr) {
    // Fullness is tested before duplicates: with 100 rows the answer is 1044032 even if the name
    // is already listed. Without a list control both tests are skipped and the request goes out.
    if (friends->GetRowCount() >= kMostFriends) return ShowTextBox(1044032);
    for (int32_t i = 0; i < friends->GetRowCount(); ++i) {
      const ListControlRow* row = friends->GetRow(i);
      // The friend's name is in the second cell; rows with fewer than two cells are passed over.
      if (row != nullptr && row->cells.size() > 1 && SameNameIgnoringCase(row->cells[1], slot.name))
        return ShowTextBox(1044021);
    }
  }
  SendNameRequest<3602>(slot.name);
}

void OnCoupleInfoButton() {
  if (CurrentTheme() == kQuietTheme) return;
  if (ChaosServerWarHere()) return ShowTextBox(1065207);
  // The couple information is asked for the popup's player; without one nothing is asked.
  const int32_t partner = PopupPlayerId();
  if (partner < 0) return;
  auto m = NewUnnumberedFieldMessage<16>(538);
  // The id fills bytes 12 to 15, low byte first: id 5 is written as 05 00 00 00.
  PutLe32(m.data() + 12, static_cast<uint32_t>(partner));
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
}

}  // namespace vaelmoor
