/*
 * Takes the player out of the stage by one of several routes: game exit, character selection,
 * battle server, server move or channel move. The first three start with checks that may refuse or
 * ask a question; the yes to a question comes back through OnGuiEvent and resumes the route behind
 * the check it answered. Each route then cancels an open trade, tears down windows and lists, and
 * hands a reply built locally to the leave port instead of waiting for the server. The shared
 * LeaveFlowState flags tell the rest of the program how the stage ends, and StageEnding is raised
 * near the end of a route, after the reply.
 */
#include "ui/events/stage_leave_case.h"

#include <cstring>

#include "charselect/my_char_select.h"
#include "core/chapter_machine.h"
#include "core/client_log.h"
#include "core/screen_size.h"
#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "gui/gui_check_box.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_radio_button.h"
#include "gui/guild_messenger_ids.h"
#include "gui/hud_bar_ids.h"
#include "gui/inventory_window_ids.h"
#include "gui/messenger_window_ids.h"
#include "gui/party_window_ids.h"
#include "gui/personal_shop_ids.h"
#include "gui/quest_timer_ids.h"
#include "gui/system_message.h"
#include "net/char_sel_server.h"
#include "net/messenger_server.h"
#include "net/my_guild_info.h"
#include "net/wire_bytes.h"
#include "objects/musa_window.h"
#include "objects/my_player_object.h"
#include "platform/clock.h"
#include "stage/my_stage.h"
#include "stage/my_stage_overlays_data.h"
#include "stage/my_stage_routes_data.h"
#include "stage/my_stage_windows_data.h"
#include "stage/stage_state.h"
#include "stage/video_capture_port.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "state/party_state.h"
#include "tables/map_location_port.h"
#include "ui/chat_dialogs.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/dialogs/quest_window_state.h"
#include "ui/dialogs/shop_dialogs.h"
#include "ui/events/battle_server_port.h"
#include "ui/events/case_helpers.h"
#include "ui/events/leave_stage_port.h"
#include "ui/events/option_data.h"
#include "ui/events/option_values.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// Selects the question kinds, so that the yes comes back on the same route: the exit asks 16022
// and 37600 and is resumed by 16023 and 37601, the character selection asks 16020 and 37602 and is
// resumed by 16021 and 37603.
enum class Flow { kExit, kCharSelect };

constexpr uint32_t kSelectWaitMs = 1000;
constexpr int32_t kChannelMoveLoadingFrames = 400;

void HideDialog(uint32_t id) {
  if (CGUIDialog* d = FindDialog(id)) d->SetVisible(0);
}

// The own state's lock that the bag tests before moving an item; a leave lets it go.
void ReleaseItemActionLock() {
  if (g_pMyInfoState != nullptr) g_pMyInfoState->Pockets().moveBlock = 0;
}

// The stage's big countdown digits stop showing.
void ClearDisplayedCountdown() {
  if (g_pMyStage != nullptr) g_pMyStage->OverlaysData().BigNumberValue = 0;
}

// A kite still flown by the own player comes down before the stage goes.
void ResetOwnEffectRecord() {
  if (g_pMyStage != nullptr && g_pMyStage->LocalPlayer != nullptr &&
      g_pMyStage->LocalPlayer->m_effectRecord.shown == 1)
    g_pMyStage->LocalPlayer->m_effectRecord.Reset();
}

// The run-time window closes and forgets its request when it shows or still counts one.
void CloseRunTimeWindow() {
  CGUIDialog* runtime = FindDialog(kRunTimeDialogId);
  MyStageWindowsData* windows = g_pMyStage != nullptr ? &g_pMyStage->WindowsData() : nullptr;
  const bool counting = windows != nullptr && windows->RunTimeRequestCount > 0;
  // A hidden window with a request count of 2 still gets its request cleared; only a hidden or
  // missing window with no count is left alone.
  if ((runtime == nullptr || runtime->visible == 0) && !counting) return;
  CGUIDialog::ClearFocus();
  if (runtime != nullptr) runtime->SetVisible(0);
  if (windows != nullptr) {
    windows->RunTimeRequestCount = 0;
    // Minus one stands for no request, as 0 could be taken for an id.
    windows->RunTimeRequestId = -1;
  }
}

// Only the running byte: the letter bell keeps its place and shown byte for the next letter.
void StopLetterBellRunning() {
  if (g_pProject != nullptr && g_pProject->BellLetter != nullptr)
    g_pProject->BellLetter->active = 0;
}

// False when a check refused the leave (with its question or box).
bool PassLeaveChecks(Flow flow) {
  const bool exit = flow == Flow::kExit;
  // The first check that fails decides what the player sees. The timed quest asks a question that
  // can be answered with yes, while the two checks after it only show a box and end the attempt.
  if (TimedQuestActive() > 0) {
    ShowTextBox(1032016, exit ? 16022 : 16020);
    return false;
  }
  if (GetLeaveStagePort().PairRecordSet()) {
    ShowTextBox(exit ? 1030037 : 1030034);
    return false;
  }
  if (IsInstanceTheme(CurrentTheme())) {
    ShowTextBox(1064024);
    return false;
  }
  return true;
}

void GiveUpTimedQuest() {
  // The id is narrowed to 16 bits for the message, so a negative one must be kept out: -1 would be
  // sent as 65535.
  if (TimedQuestActive() > 0 && TimedQuestId() >= 0) {
    const FieldMsg123 m = BuildFieldMsg123(static_cast<uint16_t>(TimedQuestId()));
    GetFieldServer().SendMsg123(m.data());
    if (g_pMyInfoState != nullptr) g_pMyInfoState->ClearTargetMarks();
    HideDialog(kQuestTimeDialogId);
  }
  // Runs with or without a timed quest, so the message box is hidden for the callers that merely
  // pass through here.
  CGUIDialog::ClearFocus();
  SystemMessageDialog.SetVisible(0);
}

// False when the special-room question was asked.
bool PassRoomCheck(Flow flow) {
  LeaveStagePort& port = GetLeaveStagePort();
  const int32_t room = port.MessengerRoomKind();
  const int32_t mode = port.OwnModeValue();
  // Both values must match for the question: room kind 9 with mode 1 asks, room kind 9 with mode 0
  // passes.
  if ((room == 10 || room == 9) && (mode == 2 || mode == 1)) {
    ShowTextBox(1061010, flow == Flow::kExit ? 37600 : 37602);
    return false;
  }
  return true;
}

void CancelTrade() {
  LeaveStagePort& port = GetLeaveStagePort();
  // Does nothing without an open trade, so the routes call it unconditionally. They call it before
  // the local reply, as the cancel message still needs the link to the field server.
  if (!port.TradeOpen()) return;
  const FieldMsg150 cancel = BuildFieldMsg150();
  GetFieldServer().SendPacket(cancel.data(), FieldMsg150::kSize);
  if (g_pMyInfoState != nullptr) g_pMyInfoState->ResetExchangeState();
  port.CloseTrade();
  if (CGUIDialog* trade = FindDialog(kTradeDialogId)) {
    CGUIDialog::ClearFocus();
    trade->SetVisible(0);
  }
}

void HandLocalReply() {
  // The port gets the same kind of reply a server would send, so the leave does not depend on an
  // answer arriving.
  GetLeaveStagePort().OnReturnToCharSelectReply(LocalLeaveReply());
}

// The remembered control's dialog goes away with its non-fixed controls.
void CloseRemembered(GuiEvent& event) {
  if (event.control == nullptr || event.control->dialog == nullptr) return;
  CGUIDialog& d = *event.control->dialog;
  CGUIDialog::ClearFocus();
  d.SetVisible(0);
  d.RemoveNonFixedControls();
  event.control = nullptr;
}

void FinishExit(GuiEvent& event) {
  CancelTrade();
  HandLocalReply();
  SaveOptionData();
  LeaveStagePort& port = GetLeaveStagePort();
  port.ResetCoupleSystem();
  port.ResetBossRaid();
  // Only this answer still has its box open. On the way from 17014 the owner dialog was hidden at
  // the start, and on the way from 16023 GiveUpTimedQuest hid the message box.
  if (event.id == 37601) CloseRemembered(event);
  g_ClientLog.WriteLineW(u"End at MENU");
  g_ClientLog.WriteLineW(u"[END]");
  // Raised after the trade, the options and the port's systems have been dealt with.
  // ReturnToCharSelect is not set here, which is what sets an exit apart from a return to the
  // selection.
  GetLeaveFlowState().StageEnding = 1;
  ClearDisplayedCountdown();
}

void EmptyChatList() {
  if (CGUIDialog* chat = FindDialog(kChatWindowDialogId)) {
    // The cast relies on the lookup being limited to list boxes by its type argument.
    if (auto* list = static_cast<CGUIListBox*>(chat->GetControl(kChatList, kGuiListBox)))
      list->RemoveAllItems();
  }
}

void RemoveBuffIcons(uint32_t dialogId, uint32_t first, uint32_t last) {
  CGUIDialog* bar = FindDialog(dialogId);
  if (bar == nullptr) return;
  // The last id is included. Ids without a slot, and slots with negative content, are skipped and
  // stay in the bar.
  for (uint32_t id = first; id <= last; ++id) {
    CGUISlot* slot = bar->GetSlot(id);
    if (slot == nullptr || slot->ContentId < 0) continue;
    slot->ContentId = 0;
    bar->RemoveControl(id);
  }
}

// Shared by the return to character selection and the moves: buff icons and the messenger's four
// lists go, while the dialogs themselves remain.
void SweepDialogs() {
  RemoveBuffIcons(kSkillIconStripDialogId, kSkillIconStripFirstCell, kSkillIconStripLastCell);
  RemoveBuffIcons(kBuffBarDialogId, kBuffBarFirstCell, kBuffBarLastCell);
  if (CGUIDialog* messenger = FindDialog(kMessengerDialogId)) {
    for (uint32_t id : {kMessengerFriendList, kMessengerPartyList, kMessengerReceivedLetterList,
                        kMessengerSentLetterList})
      if (CGUIListControl* list = messenger->GetListControl(id)) list->RemoveAllRows();
  }
}

// The 1000 ms the return waits before its reply; under the test clock the clock moves instead.
void WaitBeforeReply() {
  if (TestClockActive())
    AdvanceTestClock(kSelectWaitMs);
  else
    SleepMs(kSelectWaitMs);
}

// The battle-server leave differs: it empties the chat list, saves the options, does not wait
// or close the box, and ends with the two flags.
void FinishCharSelect(GuiEvent& event, bool battle) {
  LeaveFlowState& flags = GetLeaveFlowState();
  if (CGUIDialog* d = FindDialog(kPartyOptionDialogId)) {
    d->SetVisible(0);
    for (uint32_t id : {kPartyExpShareButton, kPartyExpMoreButton})
      if (CGUIControl* b = d->GetButton(id)) b->visible = 0;
  }
  CancelTrade();
  // Raised before the windows are taken down, and after the trade cancel has been sent.
  flags.LeaveStageFlag = 1;
  if (CGUIDialog* icons = FindDialog(kSkillBuffBarDialogId)) icons->RemoveAllControls();
  // The dialog is only hidden here and the event keeps its control, because the 37603 path still
  // needs it for CloseRemembered further down.
  if (event.control != nullptr && event.control->dialog != nullptr) {
    CGUIDialog::ClearFocus();
    event.control->mouseOver = 0;
    event.control->dialog->SetVisible(0);
  }
  SweepDialogs();
  if (g_pMyStage != nullptr) {
    ClearParcelSlotsA(*g_pMyStage);
    ClearParcelSlotsB(*g_pMyStage);
  }
  HideDialog(kMessengerDialogId);
  if (battle) {
    EmptyChatList();
    SaveOptionData();
  }
  if (CGUIDialog* inventory = FindDialog(kInventoryDialogId)) {
    // A click is simulated on the first pocket's tab, so the inventory's own handler switches to
    // that pocket and the next character does not open it on another one.
    if (CGUIControl* first = inventory->GetRadioButton(kInventoryPocket1Tab))
      inventory->SendEvent(kGuiEventClicked, 1, first);
  }
  if (!battle) {
    if (CGUIDialog* parcels = FindDialog(kQuestJournalDialogId)) {
      if (CGUICheckBox* box = parcels->GetCheckBox(kQuestJournalOptionCheck)) box->SetCheck(1);
    }
  }
  HideDialog(kPersonalShopDialogId);
  GetMessengerServer().ClearData();
  // The sleep holds up the calling thread for the whole second, so nothing below it runs until the
  // wait is over.
  if (!battle) WaitBeforeReply();
  HandLocalReply();
  StopLetterBellRunning();
  if (!battle && event.id == 37603) CloseRemembered(event);
  LeaveStagePort& port = GetLeaveStagePort();
  port.ResetBossRaid();
  GetStageState().CurrentTheme = 0;
  // The selection server's link is dropped only if one is active, after the reply has been
  // handled.
  if (GetCharSelServer().IsActive()) GetCharSelServer().Disconnect();
  port.ResetCoupleSystem();
  port.ResetRuntimeQuestDialog();
  flags.StageEnding = 1;
  // The two flags together mean a stage that ends in character selection; the exit and the moves
  // raise only the first.
  flags.ReturnToCharSelect = 1;
  // The next character starts without this one's souls.
  g_MusaWindow.Reset();
  if (battle) return;
  g_ClientLog.WriteLineW(u"Go to Character Select");
  ClearDisplayedCountdown();
  // The request time is taken at the end, so the wait above is not counted in it.
  GetMyCharSelect().SetRequestTime(TickCount());
  GetOptionValues().PreviousResolutionIndex = ResolutionIndex;
}

void StartExit(GuiEvent& event) {
  LeaveStagePort& port = GetLeaveStagePort();
  // The war reset, the stopped capture, the hidden dialog and the released lock come ahead of the
  // checks, so they take effect even if the leave is then refused.
  if (port.FateWarState() != 0) port.ResetFateWar(false);
  StopVideoCapture();
  HideOwnerDialogResetHover(event.control);
  ReleaseItemActionLock();
  if (!PassLeaveChecks(Flow::kExit)) return;
  GiveUpTimedQuest();
  // When the room question is asked the route stops here, and 37601 continues it directly with
  // FinishExit.
  if (PassRoomCheck(Flow::kExit)) FinishExit(event);
}

void StartCharSelect(GuiEvent& event, bool battle) {
  LeaveStagePort& port = GetLeaveStagePort();
  if (battle) {
    if (port.FateWarState() != 0) port.ResetFateWar(false);
  } else {
    port.StopAutoHunt();
    port.ReleaseGtEvent();
    // The plain return passes true to the reset, whereas the exit and the battle-server leave pass
    // false.
    if (port.FateWarState() != 0) port.ResetFateWar(true);
    port.StopWhisperOfMonsterEffect();
  }
  StopVideoCapture();
  CloseRunTimeWindow();
  ReleaseItemActionLock();
  if (!PassLeaveChecks(Flow::kCharSelect)) return;
  // From here on the checks have passed, so a refused leave keeps the effect record, the faction
  // zone and the NPC target.
  ResetOwnEffectRecord();
  port.LeaveFactionZone();
  if (g_pMyStage != nullptr) ClearNpcTarget(*g_pMyStage);
  GiveUpTimedQuest();
  if (PassRoomCheck(Flow::kCharSelect)) FinishCharSelect(event, battle);
}

}  // namespace

void StartBattleLeave(GuiEvent& event) {
  StartCharSelect(event, true);
}

namespace {

// A server move keeps the guild and party values, a channel move clears them, and a channel change
// clears them and also sends message 1027.
enum class Move { kServer, kChannel, kChannelChange };

// A channel move forgets the guild and party values the messenger gave: the next login's
// messenger sends them again.
void ClearGuildAndPartyValues() {
  MyGuildInfo = MyGuildInfoRecord{};
  PartyState& party = GetPartyState();
  party.SetInParty(0);
  // Minus one means that no party request is pending with anyone.
  party.PendingPartyPeer = -1;
  CMessengerServer& board = GetMessengerServer();
  board.windowRequestDone = 0;
  board.windowSecondFlag = 0;
  GuildWarState = 0;
}

// The teardown the moves share, up to the saved options: the stage's dialogs and lists go,
// the messenger's data is cleared, the re-login is asked for and the local reply handed over.
// A confirmed channel change tells the field server (1027) before the reply closes the link.
void TearDownForMove(Move move) {
  LeaveStagePort& port = GetLeaveStagePort();
  port.LeaveFactionZone();
  CancelTrade();
  GetLeaveFlowState().LeaveStageFlag = 1;
  for (uint32_t id : {kSkillBuffBarDialogId, kIconBarDialogId})
    if (CGUIDialog* d = FindDialog(id)) d->RemoveAllControls();
  SweepDialogs();
  HideDialog(kMessengerDialogId);
  if (CGUIDialog* guild = FindDialog(kGuildMessengerDialogId)) {
    for (uint32_t id :
         {kGuildMessengerMemberList, kGuildMessengerRelationList, kGuildMessengerSecondRelationList,
          kGuildMessengerRequestList, kGuildMessengerAllianceList})
      if (CGUIListControl* list = guild->GetListControl(id)) list->RemoveAllRows();
  }
  EmptyChatList();
  HideDialog(kPersonalShopDialogId);
  GetMessengerServer().ClearData();
  if (move != Move::kServer) ClearGuildAndPartyValues();
  // Raised before the reply is handed over, so it already stands while the port handles that
  // reply.
  ServerMoveRequested = 1;
  if (move == Move::kChannelChange) {
    auto m = NewUnnumberedFieldMessage<FieldMsg1027>();
    m.SetChannelChange(1);
    GetFieldServer().SendPacket(m.data(), FieldMsg1027::kSize);
  }
  HandLocalReply();
  SaveOptionData();
}

// Closes both kinds of move. StageEnding comes last, once the teardown and the theme reset are
// done.
void EndMoveLeave() {
  GetLeaveStagePort().ResetBossRaid();
  GetStageState().CurrentTheme = 0;
  GetLeaveFlowState().StageEnding = 1;
}

}  // namespace

// Makes no leave checks and asks no questions, so the decision to move must already have been
// taken by the caller. The battle-server port begins the move after the teardown and before the
// stage is marked as ending.
void FinishServerMove() {
  ReleaseItemActionLock();
  ResetOwnEffectRecord();
  TearDownForMove(Move::kServer);
  GetBattleServerPort().BeginServerMove();
  StopLetterBellRunning();
  EndMoveLeave();
}

void LeaveForChannelMove(bool tellChannelChange) {
  GuildWarState = 0;
  ResetOwnEffectRecord();
  TearDownForMove(tellChannelChange ? Move::kChannelChange : Move::kChannel);
  StageState& stage = GetStageState();
  // The loading countdown runs for 400 frames and is set together with its pending flag, before
  // the stage is marked as ending.
  stage.StageLoadingCountdown = kChannelMoveLoadingFrames;
  stage.StageLoadingPending = 1;
  StopLetterBellRunning();
  EndMoveLeave();
}

LeaveFlowState& GetLeaveFlowState() {
  // One instance is built on the first call and lives until the program ends, so references to it
  // stay valid and the flags keep their values from one leave to the next until something resets
  // them.
  static LeaveFlowState state;
  return state;
}

void StopVideoCapture() {
  VideoCapturePort& capture = GetVideoCapturePort();
  // The port is driven through a toggle, so the state is tested first: toggling while idle would
  // start a capture.
  if (capture.IsCapturing()) capture.ToggleVideoCapture();
}

std::array<uint8_t, 16> LocalLeaveReply() {
  const FieldMsg201 m = BuildFieldMsg201(1);
  std::array<uint8_t, 16> reply{};
  // Copies the first 16 bytes of message 201, which must therefore be at least that long.
  std::memcpy(reply.data(), m.data(), reply.size());
  return reply;
}

bool StageLeaveCase::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    case 17014:
      StartExit(event);
      break;
    case 16023:
      // The yes to the quest question resumes behind that check. The room check still follows and
      // may ask its own question, whose yes then arrives as 37601.
      GiveUpTimedQuest();
      if (PassRoomCheck(Flow::kExit)) FinishExit(event);
      break;
    case 37601:
      FinishExit(event);
      break;
    case kSystemMenuChannelSelectButton:
      StartCharSelect(event, false);
      break;
    case 16021:
      GiveUpTimedQuest();
      if (PassRoomCheck(Flow::kCharSelect)) FinishCharSelect(event, false);
      break;
    case 37603:
      // The yes to the room question goes straight to the teardown, since asking again would only
      // repeat the question.
      FinishCharSelect(event, false);
      break;
    default:
      break;
  }
  return true;
}

}  // namespace vaelmoor
