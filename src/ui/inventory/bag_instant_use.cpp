/*
 * Decides what happens when certain pocket-3 items are used: refuse with a text, stop silently,
 * open a window, ask a question or send the use. The refusals read the map, war, mini-game and
 * riding state first, and a request leaves only when they pass. Where a window or question takes
 * over, the bag cell is stored in shared state so that the later step can find the item. Use
 * relies on the pocket noted in the inventory state, so that has to be set before these functions
 * run.
 */
#include "ui/inventory/bag_instant_use.h"

#include <algorithm>
#include <initializer_list>
#include <memory>

#include "charselect/my_char_select.h"
#include "core/app_globals.h"
#include "core/screen_size.h"
#include "field/field_msg_layouts.h"
#include "field/field_own_state_port.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "field/realm_war_port.h"
#include "gamedata/event_map_rules.h"
#include "gamedata/item_box_contents.h"
#include "gamedata/item_gates.h"
#include "gamedata/item_id_rules.h"
#include "gui/cash_shop_port.h"
#include "gui/feature_window_port.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/inventory_window_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/my_guild_info.h"
#include "net/net_state.h"
#include "objects/my_player_object.h"
#include "objects/pet_mode_rules_port.h"
#include "skills/dialog_rules_port.h"
#include "skills/event_games_port.h"
#include "stage/buff_bar_item_rule.h"
#include "stage/four_choice_dialog.h"
#include "stage/item_use_sends.h"
#include "stage/my_stage.h"
#include "stage/my_stage_buff_bars_data.h"
#include "stage/my_stage_war.h"
#include "stage/my_stage_windows_data.h"
#include "stage/stage_state.h"
#include "state/ride_map_port.h"
#include "tables/map_location_port.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/free_warp_dialogs.h"
#include "ui/dialogs/item_processing_dialogs.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"
#include "ui/static/static_content_state.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// Both ends are included: In(28, 21, 28) is true.
bool In(int32_t v, int32_t lo, int32_t hi) {
  return v >= lo && v <= hi;
}

bool OneOf(int32_t v, std::initializer_list<int32_t> ids) {
  return std::find(ids.begin(), ids.end(), v) != ids.end();
}

// The pocket is read from RightClickPocket rather than passed in, so a stale value there would
// send the use for the wrong pocket.
void Use(int32_t cell) {
  SendItemUseRequest(Inventory().RightClickPocket, cell);
}

// The refusals of the fourteen transformation items: the text, 0 when none applies.
int32_t TransformRefusal() {
  // The first matching state wins, so the order of the tests decides which text the player sees
  // when several apply. For example, a riding player who is also fishing gets 1120016.
  const int32_t theme = CurrentTheme(), stage = CurrentStage();
  PetModeRulesPort& maps = GetPetModeRulesPort();
  const bool ch5 = GetMyCharSelect().GetChannelIndex() == 5;
  // Two views of the player are read, one from the stage and one from the scene project. Either
  // pointer can be null, and a test that needs a null one is skipped or counts as false.
  const jObject_MyPlayer* player = g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
  const jObject_MyPlayer* scenePlayer = g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
  if (theme == 23 && In(stage, 16, 17)) return 1074346;
  if (theme == 35 && In(stage, 2, 3)) return 1064043;
  const StageState& fishing = GetStageState();
  if (fishing.FishingStateA > 0) return 1120016;
  if (fishing.FishingStateB > 0) return 1120046;
  if (GuildWarState == 2) return 1061051;
  // The range 21 to 28 of theme 10 is refused just while the war state is 1 and the channel index
  // is 5; the same stages of theme 15 are refused regardless of both.
  if (GetRealmWarPort().FateWarState() == 1 && ch5 && theme == 10 && In(stage, 21, 28))
    return 1065118;
  if (theme == 15 && In(stage, 21, 28)) return 1065118;
  // The server war is looked up first and kept, since a map that matches both tests has to give
  // the server war's text.
  const bool serverWar = IsChaosServerWarStage(theme, stage);
  if (serverWar || IsChaosWarMap(theme, stage)) return serverWar ? 1065207 : 1065197;
  if (maps.IsInfinityDungeonMap()) return 1074285;
  if (player != nullptr && player->m_riding != 0) return 1073040;
  if (scenePlayer != nullptr && scenePlayer->m_steeringMode == 1) return 1074243;
  const bool seated = scenePlayer != nullptr && (scenePlayer->m_omokSeatA > 0 ||
                                                 (player != nullptr && player->m_omokSeatB > 0));
  const bool matched = player != nullptr && player->m_combat.duelFlag != 0;
  if (seated || matched) return 1030058;
  const int32_t busy = GetDialogRulesPort().PropertyInventoryBusy();
  if (busy == 1) return 1082015;
  if (busy == 2) return 1080040;
  if (Visible(kTorvaMixtureDialogId)) return 1074429;
  return 0;
}

}  // namespace

// The refusals set a flag instead of returning, so a refused item still passes the later id tests;
// the send at the end looks at the flag.
void UseInstantPocket3Item(int32_t cell, const ItemData& record) {
  const int32_t id = record.itemId;
  bool allowed = true;
  if (OneOf(id, {8850011, 8850021, 8850031, 8850041, 8850051, 8850061, 8850071, 8850081, 8850091,
                 8850101, 8850111, 8850121, 8850141, 8850161})) {
    if (const int32_t text = TransformRefusal(); text != 0) {
      Notice(text, 255, 0, 0, 1600);
      allowed = false;
    }
    // This runs for a transformation item whether or not a refusal was found above.
    if (g_pMyStage != nullptr) SwitchOffActiveSkills(*g_pMyStage, 1);
  }
  if (OneOf(id, {8890011, 8890021, 8840111, 8840112}) && !BuffBarItemAllows(id)) allowed = false;
  // These items open the follow window and send no use from here. The cell is stored before the
  // toggle, so the window has its item when it appears.
  if (OneOf(id, {8849008, 8890183, 8890193})) {
    if (g_pMyStage == nullptr) return;
    g_pMyStage->WindowsData().FollowSlot = static_cast<uint8_t>(cell);
    ToggleFollowWindow(*g_pMyStage);
    SwitchOffActiveSkills(*g_pMyStage, 1);
    return;
  }
  // The item is refused just on stages 60 to 68 of theme 10; elsewhere it goes on to the normal
  // use.
  if (id == 8874017 && CurrentTheme() == 10 && In(CurrentStage(), 60, 68)) {
    Notice(1010141, 0, 255, 0, 1000);
    return;
  }
  if (allowed) Use(cell);
}

// The states in which the charm item stops without a word.
bool CharmSilentlyStopped() {
  const int32_t theme = CurrentTheme(), stage = CurrentStage();
  const StageState& s = GetStageState();
  const jObject_MyPlayer* player = g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
  const bool ch5 = GetMyCharSelect().GetChannelIndex() == 5;
  RideMapPort& wars = GetRideMapPort();
  if (player != nullptr && player->ActionBlockFlag != 0) return true;
  if (s.GuildWarPhase >= 2) return true;
  if (GetRealmWarPort().FateWarState() == 1 && ch5 && theme == 10 && In(stage, 21, 28)) return true;
  if (theme == 15 && In(stage, 21, 28)) return true;
  if (wars.ChaosWarState() == 1 && IsChaosWarMap(theme, stage)) return true;
  if (GetFeatureWindowPort().ChaosServerWarState() == 1 && IsChaosServerWarStage(theme, stage))
    return true;
  if (GetPetModeRulesPort().IsInfinityDungeonMap()) return true;
  if (GuildWarState == 2) return true;
  if (GetCashShopPort().ShopStateByte() == 2) return true;
  return s.FishingStateA > 0 || s.FishingStateB > 0;
}

// The theme 106 refusal comes before the silent stops, so on that map the player gets a text even
// when a silent stop would apply as well.
void UseCharmItem(int32_t cell, const ItemData& record) {
  if (CurrentTheme() == 106) {
    Notice(1065264, 255, 0, 0, 1600);
    return;
  }
  if (CharmSilentlyStopped()) return;
  // With ValueA at 0 the item is not sent but asked about. The cell is stored before the question
  // opens, because the question itself carries just its kind and text.
  if (record.ValueA == 0) {
    SystemMessageCell() = cell;
    Question(16039, 1045010);
    return;
  }
  GetFieldServer().SendMsg633(BuildFieldMsg633(static_cast<uint8_t>(cell)).data());
}

// Fills the message and leaves the sending to the caller.
FieldMsg633 BuildFieldMsg633(uint8_t cell) {
  FieldMsg633 msg;
  msg.Init();
  msg.SetCell(cell);
  return msg;
}

// Runs through the refusals from map to player state, and each one returns before a window is
// touched. A refused press therefore leaves the skill pop-up and the list as they were.
void OpenPocketListItem(int32_t cell) {
  if (GetPetModeRulesPort().IsInfinityDungeonMap()) {
    Notice(1010141, 255, 0, 0, 1600);
    return;
  }
  const jObject_MyPlayer* player = g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
  if (player != nullptr &&
      (player->m_omokSeatA > 0 || player->m_omokSeatB > 0 || player->m_combat.duelFlag != 0)) {
    Notice(1030058, 255, 0, 0, 1600);
    return;
  }
  const int32_t busy = GetDialogRulesPort().PropertyInventoryBusy();
  // Both busy values refuse, but with their own texts: 1 gives 1082015 and 2 gives 1080041.
  if (busy == 1 || busy == 2) {
    Notice(busy == 1 ? 1082015 : 1080041, 255, 0, 0, 1600);
    return;
  }
  if (!IsActionAllowedOnMap()) {
    Box(1100091);
    return;
  }
  if (!CanStartPlayerAction()) {
    Box(1010062);
    return;
  }
  if (GetEventGamesPort().GambleOpen()) {
    // The x position is half the screen width less 85: at a width of 1024 that is 512 - 85 = 427.
    ShowSystemMessage(StringText(1010062), kPlainNoticeKind, 0, GetScreenWidth() / 2 - 85, 300, 0,
                      0, 8.0f, 53.0f, 0xFFFFFFFF);
    return;
  }
  // An open skill pop-up goes before the list shows.
  if (g_pMyStage != nullptr) {
    std::unique_ptr<FourChoiceDialog>& popup = g_pMyStage->WindowsData().AttachedPanel;
    // Resetting the owning pointer destroys the pop-up. A panel that exists but is hidden is kept.
    if (popup != nullptr && popup->dialog.visible != 0) popup.reset();
  }
  // The bag gives up its focus before the list takes it. A list that is already visible keeps its
  // place and focus.
  if (CGUIDialog* list = FindDialog(kFreeWarpDialogId); list != nullptr && list->visible == 0) {
    if (CGUIDialog* bag = FindDialog(kInventoryDialogId)) bag->OnFocusOut();
    list->SetVisible(1);
    list->focus = 1;
  }
  // Runs for an open list too, so a press on another list item refreshes the rows and points the
  // list at the new cell.
  RebuildListRows();
  Inventory().BagDialogCell = cell;
}

// While the box is visible a further press changes nothing, so the stored item id and cell keep
// matching the contents on screen.
void OpenItemBoxContents(int32_t itemId, int32_t cell) {
  CGUIDialog* box = FindDialog(kSelectBoxDialogId);
  if (box == nullptr || box->visible != 0) return;
  box->SetVisible(1);
  box->SetLocation(MouseX.load(), MouseY.load());
  CGUIDialog::ClearFocus();
  box->focus = 1;
  box->Refresh();
  FillItemBoxContents(itemId);
  // The id and cell are kept for whoever handles the choice made in the box.
  GetStaticContentState().SelectBoxItemId = itemId;
  GetStaticContentState().SelectBoxCell = cell;
}

// Two conditions have to hold: fewer than 5 in the item count and a guild id of 0 or more. A count
// of 4 is used, a count of 5 gets the box, and so does a negative guild id.
void Pocket3ChainTail(int32_t cell, int32_t itemId) {
  if (!OneOf(itemId, {8849018, 8849033, 8849058})) return;
  if (g_NetState.guildSlotItemCount < 5 && MyGuildInfo.guildId >= 0) return Use(cell);
  Box(1131003);
}

}  // namespace vaelmoor
