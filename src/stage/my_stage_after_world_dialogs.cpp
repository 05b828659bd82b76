// The second half of the frame work after the world: the message box's automatic actions, the
// event clock, the ends of some overlays, the pulses, the channel move's time-out, the
// messenger keep-alive and the letter notice.

#include <array>
#include <cmath>

#include "charselect/my_char_select.h"
#include "core/app_globals.h"
#include "core/chapter_machine.h"
#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "gamedata/item_gates.h"
#include "gui/auction_ids.h"
#include "gui/chat_ids.h"
#include "gui/chat_room_ids.h"
#include "gui/event_notice_ids.h"
#include "gui/feature_window_port.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/mini_game_ids.h"
#include "gui/minimap_ids.h"
#include "gui/notice_lines.h"
#include "gui/party_window_ids.h"
#include "gui/personal_shop_ids.h"
#include "gui/system_message_ids.h"
#include "net/field_msg_header.h"
#include "net/messenger_request_records.h"
#include "net/messenger_server.h"
#include "net/wire_bytes.h"
#include "objects/event_map_port.h"
#include "objects/game_object.h"
#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "objects/soul_form_layout.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "stage/gift_roulette.h"
#include "stage/my_stage.h"
#include "stage/my_stage_buff_bars_data.h"
#include "stage/my_stage_buff_board.h"
#include "stage/my_stage_chat.h"
#include "stage/my_stage_frame.h"
#include "stage/my_stage_in_dun.h"
#include "stage/my_stage_inven_panel_data.h"
#include "stage/my_stage_map.h"
#include "stage/my_stage_notices.h"
#include "stage/my_stage_npc_text.h"
#include "stage/my_stage_overlays_data.h"
#include "stage/my_stage_windows_data.h"
#include "stage/my_stage_world_map.h"
#include "stage/stage_click_port.h"
#include "stage/stage_frame_dialog_port.h"
#include "stage/stage_frame_event_port.h"
#include "stage/stage_frame_feature_port.h"
#include "stage/stage_settings.h"
#include "stage/stage_state.h"
#include "stage/tutorial_guide_port.h"
#include "state/my_info_state.h"
#include "tables/string_tbl.h"
#include "world/map_view.h"
#include "world/scene_event_state_port.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr uint16_t kKeepAliveFrames = 12000;
constexpr int32_t kLetterNoticeFrames = 12000;

void CountDown(int32_t& value) {
  if (value > 0) --value;
}

void CloseMessageBox(CGUIDialog& box) {
  GUIHoverControl = nullptr;
  CGUIDialog::ClearFocus();
  box.SetVisible(0);
  box.RemoveNonFixedControls();
}

// The first button of the box that has an automatic action decides, once the timer is 0.
void MessageBoxAutoAction(StageState& state) {
  CGUIDialog* box = FindDialog(kSystemMessageDialogId);
  if (box == nullptr || box->visible == 0 || state.MessageBoxTimer != 0) return;
  for (uint32_t id : {37005u, 37009u, 37007u, 37593u, 37003u, 71540u, 31012u}) {
    CGUIControl* control = box->GetControlById(id);
    if (control == nullptr) continue;
    state.MessageBoxTimer = -1;
    if (id == kSystemMessageServerQuestionYesButton) {
      CloseMessageBox(*box);
    } else {
      CGUIControl* button = id == 71540 ? box->GetControlById(71541) : control;
      if (button != nullptr) box->SendEvent(0x0101, 1, button);
    }
    return;
  }
}

// Behind a web page or the cash shop a box without control 37858 closes when its timer ends.
void CloseBoxBehindWebPage(const MyStage& stage, StageState& state) {
  CGUIDialog* box = FindDialog(kSystemMessageDialogId);
  if (box == nullptr || box->visible == 0 || state.MessageBoxTimer != 0) return;
  if (!WebWindowOrCashShopOpen(stage) || box->GetControlById(37858) != nullptr) return;
  CloseMessageBox(*box);
  state.MessageBoxTimer = -1;
}

// The messenger request left unanswered for 10 seconds is dropped: its box closes and the
// server is told.
void ExpireMessengerRequest(StageState& state) {
  CGUIDialog* box = FindDialog(kSystemMessageDialogId);
  if (box == nullptr || box->visible == 0) return;
  if (state.MessengerRequestKind != 37653 || state.MessengerRequestTime == 0) return;
  if (TickCount() - state.MessengerRequestTime <= 10000u) return;
  CloseMessageBox(*box);
  state.MessengerRequestKind = -1;
  state.MessengerRequestTime = 0;
  MessengerMsg3302 answer;
  MessengerMsg3302::Init(answer);
  answer.value = 1;
  GetMessengerServer().SendCopy(answer.bytes(), sizeof(answer));
}

// An omok invitation that nobody answered in time is withdrawn.
void ExpireOmokInvitation(StageState& state, const jObject_MyPlayer* player) {
  if (state.MessageBoxTimer != 0 || player == nullptr) return;
  if (player->m_omokSeatA == -1 || player->m_omokSeatB == -1 || player->m_omokFlag == 0) return;
  if (IsDialogVisible(kOmokDialogId)) return;
  state.MessageBoxTimer = -1;
  if (CGUIDialog* box = FindDialog(kSystemMessageDialogId)) {
    if (CGUIControl* button = box->GetControlById(29222)) box->SendEvent(0x0101, 1, button);
  }
  if (state.OmokPartnerId == -1) return;
  // The layout's arguments stay -1, as for every other board-game message.
  const FieldMsg396 withdraw =
      BuildFieldMsg396(static_cast<uint32_t>(MyCharacterId), state.OmokPartnerId, 3);
  GetFieldServer().SendPacket(withdraw.data(), static_cast<int32_t>(FieldMsg396::kSize));
}

// Walking more than 10 away from the place the personal shop opened at closes it.
void CheckPersonalShopPlace(const StageState& state, const jObject_MyPlayer* player) {
  if (state.PersonalShopMode != 2 || state.PersonalShopDeal != 0 || player == nullptr) return;
  if (state.CurrentTheme == 77 || state.CurrentStage == 1) return;
  if (std::fabs(player->x - state.PersonalShopX) <= 10.0 &&
      std::fabs(player->y - state.PersonalShopY) <= 10.0)
    return;
  const FieldMsg209 close = BuildFieldMsg209();
  GetFieldServer().SendPacket(close.data(), static_cast<int32_t>(FieldMsg209::kBytes));
  CGUIDialog* shop = FindDialog(kPersonalShopDialogId);
  if (shop != nullptr) {
    if (CGUIIMEEditBox* title = shop->GetIMEEditBox(kPersonalShopTitleEdit)) title->buffer.Clear();
  }
  if (g_pMyInfoState != nullptr) g_pMyInfoState->ResetSlotMarks();
  if (shop != nullptr) {
    shop->OnFocusOut();
    shop->SetVisible(0);
  }
}

// The chat restriction's notice in the chat list, once per refused line.
void NotifyChatBan(MyStage& stage) {
  CGUIDialog* chat = FindDialog(kChatWindowDialogId);
  auto* list =
      chat != nullptr ? static_cast<CGUIListBox*>(chat->GetControl(kChatList, 9)) : nullptr;
  if (list == nullptr) return;
  if (list->GetItemCount() > 1 && list->GetItem(0) != nullptr && list->GetItem(0)->text[0] == 0)
    list->RemoveItem(0);
  const std::u16string name =
      stage.LocalPlayer != nullptr ? std::u16string(stage.LocalPlayer->name.view()) : u"";
  constexpr uint32_t kRed = 0xFFFF0000u;
  if (stage.Chat().ChatBanState > 0 && stage.Chat().ChatBanUntil == 0xFFFFFFFFu) {
    list->AddItem(FormatW(StringText(1043006), name).c_str(), kRed, 0);
    list->AddItem(StringText(1043036), kRed, 0);
  } else if (stage.Chat().ChatBanState != 1) {
    list->AddItem(FormatW(StringText(1043007), name, stage.Chat().ChatBanUntil).c_str(), kRed, 0);
  }
  list->UpdateRects();
  list->scrollBar.ScrollToEnd();
  stage.Chat().ChatBanNotified = 0;
}

// The minimap's channel list closes once the mouse is off both the list and its button, with
// the current channel selected again.
void CloseChannelListOffMouse() {
  CGUIDialog* minimap = FindDialog(kMinimapDialogId);
  if (minimap == nullptr) return;
  CGUIControl* list = minimap->GetControlById(kMinimapChannelList);
  if (list == nullptr || list->visible == 0) return;
  const int32_t x = MouseX.load();
  const int32_t y = MouseY.load();
  const CGUIControl* button = minimap->GetControlById(kMinimapChannelLabel);
  if (list->ContainsPoint(x, y) || (button != nullptr && button->ContainsPoint(x, y))) return;
  list->visible = 0;
  if (CGUIListControl* rows = minimap->GetListControl(kMinimapChannelList))
    rows->SelectRow(GetMyCharSelect().GetChannelIndex());
}

// The minimap's popups over a whisper-of-monster or (while its event exists) a TraGr map are not
// opened from its tabs.
bool MinimapPopupsBarred() {
  const StageState& s = GetStageState();
  return GetEventMapPort().IsWhisperOfMonsterBattleMap(s.CurrentTheme, s.CurrentStage) ||
         GetSceneEventStatePort().IsWhisperOfMonsterMap() || GetFeatureWindowPort().IsTraGrMap();
}

void HidePopup(uint32_t id) {
  if (CGUIDialog* popup = FindDialog(id)) popup->SetVisible(0);
  GUIFocusControl = nullptr;
}

// The mouse on the area tab of the shown minimap opens the area's name list in place of the
// friend and guild lists and closes the name menus; on its tab 28099 (off the whisper-of-monster
// maps and with no auction window shown) it closes every popup.
void OpenMinimapPopupsUnderMouse(MyStage& stage) {
  CGUIDialog* minimap = FindDialog(kMinimapDialogId);
  if (minimap == nullptr) return;
  const int32_t x = MouseX.load();
  const int32_t y = MouseY.load();
  const CGUIControl* area = minimap->GetControlById(kMinimapAreaTab);
  if (area != nullptr && area->ContainsPoint(x, y) && minimap->visible != 0 &&
      !MinimapPopupsBarred()) {
    HidePopup(kMinimapFriendListDialogId);
    HidePopup(kMinimapGuildListDialogId);
    if (CGUIDialog* list = FindDialog(kMinimapAreaListDialogId)) {
      list->SetVisible(1);
      list->focus = 1;
    }
    GUIFocusControl = nullptr;
    HidePopup(kMinimapFriendMenuDialogId);
    HidePopup(kMinimapAreaMenuDialogId);
    // Rendering the map's picture again has no body; its pause still runs.
    if (g_pProject != nullptr && stage.Notices().MinimapRefreshCooldown <= 0)
      stage.Notices().MinimapRefreshCooldown = 120;
  }
  const CGUIControl* close = minimap->GetControlById(kMinimapNpcSearchTab);
  if (close == nullptr) return;
  const StageState& s = GetStageState();
  const bool whisper =
      GetEventMapPort().IsWhisperOfMonsterBattleMap(s.CurrentTheme, s.CurrentStage) ||
      GetSceneEventStatePort().IsWhisperOfMonsterMap();
  const bool auction = IsDialogVisible(kAuctionBuyDialogId) ||
                       IsDialogVisible(kAuctionSellDialogId) ||
                       IsDialogVisible(kAuctionSearchDialogId);
  if (close->ContainsPoint(x, y) && !whisper && !auction) {
    for (uint32_t id :
         {kMinimapFriendListDialogId, kMinimapGuildListDialogId, kMinimapAreaListDialogId,
          kMinimapFriendMenuDialogId, kMinimapAreaMenuDialogId})
      HidePopup(id);
    stage.Notices().MinimapPanelsHidden = 1;
  } else {
    stage.Notices().MinimapPanelsHidden = 0;
  }
}

// The area list follows the players on the map while it shows. Emptying it resets its scroll
// range, so the row in view is carried over the refill.
void RefillAreaPlayerList() {
  CGUIDialog* dialog = FindDialog(kMinimapAreaListDialogId);
  if (g_pProject == nullptr || dialog == nullptr || dialog->visible == 0) return;
  CGUIListControl* list = dialog->GetListControl(kMinimapAreaList);
  if (list == nullptr) return;
  const int32_t first_row = list->scrollBar.position;
  g_pProject->FillPlayerList();
  list->scrollBar.SetPosition(first_row);
}

// A coordinate rounded to a tenth and then cut to a whole number.
int32_t TenthRounded(double v) {
  return static_cast<int32_t>(std::floor((v + 0.05) * 10.0) / 10.0);
}

// Monsters of the follow pairs: the leader leaves its place, the follower takes it.
void StepFollowPairs(StageState& state) {
  if (g_pProject == nullptr) return;
  for (int32_t i = 0; i < g_pProject->monsters.Size() && i < 60; ++i) {
    jObject_Monster& monster = g_pProject->monsters[i];
    if (monster.typeId == 1013003) {
      state.FollowAnchorX = TenthRounded(monster.x);
      state.FollowAnchorY = TenthRounded(monster.y);
    } else if (monster.typeId == 1013004) {
      monster.SetPos(TenthRounded(state.FollowAnchorX), TenthRounded(state.FollowAnchorY));
    }
  }
}

void StepPulse(uint16_t& value, int8_t& direction, int32_t up, int32_t top, int32_t down) {
  if (direction > 0) {
    value = static_cast<uint16_t>(value + up);
    if (value >= top) {
      value = static_cast<uint16_t>(top);
      direction = -1;
    }
  } else {
    const int32_t next = value - down;
    value = static_cast<uint16_t>(next > 0 ? next : 0);
    if (next <= 0) direction = 1;
  }
}

// The mall's login page, once the mall-login dialog asks for it (state 1) and nothing covers it.
void OpenMallLoginPage(MyStage& stage, StageState& state) {
  if (stage.WindowsData().KeyConfigOpen != 0 || stage.WindowsData().EncyclopediaOpen != 0 ||
      stage.WindowsData().MallLoginState != 1)
    return;
  if (IsDialogVisible(kSystemMessageDialogId)) return;
  CGUIDialog* mall = FindDialog(kOrbrinEventDialogId);
  if (mall == nullptr || mall->visible == 0 || GetStageClickPort().SkillPopupShown()) return;
  if (CGUIDialog* top = GUIManager.TopDialog()) top->OnFocusOut();
  mall->focus = 1;
  state.WebPageWide = 1;
  OpenWebWindow(stage, GetStageSettings().mall_login_address, mall->x + 22, mall->y + 34);
  stage.WindowsData().MallLoginState = 2;
}

// The entered dungeon's entry text, as a kind-1 dungeon message naming its entry.
void StartDungeonEntryText(MyStage& stage) {
  const int16_t index = stage.InDun().InDunEntryIndex;
  if (index < 0 || static_cast<size_t>(index) >= stage.InDun().InDunEntries.size()) return;
  const FieldMsg481 message = BuildFieldMsg481(
      1, static_cast<int16_t>(stage.InDun().InDunEntries[static_cast<size_t>(index)].Id));
  OnDungeonMessage(stage, message);
}

// The maps whose NPCs the mouse-click marker points at: the start town, the first field and the
// guide maps.
bool ClickHintMap(const StageState& state) {
  const int32_t theme = state.CurrentTheme;
  const int32_t stage = state.CurrentStage;
  return (theme == 1 && (stage == 1 || stage == 97)) || (theme == 42 && stage == 2) ||
         (theme == 64 && stage == 91) || (theme == 102 && stage >= 55 && stage <= 58);
}

// Outside the tutorial (whose guide places the marker itself) the marker shows on its maps, at
// twice its size, and animates with the view.
void UpdateClickHint(const StageState& state) {
  if (g_pProject == nullptr || g_pProject->clickHint == nullptr ||
      GetTutorialGuidePort().TutorialGuideExists())
    return;
  jObject& hint = *g_pProject->clickHint;
  hint.active = ClickHintMap(state) ? 1 : 0;
  if (hint.active == 0) return;
  hint.SetScale(2.0f);
  if (jMapView* view = g_pProject->GetMapView()) hint.ProcessInView(*view->GetViewRect());
}

}  // namespace

void UpdateAfterWorldDialogs(MyStage& stage) {
  StageState& state = GetStageState();
  StageFrameEventPort& events = GetStageFrameEventPort();
  StageFrameFeaturePort& features = GetStageFrameFeaturePort();
  StageFrameDialogPort& dialogs = GetStageFrameDialogPort();
  MessageBoxAutoAction(state);
  CloseBoxBehindWebPage(stage, state);
  ExpireMessengerRequest(state);
  ExpireOmokInvitation(state, stage.LocalPlayer);

  if (stage.Map().EventModeByte == 2) {
    ++stage.Notices().EventClockFrames;
    const int32_t minutes = stage.Notices().EventClockFrames / 2400;
    stage.Notices().EventClockMinutes = minutes % 60;
    stage.Notices().EventClockHours = minutes / 60;
  }
  if (stage.Notices().ListTimerA > 0) --stage.Notices().ListTimerA;
  if (stage.Notices().ListTimerB > 0)
    --stage.Notices().ListTimerB;
  else if (stage.Notices().ListTimerB < 0)
    stage.Notices().ListTimerB = 0;
  events.UpdateOmokGame();
  events.UpdateQWKeeperGame();

  if (CGUIDialog* options = FindDialog(kPartyOptionDialogId);
      options != nullptr && options->visible != 0) {
    if (const CGUIDialog* minimap = FindDialog(kMinimapDialogId)) {
      options->SetLocation(minimap->x - 100, minimap->y + 55);
      options->UpdateRect();
      options->Refresh();
    }
  }
  SlideSoulPage();

  SlideInvenSidePanel(stage);
  UpdateBuffBoardIcon(stage);
  OpenMallLoginPage(stage, state);
  UpdateInDunDisplay(stage);
  UpdateNpcText(stage);
  events.UpdateOxQuizState();
  features.UpdateKbQuizState();
  CheckPersonalShopPlace(state, stage.LocalPlayer);

  if (stage.OverlaysData().BigHitActive != 0 && --stage.OverlaysData().BigHitTimer == 0)
    ReleaseBigHitSprite(stage);
  if (stage.Notices().PickupNoticeShown != 0 && --stage.Notices().PickupNoticeFrames <= 0)
    stage.Notices().PickupNoticeShown = 0;
  if (stage.OverlaysData().QuestClearActive != 0 && stage.OverlaysData().QuestClearTimer == 0)
    ReleaseQuestClearBanner(stage);
  if (state.ItemUseCooldown > 0) --state.ItemUseCooldown;
  if (stage.WindowsData().CashShopOpen == 0) dialogs.UpdateStorageCourier();
  UpdateClickHint(state);

  if (IsHighLevelPlayer())
    StepPulse(stage.Notices().HighLevelPulse, stage.Notices().HighLevelPulseDirection, 8, 130, 6);
  StepPulse(stage.Notices().SlotPulse, stage.Notices().SlotPulseDirection, 3, 100, 2);
  dialogs.UpdateChainEffects(stage.WindowsData().CashShopOpen == 0);
  if (stage.Chat().ChatBanNotified != 0) NotifyChatBan(stage);

  CloseChannelListOffMouse();
  if (stage.Notices().MinimapRefreshCooldown > 0) --stage.Notices().MinimapRefreshCooldown;
  OpenMinimapPopupsUnderMouse(stage);
  UpdateMinimapPopups(stage);
  RefillAreaPlayerList();
  if (ServerMoveRequested.load() != 0 && ++state.ChannelMoveFrames > 600) {
    ServerMoveRequested = 0;
    state.ChannelMoveFrames = 0;
  }
  if (stage.Notices().ChatRoomHoverFrames > 0) --stage.Notices().ChatRoomHoverFrames;
  if (stage.Notices().ChatRoomMenuFrames >= 0) {
    --stage.Notices().ChatRoomMenuFrames;
    if (stage.Notices().ChatRoomMenuFrames == 0) {
      if (CGUIDialog* menu = FindDialog(kChatRoomMemberMenuDialogId)) menu->SetVisible(0);
    }
  }
  if (stage.InDun().InDunNoticeDelay >= 0 && --stage.InDun().InDunNoticeDelay == 0)
    StartDungeonEntryText(stage);
  features.StepMinigameCountdown();
  CountDown(stage.Notices().MonsterCountdown);
  StepFollowPairs(state);
  HoldMonsterWallsA(stage);
  HoldMonsterWallsB(stage);
  AutoUseSeanceCard(stage);
  PlaceBuffBar(stage);

  if (++stage.Notices().MessengerKeepAliveFrames > kKeepAliveFrames) {
    GetMessengerServer().SendCopyMsg<3004>();
    stage.Notices().MessengerKeepAliveFrames = 0;
  }
  if (stage.Notices().MessengerCount > 0 &&
      ++stage.Notices().LetterNoticeFrames >= kLetterNoticeFrames) {
    MainNoticeLines.AddLine(FormatW(StringText(1051066), stage.Notices().MessengerValue), 50, 250,
                            50, 3000);
    stage.Notices().LetterNoticeFrames = 0;
  }
  events.UpdateYutGame();
  // The whole-world map's current-position marker animates while that map is open.
  if (stage.WorldMap().WorldMapStateB == 2 && stage.WorldMap().WorldMapPosMarker)
    stage.WorldMap().WorldMapPosMarker->Process();
  UpdateGiftRoulette(stage);
  features.UpdateWarStatusIcons();
  features.UpdateDailyMission();
  features.UpdateGtEvent();
  events.UpdateFateWarStatus();
  if (stage.WindowsData().CashShopOpen == 0) features.UpdateInfoBoard();
}

}  // namespace vaelmoor
