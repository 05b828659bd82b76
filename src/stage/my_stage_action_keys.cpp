// The character's action keys of the key pass: sitting down, the form toggle, the seance card
// refusals, picking items up and the buff bars.

#include <cstdint>

#include "core/app_globals.h"
#include "core/id_bands.h"
#include "device/auto_hunt_port.h"
#include "device/input_layer.h"
#include "device/sound_front_ends.h"
#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "field/trade_port.h"
#include "gamedata/event_map_rules.h"
#include "gamedata/item_data.h"
#include "gamedata/item_id_rules.h"
#include "gui/beauty_shop_ids.h"
#include "gui/card_album_port.h"
#include "gui/gui_check_box.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/hud_bar_ids.h"
#include "gui/mini_game_ids.h"
#include "gui/notice_lines.h"
#include "gui/personal_shop_ids.h"
#include "gui/shop_window_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/field_msg_header.h"
#include "objects/event_map_port.h"
#include "objects/instant_item_object.h"
#include "objects/item_object.h"
#include "objects/my_player_object.h"
#include "platform/format.h"
#include "stage/chat_history.h"
#include "stage/equipped_item.h"
#include "stage/my_stage.h"
#include "stage/my_stage_actions.h"
#include "stage/my_stage_buff_bars_data.h"
#include "stage/my_stage_frame.h"
#include "stage/my_stage_map.h"
#include "stage/my_stage_riding_data.h"
#include "stage/my_stage_war_maps.h"
#include "stage/my_stage_windows_data.h"
#include "stage/my_stage_world_map.h"
#include "stage/pending_move_request_state.h"
#include "stage/stage_frame_dialog_port.h"
#include "stage/stage_skill_port.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_trade.h"
#include "tables/string_tbl.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// Action numbers of the input layer, asked through IsActionTriggered. The pad buttons 4, 5 and 7
// read in ProcessActionKeys go through WasButtonPressed and are a separate numbering.
constexpr int kActionSit = 10;
constexpr int kActionPickUp = 11;
constexpr int kActionForm = 12;
constexpr int kActionCard = 13;
constexpr int kActionAlbumBack = 63;
constexpr int kActionAlbumNext = 64;
constexpr int kActionBuffBars = 66;
constexpr int16_t kNoTarget = -1;  // 65535 as the 16-bit id
// Both reaches are half the side of a square around the player, in the units of the objects' x and
// y.
constexpr double kReach = 100.0;
constexpr double kFarReach = 500.0;
// What the special stage's guide hears when a far-reaching item is asked for.
constexpr int32_t kSpecialStageFarItem = 8820011;

bool OnTraGrMap() {
  return GetStageState().CurrentTheme == 106;
}

// The line's red is fixed at 255, so the defaults give pure red and 50, 50 a lighter one. It only
// shows the text; the caller still has to return true to end its step.
void Refuse(int32_t text, int32_t lifetime = 1600, int32_t green = 0, int32_t blue = 0) {
  MainNoticeLines.AddLine(StringText(text), 255, green, blue, lifetime);
}

void RefuseFormatted(int32_t text, int32_t lifetime) {
  // The texts take no argument here; the formatter leaves their words as they are.
  MainNoticeLines.AddLine(FormatW(StringText(text)), 255, 50, 50, lifetime);
}

// A dialog that FindDialog doesn't know counts as not shown.
bool Shown(uint32_t id) {
  const CGUIDialog* dialog = FindDialog(id);
  return dialog != nullptr && dialog->visible != 0;
}

// The personal shop shown while its own shop is being set up (its mode word, the dialog's first
// game value, is 0; a stall has 1).
bool PersonalShopSettingUp() {
  const CGUIDialog* shop = FindDialog(kPersonalShopDialogId);
  return shop != nullptr && shop->visible != 0 && shop->gameValues[0] == 0;
}

// The maps where the form may not change.
bool FormLockedMap(int32_t theme, int32_t stage) {
  // ToggleForm has already turned the first form away on theme 100's stages above 0 other than 6.
  // The theme 100 bands below therefore matter there for a player in the second form, who may not
  // change back.
  if (theme == 1 && InBand(stage, 90, 95)) return true;
  if (theme != 100) return false;
  return InBand(stage, 1, 4) || InBand(stage, 10, 29) || InBand(stage, 31, 33) ||
         InBand(stage, 40, 42) || stage == 101;
}

// Tests each axis on its own with the edges included, so the area is a square and not a circle.
// With a reach of 100, a thing 100 away in x and 100 in y is still in reach, though it lies about
// 141 away.
bool InReach(const jObject_MyPlayer& player, const jObject& thing, double reach) {
  const double dx = player.x - thing.x, dy = player.y - thing.y;
  return dx >= -reach && dx <= reach && dy >= -reach && dy <= reach;
}

bool IsSealItem(int32_t type) {
  return type == 8990078 || type == 8990079 || type == 8990081;
}

// Only asks the server for the item; the object on the ground is left as it is here.
void SendPickUp(const jObject_Item& item) {
  const FieldMsg76 message = BuildFieldMsg76(static_cast<uint32_t>(item.serverId), item.typeId, 0);
  GetFieldServer().SendMsg76(message.data());
}

void PlayPickUpSound() {
  PlaySound2D(405, "sound/Ui_Effect/UI_itempickup.wav", 0, 0);
}

}  // namespace

// Takes an item without sending anything to the server: it fills in the message a pickup would
// arrive as and hands it straight to the pickup handler. A negative server id wraps in the
// unsigned field, so -1 goes in as 4294967295.
void TakeLocalItem(int32_t collector, const jObject_Item& item, bool byPet) {
  // Zero but for the header and the taking, not the received message's defaults.
  auto taken = NewUnnumberedFieldMessage<FieldMsg77>();
  taken.SetCollectorId(collector)
      .SetItemServerId(static_cast<uint32_t>(item.serverId))
      .SetItemId(item.typeId);
  if (byPet) taken.SetTakenByPet(1);
  GetStageFrameDialogPort().OnItemPickup(taken);
}

// Clears the running attack or skill, but leaves PlayerActionCode alone. SitDown relies on that:
// the 2 it sets just before the call is still there afterwards.
void EndPlayerAction(MyStage& stage, jObject_MyPlayer& player) {
  player.m_targetKind = 0;
  player.SetSkillStep(0);
  stage.Actions().LastBasicAttack.motion = 0;
  stage.Actions().LastBasicAttack.weaponClass = 0;
  stage.Actions().PlayerActionByte = 0;
  player.SetSkillStateByte(0);
  player.SetPendingAction(0, 1);
}

// All five conditions must hold. A non-zero PlayerActionCode alone makes the player busy, which is
// how a sit request keeps the next press from sending another one.
bool PlayerIdle(const MyStage& stage, const jObject_MyPlayer& player) {
  return player.GetSkillStep() == 0 && stage.Actions().PlayerActionCode == 0 &&
         player.GetActState() == 0 && player.PendingMove == 0 && player.GetLockState() == 0;
}

// Returns true when a step has handled or blocked the input, false when the caller may go on. The
// steps run in a fixed order, and sitting and the form toggle end the pass even when they refuse.
// An accepted card key is the exception: it falls through to the pickup and buff bar steps.
bool ProcessActionKeys(MyStage& stage, jObject_MyPlayer& player) {
  cInputLayer* input = cInputLayer::Instance();
  if (input == nullptr) return false;
  // In these states the action keys are swallowed: true is returned before any key is read, so
  // auto loot stops as well.
  switch (stage.Actions().OwnStatusByte) {
    case 1:
    case 5:
    case 18:
    case 26:
    case 35:
    case 39:
      return true;
    default:
      break;
  }
  const int32_t motion = player.GetMotion();
  // Motion 2 blocks the keys only together with skill step 15; the other three block them at any
  // step.
  if (motion == 15 || motion == 16 || motion == 20 || (motion == 2 && player.GetSkillStep() == 15))
    return true;

  // Buttons 4 and 5 together mean the form toggle and take priority over button 7. Pressing 4, 5
  // and 7 at once changes the form instead of sitting down, unless the sit key itself is triggered
  // too.
  const bool padForm = input->WasButtonPressed(4) && input->WasButtonPressed(5);
  if (input->IsActionTriggered(kActionSit) || (!padForm && input->WasButtonPressed(7)))
    return SitDown(stage, player, input->IsActionTriggered(kActionSit));
  if (input->IsActionTriggered(kActionForm) || padForm) return ToggleForm(stage, player);
  if (input->IsActionTriggered(kActionAlbumBack) || input->IsActionTriggered(kActionAlbumNext) ||
      input->IsActionTriggered(kActionCard)) {
    const bool refused = RefuseSeanceCards(stage);
    if (refused) return true;
    CardAlbumPort& album = GetCardAlbumPort();
    if (input->IsActionTriggered(kActionAlbumBack)) album.UsePrevQuickCard();
    if (input->IsActionTriggered(kActionAlbumNext)) album.UseNextQuickCard();
    if (input->IsActionTriggered(kActionCard)) UseSeanceCard(stage);
  }
  const bool pickUpKey = input->IsActionTriggered(kActionPickUp);
  // Either auto loot switch runs the pickup on every pass without a key. The key's state is passed
  // on because notices about money depend on it.
  if (pickUpKey || stage.Actions().AutoLootA == 1 || stage.Actions().AutoLootB == 1) {
    if (PickUpNearby(stage, player, pickUpKey)) return true;
    // Nothing was picked up, but while the lock is above 0 the player is held in place and the
    // buff bar key is not read.
    if (stage.Actions().PlayerPickUpLock > 0) {
      player.moveSpeed = 0.0f;
      return true;
    }
  }
  if (input->IsActionTriggered(kActionBuffBars)) {
    ToggleBuffBars(stage);
    return true;
  }
  return false;
}

// Returns true on every path, so a refused press is used up too. The refusals are checked in order
// and the first that applies shows its text. On success only a request goes out, and the action
// code is set to wait on it.
bool SitDown(MyStage& stage, jObject_MyPlayer& player, bool fromKey) {
  const StageState& state = GetStageState();
  if (player.GetModeCode() == 3) {
    Refuse(1022089);
    return true;
  }
  if (state.CurrentTheme == 106) {
    Refuse(1065264);
    return true;
  }
  // Without the info state the weapon and stat checks are skipped and the request can still go
  // out.
  if (g_pMyInfoState != nullptr) {
    if (g_pMyInfoState->IsStatAtMost()) {
      const int32_t weapon = EquippedItem(0);
      if (InBand(weapon, 8090011, 8090020)) {
        Refuse(1120021, 1600, 50, 50);
        return true;
      }
      if (InBand(weapon, 9300000, 9399999)) {
        Refuse(1090071);
        return true;
      }
      if (stage.Actions().OwnSitStat <= 0) {
        RefuseFormatted(1021023, 1800);
        return true;
      }
    } else {
      RefuseFormatted(1081008, 1600);
      return true;
    }
  }
  if (player.m_riding != 0) {
    Refuse(1090065, 1800);
    return true;
  }
  // Walking, jumping or busy: the key does nothing.
  if (!PlayerIdle(stage, player)) return true;
  // The same request the request skills send, with the key byte.
  const FieldMsg98 message = BuildFieldMsg98(fromKey ? 1 : 0);
  GetFieldServer().SendFixed16(message.data());
  // Makes PlayerIdle false from here on, so pressing again sends no second request while the code
  // stands.
  stage.Actions().PlayerActionCode = 2;
  player.m_targetKind = 0;
  for (int32_t i = 0; i < 6; ++i) player.SetLinkedId(i, kNoTarget);
  EndPlayerAction(stage, player);
  return true;
}

// Runs through a chain of guards, some with a notice and some silent, then sends a request. The
// form itself is not changed here; m_soulForm is only read.
bool ToggleForm(MyStage& my_stage, jObject_MyPlayer& player) {
  const StageState& state = GetStageState();
  const int32_t theme = state.CurrentTheme, stage = state.CurrentStage;
  if (GetAutoHuntPort().AutoHuntRunning()) {
    ShowSystemMessage(StringText(111096), kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f,
                      0xFFFFFFFFu);
    return true;
  }
  if ((theme == 1 && stage == 96) || IsPvpLeagueMatchMap() || IsGtEventMap() ||
      my_stage.Map().MapChangePending != 0)
    return true;
  const bool secondForm = player.m_soulForm != 0;
  // Stages 0 and 6 of theme 100 allow entering the second form. On its other stages only the way
  // back gets past this check.
  if (theme == 100 && stage > 0 && stage != 6 && !secondForm) {
    Refuse(1020091);
    return true;
  }
  // Box 37523 is closed and the toggle goes on, while a visible box 37607 stops it without a
  // notice.
  if (CurrentMessageBoxKind == 37523) {
    SystemMessageDialog.SetVisible(0);
    CurrentMessageBoxKind = -1;
  }
  if (CurrentMessageBoxKind == 37607 && SystemMessageDialog.visible != 0) return true;
  if (Shown(kMiniGameRoomDialogId) || PersonalShopSettingUp() || Shown(kBeautyShopDialogId)) {
    Refuse(1010179);
    return true;
  }
  if (theme == 101) {
    Refuse(1041015);
    return true;
  }
  if (player.GetModeCode() == 3) {
    Refuse(1022089);
    return true;
  }
  if (my_stage.Actions().AutoLootA == 1) {
    Refuse(1020054);
    return true;
  }
  // Comes before the remaining guards, so a pending item move is dropped even when one of them
  // then refuses the change.
  CancelPendingItemMove(0);
  if (my_stage.WindowsData().CashShopOpen != 0) return true;
  if (my_stage.Actions().PlayerFormDelay > 0) {
    Refuse(1020033);
    return true;
  }
  if (my_stage.Actions().OwnFormStat <= 0) {
    Refuse(1020028);
    return true;
  }
  if (player.m_riding != 0) {
    Refuse(1010179, 1800);
    return true;
  }
  if (FormLockedMap(theme, stage)) {
    Refuse(1020061, 1800);
    return true;
  }
  if (GetStageState().FishingStateA > 0 || GetStageState().FishingStateB > 0 ||
      (g_pMyInfoState != nullptr && g_pMyInfoState->Trade().StallState == 2) ||
      GetTradePort().TradeInProgress() || (g_pMyInfoState != nullptr && g_pMyInfoState->IsBusy())) {
    Refuse(1010179);
    return true;
  }
  // Changing back sets code 6 below, so another press is ignored until the code leaves this range.
  if (my_stage.Actions().PlayerStateCode >= 3 && my_stage.Actions().PlayerStateCode <= 6)
    return true;
  if (!PlayerIdle(my_stage, player)) return true;
  if (theme == 1961 && InBand(stage, 1, 3)) return true;
  SwitchOffQuickBarSkills(my_stage);
  // The quick action ends with the change.
  if (my_stage.Actions().PlayerActionCode == 3) {
    my_stage.Actions().PlayerActionCode = 0;
    player.SetSkillId(0);
    player.SetPendingAction(0, 1);
  }
  for (int32_t i = 0; i < 6; ++i) player.SetLinkedId(i, kNoTarget);
  // The request is noted together with the form it was made from, before the message is sent.
  my_stage.Actions().FormRequestSent = 1;
  my_stage.Actions().FormAtRequest = player.m_soulForm;
  // 1 asks for the second form, 0 for the way back, and 4 for the way back while the soul parts
  // are hidden. With m_soulForm 1 and m_soulPartsHidden 1, the state code becomes 6 and 4 is sent.
  uint8_t formRequest = 1;
  if (secondForm) {
    my_stage.Actions().PlayerStateCode = 6;
    formRequest = player.m_soulPartsHidden != 0 ? 4 : 0;
  }
  const FieldMsg608 message = BuildFieldMsg608(formRequest);
  GetFieldServer().SendPacket(message.data(), FieldMsg608::kSize);
  EndPlayerAction(my_stage, player);
  return true;
}

// Most conditions end it silently; only a card that is already applied gets a line, in white. The
// map refusals are not repeated here, as ProcessActionKeys runs RefuseSeanceCards first.
void UseSeanceCard(MyStage& stage) {
  CardAlbumPort& album = GetCardAlbumPort();
  const int32_t theme = GetStageState().CurrentTheme;
  if (GetAutoHuntPort().AutoHuntRunning() || theme == 101 || !album.IsEnabled() ||
      !SeanceCardHeldAndFree())
    return;
  if (album.IsCardApplied()) {
    MainNoticeLines.AddLine(StringText(1034031), 255, 255, 255, 1600);
    return;
  }
  ApplySeanceCard(stage);
}

// Shows the text of the first rule that applies and no other. True makes ProcessActionKeys end the
// pass, so pickup and buff bars are skipped as well.
bool RefuseSeanceCards(MyStage& stage) {
  EventMapPort& events = GetEventMapPort();
  if (events.ChaosWarRunsHere(1)) {
    Refuse(1065198);
    return true;
  }
  if (OnTraGrMap()) {
    Refuse(1065264);
    return true;
  }
  if (events.ChaosWarRunsHere(2)) {
    Refuse(1065208);
    return true;
  }
  return false;
}

// Handles at most one thing per call, money before items, and takes the first match in slot order
// rather than the nearest. True means the scan ended on something, which includes a refusal for
// lack of room.
bool PickUpNearby(MyStage& my_stage, jObject_MyPlayer& player, bool pickUpKey) {
  if (g_pProject == nullptr) return false;
  const bool autoLootOff = my_stage.Actions().AutoLootA == 0 && my_stage.Actions().AutoLootB == 0;
  const bool listedMap = IsListedMapPair();
  // Money first: the first entry in reach is asked for and the scan stops.
  for (int32_t i = 0; i < g_pProject->instantItems.Made(); ++i) {
    jObject_Instantly_Item& money = g_pProject->instantItems[i];
    // One byte per slot keeps the notice from repeating on every pass. It is cleared once the slot
    // is empty, so the next piece in that slot can warn again.
    uint8_t& warned = my_stage.Actions().MoneyPickUpWarned[static_cast<size_t>(i)];
    if (money.inUse == 0 || money.active == 0) {
      warned = 0;
      continue;
    }
    const bool refused = money.GetTimer() > 0;
    // A piece whose timer still runs is passed over without a notice when auto loot scans without
    // the key.
    if (!(refused ? pickUpKey || autoLootOff : true)) continue;
    if (refused) {
      if (warned == 0) {
        MainNoticeLines.AddLine(StringText(1074046), 255, 255, 50, 1600);
        warned = 1;
      }
      continue;
    }
    if (!InReach(player, money, kReach)) continue;
    // On a listed map the request waits for motion 1, but the scan ends here either way.
    if (!listedMap || money.GetMotion() == 1) {
      auto message = NewUnnumberedFieldMessage<FieldMsg724>();
      // The position is cut to whole numbers, with y taken 10 higher up: a player at (812.9,
      // 350.7) is sent as (812, 340).
      message.SetMoneyTypeId(money.typeId)
          .SetServerId(static_cast<uint8_t>(money.serverId))
          .SetPositionX(static_cast<int16_t>(static_cast<int32_t>(player.x)))
          .SetPositionY(static_cast<int16_t>(static_cast<int32_t>(player.y - 10.0)));
      GetFieldServer().SendPacket(message.data(), FieldMsg724::kSize);
    }
    return true;
  }
  // The seal items stay on the ground while either war-map effect holds state 13.
  const bool sealed =
      my_stage.WarMaps().StageEffectA.State == 13 || my_stage.WarMaps().StageEffectB.State == 13;
  for (int32_t i = 0; i < kItemSlots; ++i) {
    jObject_Item* item = g_pProject->GetItem(i);
    uint8_t& warned = my_stage.Actions().ItemPickUpWarned[static_cast<size_t>(i)];
    if (item == nullptr || item->inUse == 0 || item->active == 0) {
      warned = 0;
      continue;
    }
    // Unlike money, an item with a running timer warns under auto loot too, once per stay in its
    // slot.
    if (item->GetTimer() > 0) {
      if (warned == 0) {
        MainNoticeLines.AddLine(StringText(1074234), 255, 255, 50, 1600);
        warned = 1;
      }
      continue;
    }
    const int32_t type = item->typeId;
    if (sealed && IsSealItem(type)) {
      if (InBand(AccountLevel.load(), 1, 3))
        MainNoticeLines.AddLine(u"[GM]아이템을 먹을 수 없습니다", 255, 255, 50, 1600);
      continue;
    }
    const bool far = InBand(type, 9900001, 9909998);
    if (!InReach(player, *item, far ? kFarReach : kReach)) continue;
    // Items the field knows nothing about (a negative server id) are taken here.
    const bool local = item->serverId < 0;
    // Far-reaching items return before the room check and play no pickup sound here.
    if (far) {
      if (local) {
        TakeLocalItem(player.serverId, *item, false);
        return true;
      }
      SendPickUp(*item);
      if (IsSpecialStage()) NotifySpecialStage(my_stage, 5, kSpecialStageFarItem);
      return true;
    }
    // On the special stage an item is taken locally whatever its server id, and the stage is told
    // its type.
    if (IsSpecialStage()) {
      TakeLocalItem(player.serverId, *item, false);
      NotifySpecialStage(my_stage, 5, type);
      PlayPickUpSound();
      return true;
    }
    if (local) {
      TakeLocalItem(player.serverId, *item, false);
      if (!InBand(type, 9900000, 9909999)) PlayPickUpSound();
      return true;
    }
    // Checked only for items asked from the server. A full bag ends the scan, so items in later
    // slots are not tried on this pass.
    if (g_pMyInfoState != nullptr && !g_pMyInfoState->HasRoomForItem(type, 1)) {
      Refuse(1016034, 1600, 50, 50);
      return true;
    }
    if (!listedMap || item->GetMotion() == 1) SendPickUp(*item);
    return true;
  }
  return false;
}

// Flips two groups separately: the icon strip with its skill bar, and the buff bar. Each goes by
// its own visibility, so they need not end up in the same state.
void ToggleBuffBars(MyStage& stage) {
  if (CGUIDialog* panel = FindDialog(kSkillIconStripDialogId);
      panel != nullptr && panel->visible != 0) {
    int32_t count = 0;
    bool hide = false;
    // Cell ids run on without gaps and the loop stops at the first missing one. The first cell's
    // state decides for the whole strip, which brings cells that differ back into line.
    for (uint32_t id = kSkillIconStripFirstCell; CGUIControl* slot = panel->GetControlById(id);
         ++id) {
      if (count == 0) hide = slot->visible != 0;
      slot->visible = hide ? 0 : 1;
      ++count;
    }
    // Folded, the strip keeps one row of 32; unfolded it takes 32 per cell, so five cells give
    // 160.
    panel->height = hide ? 32 : count * 32;
    // The helper guide stands above the rows while they are shown.
    if (count > 0) stage.WorldMap().BuffPanelExpanded = hide ? 0 : 1;
    if (auto* box =
            static_cast<CGUICheckBox*>(panel->GetControl(kSkillIconStripFoldBox, kGuiCheckBox)))
      box->checked = box->checked != 0 ? 0 : 1;
    // The skill bar is the strip's counterpart: it shows while the cells are folded and hides
    // while they are out.
    if (CGUIDialog* skillBar = FindDialog(kSkillBuffBarDialogId))
      skillBar->SetVisible(hide ? 1 : 0);
  }
  if (CGUIDialog* bar = FindDialog(kBuffBarDialogId)) {
    const uint8_t show = bar->visible != 0 ? 0 : 1;
    bar->SetVisible(show);
    // The icons take the bar's new state instead of flipping their own, so they can't drift apart
    // from it.
    for (uint32_t id = kBuffBarFirstCell; CGUIControl* icon = bar->GetControlById(id); ++id)
      icon->visible = show;
  }
}

}  // namespace vaelmoor
