// The pending leave: the countdown after the leave reply, then the return to character
// selection (with the login sent again during a channel move) or the quit.

#include "charselect/my_char_select.h"
#include "core/app_globals.h"
#include "core/chapter_machine.h"
#include "core/launch_forms.h"
#include "core/screen_size.h"
#include "device/render_device.h"
#include "gui/chat_ids.h"
#include "gui/energy_orb_panel_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/item_drag_state.h"
#include "gui/minimap_ids.h"
#include "gui/notice_lines.h"
#include "gui/pet_toy_window_ids.h"
#include "gui/quest_call_ids.h"
#include "gui/system_message.h"
#include "net/channel_server.h"
#include "net/login_state.h"
#include "net/my_tcp.h"
#include "objects/musa_window.h"
#include "objects/player_object.h"
#include "platform/clock.h"
#include "resources/sprite.h"
#include "stage/my_stage.h"
#include "stage/my_stage_frame.h"
#include "stage/my_stage_notices.h"
#include "stage/my_stage_overlays_data.h"
#include "stage/my_stage_war.h"
#include "stage/my_stage_world_data.h"
#include "stage/pvp.h"
#include "stage/stage_frame_event_port.h"
#include "stage/stage_frame_feature_port.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "tables/string_tbl.h"
#include "world/particle_manager.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// 40 frames after a 400-frame start the other players' pets let go of them.
constexpr int32_t kPetLinkClearFrame = 360;

void HideDialog(uint32_t id) {
  if (CGUIDialog* dialog = FindDialog(id)) dialog->SetVisible(0);
}

void EmptyListControl(uint32_t dialogId, uint32_t controlId) {
  CGUIDialog* dialog = FindDialog(dialogId);
  if (dialog == nullptr) return;
  if (CGUIListControl* list = dialog->GetListControl(controlId)) list->RemoveAllRows();
}

// Character selection always runs at the base resolution.
void LeaveToBaseResolution(MyStage& stage) {
  if (GetScreenWidth() == GetBaseScreenWidth()) return;
  stage.Frame().SavedResolutionIndex = ResolutionIndex;
  if (SwitchToBaseResolution(stage)) stage.Frame().FullscreenRestore = 1;
}

// During a channel move the login link opens again and the login goes out once more.
void LoginAgainForChannelMove() {
  MyCharSelect& select = GetMyCharSelect();
  select.Create();
  CChannelServer& channel = GetChannelServer();
  if (channel.Connect(0, 100, LoginServerAddress, LoginServerPort) == 0) {
    const int32_t text = channel.GetState() == kTcpSocketFailed ? 1150010 : 1150066;
    const std::u16string message = StringText(text);
    ShowSystemMessage(message.c_str(), kQuitNoticeKind, 1, 0, 0, 0, 1, 8.0f, 53.0f, 0xFFFFFFFFu);
    ChapterPhase = 2;
    return;
  }
  SleepMs(500);
  CPacketLogin request = BuildLoginRequest(LoginRequestKind::kAgainFromStage, KeptPasswordProof, 0);
  channel.SendPacket(request);
  ServerMoveStep = 1;
  ChapterPhase = 4;
}

}  // namespace

void UpdateLeave(MyStage& stage) {
  if (stage.LeaveCountdown == kPetLinkClearFrame && g_pProject != nullptr) {
    for (jObject_Player& player : g_pProject->players) {
      if (player.inUse != 0 && player.visible != 0) player.m_petLink = 0;
    }
  }
  stage.LeaveCountdown -= 1;
  if (stage.LeaveCountdown > 0) return;
  if (stage.BusyCounter == 1) {
    ReturnToCharSelect(stage);
    stage.BusyCounter = 0;
    stage.LeaveCountdown = 0;
  } else if (stage.BusyCounter == 2) {
    SetQuitFlag(true);
  }
}

bool SwitchToBaseResolution(MyStage& stage) {
  ResolutionIndex = 0;
  bool switched = false;
  if (g_pRenderDevice != nullptr && !g_pRenderDevice->windowed()) {
    g_pRenderDevice->ToggleFullscreen();
    switched = true;
  }
  ApplyResolution();
  return switched;
}

void ReturnToCharSelect(MyStage& stage) {
  StageState& state = GetStageState();
  LeaveToBaseResolution(stage);
  if (CGUIDialog* chat = FindDialog(kChatWindowDialogId)) {
    if (auto* list = static_cast<CGUIListBox*>(chat->GetControl(kChatList, 9)))
      list->RemoveAllItems();
  }
  if (g_pMyInfoState != nullptr) g_pMyInfoState->OnStageEnter();

  // The stage's map replaced the select screen's in the one world scene: the screen is built
  // again, not kept from the first visit.
  MyCharSelect& select = GetMyCharSelect();
  select.ClearCreated();
  select.Create();
  select.ClosePanel(5);
  select.OpenPanel(1);

  // What the mouse holds names a cell of the character that left.
  HeldItemRef.Clear();
  HeldSlotContent.Clear();
  HeldSlotPos.Clear();
  // The notices age only while a stage runs: the next entry would show this one's as new.
  for (CNoticeLines* lines : {&MainNoticeLines, &TopNoticeLines, &BannerNoticeLines})
    *lines = CNoticeLines{};

  stage.WorldData().HoverPlayerId = -1;
  stage.WorldData().HoverPlayerActivityId = -1;
  stage.WorldData().HoverShopNpcId = -1;
  stage.WorldData().HoverNpcId = -1;
  stage.WorldData().HoverSeanceId = -1;
  ScreenFadeAlpha = 0;

  GetStageFrameEventPort().ResetSeanceCardAlbum();
  GetStageFrameEventPort().ResetBattleMatch();
  GetStageFrameFeaturePort().ResetInfinityDungeon();
  GetStageFrameFeaturePort().ResetPvpLeagueMatch();
  state.PendingRequestA = 0;
  state.PendingRequestB = 0;
  state.PendingRequestValue = 0;

  EmptyListControl(kMinimapFriendListDialogId, kMinimapFriendList);
  EmptyListControl(kMinimapGuildListDialogId, kMinimapGuildList);
  EmptyListControl(kMinimapAreaListDialogId, kMinimapAreaList);
  HideDialog(kMinimapFriendMenuDialogId);
  HideDialog(kMinimapAreaMenuDialogId);

  stage.Pvp().ReleaseSprites();
  // The count-down's picture is done with: the loading screen makes what it draws of it again.
  if (jSprite* opening = stage.OverlaysData().OpeningSprite) opening->SetTexturesAside();
  for (CastleWarStatus& record : stage.War().CastleWarRecords) record.Release();
  if (stage.Notices().PvpActive != 0) {
    stage.Notices().PvpActive = 0;
    stage.War().PlayersHittable = 0;
    stage.Notices().PvpTimeLeft = 0;
    stage.Notices().PvpTimeTotal = 0;
  }

  // The war-map stage effects hold no sprites to release: which sprites they would load is not
  // known.
  state.SlotPickMarker = 255;
  state.CoinEventValue = 0;
  if (SceneParticles != nullptr) SceneParticles->Clear();

  ChapterIndex = kChapterServerList;
  ChapterPhase = 0;
  state.ItemActionModeA = 0;
  state.ItemActionModeB = 0;

  if (ServerMoveRequested.load() != 0) LoginAgainForChannelMove();

  if (CGUIDialog* pet_bar = FindDialog(kPetBarDialogId)) {
    if (CGUIControl* fusion = pet_bar->GetControlById(kPetBarFusionButton)) fusion->visible = 0;
  }
  if (CGUIDialog* orb = FindDialog(kOrbSlotDialogId)) {
    if (CGUISlot* slot = orb->GetSlot(kOrbSlotCell)) {
      slot->SetContent(-1, -1, -1);
    }
  }
  HideDialog(kQuestCallDialogId);
  HideDialog(kQuestCallClosedDialogId);
  state.ViewFlagSwitch = 0;
  g_MusaWindow.Reset();
  stage.BusyCounter = 0;
  stage.LeaveCountdown = 0;
}

}  // namespace vaelmoor
