// Message 790: the return to character selection, after its refusals, with the stage's
// per-login windows torn down and the success reply handed to the stage's return handler.

#include <array>
#include <cstdint>
#include <cstring>

#include "core/client_log.h"
#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "field/trade_port.h"
#include "gui/chat_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/hud_bar_ids.h"
#include "gui/inventory_window_ids.h"
#include "gui/messenger_window_ids.h"
#include "gui/party_window_ids.h"
#include "gui/personal_shop_ids.h"
#include "gui/quest_timer_ids.h"
#include "gui/shop_window_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/char_sel_server.h"
#include "net/field_msg_header.h"
#include "net/messenger_server.h"
#include "net/my_guild_info.h"
#include "net/net_state.h"
#include "net/wire_bytes.h"
#include "objects/musa_window.h"
#include "objects/my_player_object.h"
#include "stage/letter_bell.h"
#include "stage/my_stage.h"
#include "stage/my_stage_routes_data.h"
#include "stage/my_stage_windows_data.h"
#include "stage/return_to_select_port.h"
#include "stage/stage_field_handlers.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "tables/string_tbl.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// The handler below returns this call's void result, so showing a refusal and leaving message 790
// are one statement.
void Refuse(int32_t text, int32_t kind) {
  ShowSystemMessage(StringText(text), kind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
}

// A dialog that is not found is skipped, so the teardown can name windows without checking first
// that they exist.
void Hide(uint32_t dialog_id) {
  if (CGUIDialog* dialog = FindDialog(dialog_id)) dialog->SetVisible(0);
}

// Removes the slots of `dialog_id` in [first, last] that hold a value of 0 or more.
void ClearSlotRange(uint32_t dialog_id, uint32_t first, uint32_t last) {
  CGUIDialog* dialog = FindDialog(dialog_id);
  if (dialog == nullptr) return;
  for (uint32_t id = first; id <= last; ++id) {
    CGUIControl* slot = dialog->GetControlById(id);
    // The value is compared as a signed number: a stored 0xFFFFFFFF reads as -1, so that cell is
    // passed over and stays in the dialog.
    if (slot == nullptr || static_cast<int32_t>(slot->value) < 0) continue;
    // Written while the pointer is still known to be good; nothing here touches the slot after
    // RemoveControl.
    slot->value = 0;
    dialog->RemoveControl(id);
  }
}

// The static_cast rests on GetControl being asked for kGuiListBox; an id of another control type
// must not be cast this way.
void EmptyList(CGUIDialog& dialog, uint32_t id) {
  if (auto* list = static_cast<CGUIListBox*>(dialog.GetControl(id, kGuiListBox)))
    list->RemoveAllItems();
}

// Runs only after the last refusal in OnGoToCharacterSelect, because nothing here can be undone.
// Each window is looked up on its own, so a missing one does not stop the rest.
void TearDownWindows(MyStage& stage) {
  if (CGUIDialog* hint = FindDialog(kPartyOptionDialogId)) {
    hint->SetVisible(0);
    for (uint32_t id : {kPartyExpShareButton, kPartyExpMoreButton})
      if (CGUIControl* c = hint->GetControlById(id)) c->visible = 0;
  }
  // An exchange still counted in BusyCounter is cancelled with the server first, then its local
  // state, partner index, focus, window and sprite are dropped.
  if (stage.BusyCounter > 0) {
    const FieldMsg150 cancel = BuildFieldMsg150();
    GetFieldServer().SendPacket(cancel.data(), FieldMsg150::kSize);
    if (g_pMyInfoState != nullptr) g_pMyInfoState->ResetExchangeState();
    GetTradePort().SetTradePartnerIndex(-1);
    CGUIDialog::ClearFocus();
    Hide(kTradeDialogId);
    GetTradePort().ReleaseTradeSprite();
  }
  stage.WindowsData().ReturningToSelect = 1;
  // This bar loses all its controls, while the two bars after it lose only the cells in their id
  // range that hold a value of 0 or more.
  if (CGUIDialog* skill_buffs = FindDialog(kSkillBuffBarDialogId)) skill_buffs->RemoveAllControls();
  ClearSlotRange(kSkillIconStripDialogId, kSkillIconStripFirstCell, kSkillIconStripLastCell);
  ClearSlotRange(kBuffBarDialogId, kBuffBarFirstCell, kBuffBarLastCell);
  if (CGUIDialog* letters = FindDialog(kMessengerDialogId)) {
    for (uint32_t id : {kMessengerFriendList, kMessengerPartyList, kMessengerReceivedLetterList,
                        kMessengerSentLetterList})
      EmptyList(*letters, id);
    if (CGUIStatic* line = letters->GetStatic(kMessengerRecruitLine))
      line->SetTextNoResize(nullptr);
    // The parcel slots are cleared inside this test, so they are left alone when the messenger
    // dialog is not found.
    ClearParcelSlotsA(stage);
    ClearParcelSlotsB(stage);
    letters->SetVisible(0);
  }
  if (CGUIDialog* chat = FindDialog(kChatWindowDialogId)) EmptyList(*chat, kChatList);
  if (CGUIDialog* inventory = FindDialog(kInventoryDialogId))
    if (CGUIRadioButton* first_bag = inventory->GetRadioButton(kInventoryPocket1Tab))
      inventory->SendEvent(0x0101, 1, first_bag);
  if (IsDialogVisible(kPersonalShopDialogId)) Hide(kPersonalShopDialogId);
  GetMessengerServer().ClearData();
  // The next character starts without this one's souls.
  g_MusaWindow.Reset();
}

}  // namespace

// Builds message 201 with the argument 1 and copies its first 16 bytes into a plain array. The
// message must stay at least that long, or the copy would read past its end.
std::array<uint8_t, 16> ReturnToSelectReply() {
  const FieldMsg201 m = BuildFieldMsg201(1);
  std::array<uint8_t, 16> reply{};
  std::memcpy(reply.data(), m.data(), reply.size());
  return reply;
}

// The message's bytes are not read. The checks are mixed with the cleanup: a refusal undoes none
// of the steps above it, so the fate war, the whisper effect, the video capture and the run time
// window are already gone when a notice appears.
void OnGoToCharacterSelect(MyStage& stage, const uint8_t*, size_t) {
  MyStageWindowsData& windows = stage.WindowsData();
  StageState& state = GetStageState();
  ReturnToSelectPort& features = GetReturnToSelectPort();
  if (features.FateWarState() != 0) features.ResetFateWar();
  features.StopWhisperOfMonsterEffect();
  features.StopVideoCapture();
  // A request still counted is enough to enter here, even with the window hidden. Count 0 and id
  // -1 together mean that none is out.
  if (CGUIDialog* run_time = FindDialog(kRunTimeDialogId);
      (run_time != nullptr && run_time->visible != 0) || windows.RunTimeRequestCount > 0) {
    CGUIDialog::ClearFocus();
    Hide(kRunTimeDialogId);
    windows.RunTimeRequestCount = 0;
    windows.RunTimeRequestId = -1;
  }
  // The first condition that holds ends the handler, so the player gets one notice even when
  // several apply.
  if (features.TimedQuestCount() >= 1) return Refuse(1032016, 16020);
  if (features.PairRecordSet()) return Refuse(1030034, kPlainNoticeKind);
  if (IsInstanceTheme(state.CurrentTheme)) return Refuse(1064024, kPlainNoticeKind);
  // A kite still flown by the own player comes down with the stage.
  if (stage.LocalPlayer != nullptr && stage.LocalPlayer->m_effectRecord.shown == 1)
    stage.LocalPlayer->m_effectRecord.Reset();
  // These two steps come before the web window and guild checks, so the faction zone and the NPC
  // target are gone even if one of those ends the handler.
  features.LeaveFactionZone();
  ClearNpcTarget(stage);
  if (windows.WebWindow != 0) {
    // The open web window closes first; the next 790 returns.
    ResetPendingWindows(stage);
    return;
  }
  // A guild leader (grade 9 or 10) in a special player mode is asked first.
  const int32_t grade = MyGuildInfo.grade;
  // Both halves must hold: grade 9 in mode 2 gets the notice and keeps its windows, while grade 8
  // in mode 2 or grade 9 in mode 0 goes on.
  if ((grade == 9 || grade == 10) && (state.PlayerMode == 1 || state.PlayerMode == 2))
    return Refuse(1061010, 37602);
  // From here on nothing returns early; the steps run through to the log line.
  TearDownWindows(stage);
  // The castle war's phase is the server's again once a character enters.
  MessengerWarState.state = 0;
  // The reply is made locally and passed straight to the handler, so the return does not wait for
  // an answer from the server.
  const std::array<uint8_t, 16> reply = ReturnToSelectReply();
  features.OnReturnToCharSelectReply(reply.data(), reply.size());
  if (g_pProject != nullptr) StopLetterBell(g_pProject->BellLetter);
  features.ResetBossRaid();
  if (GetCharSelServer().IsActive()) GetCharSelServer().Disconnect();
  features.ResetCoupleSystem();
  features.ResetRuntimeQuestDialog();
  // Both flags are raised last, after the windows, the reply handler and the resets have finished.
  windows.ReturnPendingA = 1;
  windows.ReturnPendingB = 1;
  g_ClientLog.WriteLineW(u"Go to Character Select");
}

}  // namespace vaelmoor
