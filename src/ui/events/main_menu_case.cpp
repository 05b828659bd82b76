/*
 * Handles the menu bar's main button, the information window button and the opening of sub-menus,
 * each behind a chain of refusals on map, war, window and player state. A chain stops at its first
 * match, so the order decides which text the player sees, and some rules refuse without any text.
 * The main button runs the common checks and the held item's id checks, then forks: an item on the
 * mouse leads to question 37572, an empty mouse to 37523. HeldItemRef is the state shared along
 * that path; some refusals clear it and others leave the item held.
 */
#include "ui/events/main_menu_case.h"

#include "charselect/my_char_select.h"
#include "field/event_windows_port.h"
#include "field/field_stage_port.h"
#include "gamedata/event_map_rules.h"
#include "gamedata/item_database.h"
#include "gui/captions_window_ids.h"
#include "gui/card_album_port.h"
#include "gui/cash_shop_port.h"
#include "gui/chat_room_ids.h"
#include "gui/feature_window_port.h"
#include "gui/gui_block_port.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_pshop.h"
#include "gui/gui_manager.h"
#include "gui/guild_cafe_ids.h"
#include "gui/item_drag_state.h"
#include "gui/minimap_ids.h"
#include "gui/remote_npc_service_ids.h"
#include "gui/shop_window_ids.h"
#include "net/messenger_stage_port.h"
#include "objects/event_map_port.h"
#include "objects/my_player_object.h"
#include "objects/pet_mode_rules_port.h"
#include "skills/event_games_port.h"
#include "stage/my_stage.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_display.h"
#include "state/own_pockets.h"
#include "state/own_trade.h"
#include "tables/map_location_port.h"
#include "ui/dialogs/auction_dialogs.h"
#include "ui/dialogs/item_processing_dialogs.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/dialogs/menu_dialogs.h"
#include "ui/dialogs/shop_dialogs.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/guild_messenger_common.h"
#include "ui/events/leave_stage_port.h"
#include "ui/events/menu_launcher_case.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// Both ends count: for 21 to 28, stages 21 and 28 are inside.
bool MenuIn(int32_t v, int32_t lo, int32_t hi) {
  return v >= lo && v <= hi;
}

// A dialog that does not exist counts as hidden.
bool MenuShown(uint32_t id) {
  const CGUIDialog* d = FindDialog(id);
  return d != nullptr && d->visible != 0;
}

// A dialog that is already hidden is left alone, so SetVisible(0) runs only on a real change.
void MenuHideIfShown(uint32_t id) {
  if (CGUIDialog* d = FindDialog(id); d != nullptr && d->visible != 0) d->SetVisible(0);
}

const jObject_MyPlayer* MenuOwnPlayer() {
  return g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
}

// The result is false in every case, so a check can show its text and fail in a single return.
bool MenuRedNotice(int32_t text) {
  AddTextNotice(text, 255, 0, 0, 1600);
  return false;
}

// Like the red notice, but with a text box; an item held on the mouse stays held.
bool MenuRefuse(int32_t text) {
  ShowTextBox(text);
  return false;
}

// A refusal that also lets go of the item held on the mouse.
bool MenuRefuseAndDrop(int32_t text) {
  ShowTextBox(text);
  HeldItemRef.Clear();
  return false;
}

bool MenuChaosServerWarHere(int32_t theme, int32_t stage) {
  return IsChaosServerWarStage(theme, stage) || IsChaosServerWarLobby(theme, stage);
}

// A busy own character: its two pending-request bytes, its pending-request int.
bool MenuOwnRequestPending(const jObject_MyPlayer& own) {
  // The bytes are read as signed: 1 to 127 count as pending, while 200 becomes -56 and does not.
  for (uint8_t pending : own.m_actionStateBytes)
    if (static_cast<int8_t>(pending) > 0) return true;
  // Here any value but 0 counts, negative ones too.
  return own.m_actionStateValue != 0;
}

// One nonzero lock is enough, and unlike the request bytes the value's sign plays no part.
bool MenuOwnActivityOn(const jObject_MyPlayer& own) {
  for (uint8_t activity : own.m_actionLocks)
    if (activity != 0) return true;
  return false;
}

// Without the info state this reads as no trade.
uint8_t MenuTradeState() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Trade().tradeMode : 0;
}

// The checks every press goes through, whether or not an item is held.
bool MenuPassesCommonChecks() {
  const int32_t theme = CurrentTheme(), stage = CurrentStage();
  if (MenuShown(kOptionsDialogId)) return MenuRedNotice(1130107);
  // The auction windows refuse without a text, as do the GT event rules further down.
  if (MenuShown(kAuctionBuyDialogId) || MenuShown(kAuctionSellDialogId) ||
      MenuShown(kAuctionSearchDialogId))
    return false;
  if (GetFieldStagePort().TutorialGuideExists() && IsSpecialStage()) return MenuRedNotice(1100123);
  if (IsGtEventMap()) return false;
  if (GetEventMapPort().GtEventState() == 1) return false;
  if (theme == 15 && MenuIn(stage, 21, 28)) return MenuRedNotice(1063025);
  // Theme 15 refuses on these stages at any time; theme 10 does so only while the fate war state
  // is 1 and the channel index is 5.
  if (theme == 10 && MenuIn(stage, 21, 28) && GetEventMapPort().FateWarState() == 1 &&
      GetMyCharSelect().GetChannelIndex() == 5)
    return MenuRedNotice(1063025);
  if (GetFeatureWindowPort().IsTraGrMap()) return MenuRedNotice(1065264);
  // These maps and the chaos server war's are tested again further down without the state. While
  // the war state is 1 the player gets a red notice from here, otherwise the text box from there.
  if (GetEventMapPort().ChaosWarState() == 1 && IsChaosWarMap(theme, stage))
    return MenuRedNotice(1065197);
  if (IsInfinityDungeonMap()) return MenuRedNotice(1074285);
  if (GetEventMapPort().ChaosServerWarState() == 1 && MenuChaosServerWarHere(theme, stage))
    return MenuRedNotice(1065207);
  if ((theme == 110 && MenuIn(stage, 60, 68)) || (theme == 100 && MenuIn(stage, 41, 42)) ||
      theme == 104)
    return MenuRefuse(1130066);
  const jObject_MyPlayer* own = MenuOwnPlayer();
  // Refuses silently, and before the steps below that close windows.
  if (own != nullptr && own->ActionBlockCount > 0) return false;
  // A release on the album's close button closes it.
  if (GetCardAlbumPort().CardAlbumShown()) GetCardAlbumPort().CardAlbumMouse(70532, 0x202, 0, 0);
  // From the album's close on, the checks have side effects: the album, this dialog and the cash
  // shop message stay closed even when a later rule refuses the press.
  MenuHideIfShown(kRemoteNpcServiceDialogId);
  if (own != nullptr && own->m_soulForm != 0) return MenuRefuse(1020007);
  if (CGUIDialog* boxes = FindDialog(kCashShopMessageDialogId); boxes != nullptr) {
    // The message dialog is hidden only when it has one of these four controls. The first hit ends
    // the loop, so the hiding and the focus-out run once.
    for (uint32_t id : {37003u, 37005u, 37007u, 37009u})
      if (boxes->GetControlById(id) != nullptr) {
        boxes->SetVisible(0);
        boxes->OnFocusOut();
        break;
      }
  }
  if (theme == 23 && MenuIn(stage, 16, 17)) return MenuRedNotice(1130103);
  if (theme == 35 && MenuIn(stage, 2, 3)) return MenuRedNotice(1064041);
  if (GetPetModeRulesPort().IsFactionZoneEventMap(0)) return MenuRefuse(1063034);
  if (IsChaosWarMap(theme, stage)) return MenuRefuse(1065197);
  if (MenuChaosServerWarHere(theme, stage)) return MenuRefuse(1065207);
  const int32_t divination = GetGuiBlockPort().DivinationState();
  if (divination == 1 || divination == 2) return MenuRefuse(1061050);
  if (OwnGuildWarState() >= 2) return MenuRefuse(1060033);
  if (GetMessengerStagePort().BattleMatchActive()) return MenuRefuse(1065033);
  if (GetCashShopPort().ShopStateByte() == 2 || PrivateShopState == 2) return MenuRefuse(1040007);
  if (MenuTradeState() > 0) return MenuRefuse(1130011);
  // This is a different record from HeldItemRef: an id here refuses the press, while an item in
  // HeldItemRef goes on to its own question.
  if (HeldSlotContent.id > 0) return MenuRefuse(1090037);
  if (theme == 102) return MenuRefuse(1065043);
  return true;
}

// Items that never go to the soul shop's question are let go of with their box; false then.
bool MenuHeldItemMayAsk() {
  // Runs with an empty mouse too; an item id of 0 lies in none of the ranges below.
  const ItemDragRef held = HeldItemRef;
  const int32_t id = held.itemId;
  const MyInfoState* state = OwnState();
  // The container, the cell's range and the state are tested before pocket5Extra is indexed, so
  // the order of these conditions matters. The pet counts as registered when the first value of
  // its cell is above 0 as a signed number.
  const bool registeredPet = held.container == 5 && held.cell < kPocketSlots && state != nullptr &&
                             static_cast<int32_t>(state->Pockets().pocket5Extra[held.cell][0]) > 0;
  if (MenuIn(id, 9210000, 9210999) || MenuIn(id, 9212000, 9212999) || registeredPet)
    return MenuRefuseAndDrop(1113067);
  if (MenuIn(id, 9231011, 9239999)) return MenuRefuseAndDrop(1110019);
  if (id == 8960021 || id == 8996309) return MenuRefuseAndDrop(1131036);
  return true;
}

// With an item on the mouse: the item's own refusals, then the question about it.
void MenuAskAboutHeldItem() {
  const ItemDragRef held = HeldItemRef;
  const int32_t id = held.itemId;
  // Read from the bag through the held container and cell, since HeldItemRef itself is only a
  // reference to the place.
  const ItemData record = BagRecord(held.container, held.cell);
  // The helper returns bool and this function returns nothing; the cast to void lets the refusal
  // and the return share one statement, here and in the rules below.
  if (record.Restriction == 1) return static_cast<void>(MenuRefuseAndDrop(1016096));
  ItemDatabase& items = GetItemDatabase();
  if (items.CheckItemUse(id) == 0) {
    // Of the items that fail the use check, kind 7 is let go of with 1016096, while the others
    // stay on the mouse with 1073024.
    if (items.IsItemKind7(id)) return static_cast<void>(MenuRefuseAndDrop(1016096));
    return static_cast<void>(MenuRefuse(1073024));
  }
  const StageState& stage = GetStageState();
  if (stage.FishingStateA > 0) return static_cast<void>(MenuRefuseAndDrop(1120006));
  if (stage.FishingStateB > 0) return static_cast<void>(MenuRefuseAndDrop(1120037));
  if (const jObject_MyPlayer* own = MenuOwnPlayer(); own != nullptr) {
    if (own->PlayerStateA == 1) return static_cast<void>(MenuRefuseAndDrop(1130063));
    if (MenuOwnRequestPending(*own)) return static_cast<void>(MenuRefuseAndDrop(1030058));
  }
  if (MenuShown(kTorvaMixtureDialogId)) return static_cast<void>(MenuRefuseAndDrop(1130022));
  // The modes matter only while this dialog shows. With several active, the first one tested gives
  // the text.
  if (MenuShown(kCaptionsDialogId)) {
    if (ModeActive(500013)) return static_cast<void>(MenuRefuseAndDrop(1082015));
    if (ModeActive(500012)) return static_cast<void>(MenuRefuseAndDrop(1016095));
    if (ModeActive(500028)) return static_cast<void>(MenuRefuseAndDrop(1074089));
  }
  // The request is shared and filled ahead of the last refusals, so a press refused below leaves
  // this container and cell in it as well.
  FieldMsg244& request = Inventory().RegisterRequest;
  request.SetContainer(static_cast<int16_t>(held.container));
  request.SetCell(static_cast<int16_t>(held.cell));
  // This refusal uses a notice instead of a box and keeps the item held.
  if (PrivateShopState != 0 && MenuIn(id, 8996000, 8996999))
    return AddTextNotice(1040047, 200, 0, 0, 1600);
  if (record.LockCounter > 0) return static_cast<void>(MenuRefuseAndDrop(1075006));
  // An item without a section 6 record skips this rule. With one, it is refused only when its kind
  // is 59 and the bag record's ByteB is 0.
  const auto* section6 = items.FindSection6(id);
  if (section6 != nullptr && ReadItemRole(6, section6->bytes, ItemRole::kKind) == 59 &&
      record.ByteB == 0)
    return static_cast<void>(MenuRefuseAndDrop(1016096));
  // The mouse is emptied once the question is asked; from then on the register request is what
  // still names the item's container and cell.
  Question(37572, 1016078);
  HeldItemRef.Clear();
}

// The item service window's works that keep the player from the move while it shows, in the
// order they are tested.
struct MenuWorkRefusal {
  // The value handed to ModeActive; text is the box shown when that mode is active.
  int32_t mode;
  int32_t text;
};
// The first active mode wins: with 500007 and 500013 both active the player sees 1081003.
constexpr MenuWorkRefusal kMenuWorkRefusals[] = {
    {500007, 1081003}, {500008, 1070011}, {500009, 1080049}, {500044, 1113085}, {500012, 1080052},
    {500013, 1082015}, {500019, 1073053}, {500057, 1016097}, {500061, 1080049}};

// Without an item: the player's own state must let the move go, then the question about it.
void MenuAskAboutSoulShop() {
  const int32_t theme = CurrentTheme(), stage = CurrentStage();
  const jObject_MyPlayer* own = MenuOwnPlayer();
  const StageState& state = GetStageState();
  // The rules from here on apply only without a held item. They refuse with MenuRefuse or a
  // notice, as there is nothing to let go of.
  if (IsInstanceTheme(theme)) return static_cast<void>(MenuRefuse(1130065));
  if (own != nullptr && own->PlayerStateA == 1) return static_cast<void>(MenuRefuse(1100071));
  if (GetLeaveStagePort().PairRecordSet()) return static_cast<void>(MenuRefuse(1030032));
  if (state.FishingStateA > 0) return static_cast<void>(MenuRefuse(1120007));
  if (state.FishingStateB > 0) return static_cast<void>(MenuRefuse(1120038));
  if (g_pMyInfoState != nullptr && g_pMyInfoState->MyInfoFlagA == 1)
    return static_cast<void>(MenuRefuse(1020048));
  if (own != nullptr && own->ActionBlockState == 3) return static_cast<void>(MenuRefuse(1100158));
  if (MenuShown(kNpcShopDialogId)) return static_cast<void>(MenuRefuse(1130043));
  // The chat room also counts as open while its dialog is hidden but its button on the minimap is
  // visible. A missing minimap or button counts as not visible.
  const CGUIDialog* minimap = FindDialog(kMinimapDialogId);
  const CGUIControl* restore =
      minimap != nullptr ? minimap->GetControlById(kMinimapChatRoomButton) : nullptr;
  if (MenuShown(kChatRoomDialogId) || (restore != nullptr && restore->visible != 0))
    return static_cast<void>(MenuRefuse(1043013));
  if (MenuShown(kTorvaMixtureDialogId)) return static_cast<void>(MenuRefuse(1080110));
  if (GetEventWindowsPort().DivinationActive()) return static_cast<void>(MenuRefuse(1033004));
  // This player comes from the project, not from the stage as own does, so it needs its own null
  // test.
  const jObject_MyPlayer* second = g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
  if (second != nullptr && second->PartnerStateByte != 0)
    return static_cast<void>(MenuRefuse(1100080));
  if (GetPetModeRulesPort().IsFactionZoneEventMap(0)) return static_cast<void>(MenuRefuse(1130017));
  if (MenuShown(kGuildCafeDialogId)) return static_cast<void>(MenuRefuse(1051051));
  if (own != nullptr && MenuOwnRequestPending(*own)) return static_cast<void>(MenuRefuse(1030058));
  if (own != nullptr && MenuOwnActivityOn(*own)) return static_cast<void>(MenuRefuse(1090110));
  if (GetEventMapPort().IsWhisperOfMonsterBattleMap(theme, stage) ||
      GetEventGamesPort().IsWhisperOfMonsterMap(theme, stage))
    return static_cast<void>(MenuRefuse(1130065));
  // An active mode does not refuse the move while the dialog is hidden.
  if (MenuShown(kCaptionsDialogId))
    for (const MenuWorkRefusal& work : kMenuWorkRefusals)
      if (ModeActive(work.mode)) return static_cast<void>(MenuRefuse(work.text));
  // An open gamble refuses in either case; the window state only picks the text, 1130163 when it
  // is not 0 and 1130098 when it is.
  if (GetEventGamesPort().GambleOpen())
    return static_cast<void>(
        MenuRefuse(GetFeatureWindowPort().GambleWindowState() != 0 ? 1130163 : 1130098));
  if (GetEventMapPort().IsOxQuizMap()) return AddTextNotice(1140002, 255, 175, 0, 1600);
  if (IsKbQuizMap()) return AddTextNotice(1032249, 255, 175, 0, 1600);
  if (g_pMyInfoState != nullptr && g_pMyInfoState->Display().service.serviceBusy == 1)
    return ShowTextBox(1130017, 0);
  if (GetFeatureWindowPort().ScreenEffectPlaying()) return static_cast<void>(MenuRefuse(1130017));
  // Nothing has moved yet: the press ends with this question.
  Question(37523, 190102);
}

}  // namespace

void OnSoulShopButton() {
  // The common checks come first, so a refusal there leaves a held item on the mouse. Both
  // functions show their own texts, which is why nothing is shown here.
  if (!MenuPassesCommonChecks() || !MenuHeldItemMayAsk()) return;
  if (HeldItemRef.itemId > 0) return MenuAskAboutHeldItem();
  MenuAskAboutSoulShop();
}

// Refuses silently while the refine window or an auction window shows, then runs the map rules and
// finally flips the window's visibility.
void OnInfoWindowButton() {
  if (MenuShown(kEquipRefineDialogId) || MenuShown(kAuctionBuyDialogId) ||
      MenuShown(kAuctionSellDialogId) || MenuShown(kAuctionSearchDialogId))
    return;
  const int32_t theme = CurrentTheme(), stage = CurrentStage();
  if (GetFeatureWindowPort().IsTraGrMap()) return AddTextNotice(1065264, 255, 175, 0, 1600);
  if (GetEventMapPort().ChaosWarState() == 1 && IsChaosWarMap(theme, stage))
    return ShowTextBox(1065197);
  if (GetEventMapPort().ChaosServerWarState() == 1 && MenuChaosServerWarHere(theme, stage))
    return ShowTextBox(1065207);
  if (IsInfinityDungeonMap()) return ShowTextBox(1074285);
  if (GetEventMapPort().IsWhisperOfMonsterBattleMap(theme, stage) ||
      GetEventGamesPort().IsWhisperOfMonsterMap(theme, stage))
    return AddTextNotice(1100097, 255, 175, 0, 1600);
  if (theme == 1 && MenuIn(stage, 91, 95)) return;
  if (GetEventGamesPort().GambleOpen()) return;
  // Looked up before the quiz rule, so without the dialog the quiz maps show no notice either.
  CGUIDialog* info = FindDialog(kInformationWindowDialogId);
  if (info == nullptr) return;
  if (GetEventMapPort().IsOxQuizMap() || IsKbQuizMap()) {
    // A window that is already open is closed on the quiz maps, not merely kept from opening.
    info->SetVisible(0);
    return AddTextNotice(GetEventMapPort().IsOxQuizMap() ? 1140002 : 1032249, 255, 175, 0, 1600);
  }
  // A shown window (visible 1) gets 0 and a hidden one gets 1.
  info->SetVisible(info->visible != 0 ? 0 : 1);
}

// Follows the information button's rules in the same order, but works on the dialog the caller
// passes in, so no lookup can fail, and shows notice 1065264 in red.
void ToggleMainMenuSubmenu(CGUIDialog& submenu) {
  // The stage's two busy bytes of the first rule have no writer; the windows are tested.
  if (MenuShown(kEquipRefineDialogId) || MenuShown(kAuctionBuyDialogId) ||
      MenuShown(kAuctionSellDialogId) || MenuShown(kAuctionSearchDialogId))
    return;
  const int32_t theme = CurrentTheme(), stage = CurrentStage();
  if (GetFeatureWindowPort().IsTraGrMap()) return AddTextNotice(1065264, 255, 0, 0, 1600);
  if (GetEventMapPort().ChaosWarState() == 1 && IsChaosWarMap(theme, stage))
    return ShowTextBox(1065197);
  if (GetEventMapPort().ChaosServerWarState() == 1 && MenuChaosServerWarHere(theme, stage))
    return ShowTextBox(1065207);
  if (IsInfinityDungeonMap()) return ShowTextBox(1074285);
  if (GetEventMapPort().IsWhisperOfMonsterBattleMap(theme, stage) ||
      GetEventGamesPort().IsWhisperOfMonsterMap(theme, stage))
    return AddTextNotice(1100097, 255, 175, 0, 1600);
  if (theme == 1 && MenuIn(stage, 91, 95)) return;
  if (GetEventGamesPort().GambleOpen()) return;
  // Kept because it decides twice: whether the quiz rule applies and which of the two notices is
  // shown.
  const bool ox = GetEventMapPort().IsOxQuizMap();
  if (ox || IsKbQuizMap()) {
    if (submenu.visible) submenu.SetVisible(0);
    return AddTextNotice(ox ? 1140002 : 1032249, 255, 175, 0, 1600);
  }
  submenu.SetVisible(submenu.visible ? 0 : 1);
  // The focus-in and the refresh run after hiding as well as after showing.
  submenu.OnFocusIn();
  submenu.Refresh();
}

bool MainMenuCase::OnGuiEvent(GuiEvent& event) {
  // kIds holds two buttons, so the other branch is 29004.
  if (event.id == kMenuSoulShopButton) {
    // The panels hide before the checks, so a refused press closes them too.
    HideMenuPanels();
    OnSoulShopButton();
  } else {
    OnInfoWindowButton();
  }
  // The event counts as handled even when the press was refused.
  return true;
}

}  // namespace vaelmoor
