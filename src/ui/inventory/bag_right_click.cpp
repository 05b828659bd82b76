/*
 * Answers a right click on a bag cell by item id and pocket. The entry function reads the record,
 * lets locked items and an open shop stop it, and passes the rest to the handler of its pocket.
 * Many handlers finish by opening a question or window, so the cell is first stored in shared
 * state or in the dialog's game values for the later answer. Messages are sent directly just for
 * some pocket-5 items.
 */
#include "ui/inventory/bag_right_click.h"

#include <string>

#include "charselect/character_list_port.h"
#include "charselect/my_char_select.h"
#include "device/auto_hunt_port.h"
#include "device/sound_front_ends.h"
#include "field/event_features_port.h"
#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "field/realm_war_port.h"
#include "gamedata/event_map_rules.h"
#include "gamedata/item_database.h"
#include "gamedata/item_gates.h"
#include "gamedata/item_id_rules.h"
#include "gamedata/item_records.h"
#include "gui/captions_window_ids.h"
#include "gui/cash_shop_port.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "gui/item_drag_state.h"
#include "gui/parcel_search_ids.h"
#include "gui/personal_shop_ids.h"
#include "gui/remote_npc_service_ids.h"
#include "gui/shop_state.h"
#include "gui/shop_window_ids.h"
#include "gui/system_dialog_ids.h"
#include "gui/system_message.h"
#include "objects/effect_object.h"
#include "objects/event_map_port.h"
#include "objects/my_player_object.h"
#include "objects/pet_mode_rules_port.h"
#include "platform/format.h"
#include "skills/hit_effect_spawner.h"
#include "stage/my_stage.h"
#include "stage/my_stage_actions.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_pets.h"
#include "state/own_pockets.h"
#include "tables/map_location_port.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/auction_buy_opening.h"
#include "ui/dialogs/item_processing_dialogs.h"
#include "ui/dialogs/message_box_answer.h"
#include "ui/dialogs/parcel_search_dialogs.h"
#include "ui/dialogs/shop_dialogs.h"
#include "ui/inventory/bag_consumables.h"
#include "ui/inventory/bag_use_answers.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// Both ends are included.
bool In(int32_t v, int32_t lo, int32_t hi) {
  return v >= lo && v <= hi;
}

// The lobby counts as well as the war stages, so items are refused before the war map is entered.
bool ChaosServerWar() {
  const int32_t theme = CurrentTheme(), stage = CurrentStage();
  return IsChaosServerWarStage(theme, stage) || IsChaosServerWarLobby(theme, stage);
}

// The unlock questions (37525, and 37791 for a group item); their yes (37030) asks to unlock
// this cell.
void AskUnlock(int32_t pocket, int32_t cell, int32_t text, int32_t kind = 37525) {
  Question(kind, text);
  // Pocket and cell are captured by value, so the callback does not depend on this call's local
  // variables.
  AnswerMessageBox(37030, [pocket, cell] { OnItemUnlockReply(pocket, cell); });
}

// Picks the answer for a locked item. The order sets the priority: special items first, then the
// restriction, the item groups, the lock counter, and last the plain unlock question. An item with
// Restriction 1 is therefore asked about even when its LockCounter is above 0.
void Locked(int32_t pocket, int32_t cell, const ItemData& r) {
  if (Visible(kPersonalShopDialogId)) {
    Box(1040007);
    return;
  }
  InventoryState& inv = Inventory();
  const int32_t id = r.itemId;
  // Set before the branches, so the target is known whichever question follows.
  LockedItemTarget = {pocket, cell};
  // Item 8849037 asks its own unlock only while the account holds 12 characters or more.
  if (pocket == 3 && id == 8849037 && GetCharacterListPort().CharacterCount() >= 12)
    return AskUnlock(3, cell, 1074411);
  // A locked hunting ticket is refused while another unlocked one with an expiry is there.
  if (pocket == 4 && id == 8950613 && GetAutoHuntPort().UpdateTicketTime()) return Box(1073122);
  if (pocket == 5) {
    bool missing = false;
    // A pocket-5 item shown in the parcel window stops here with no text. The missing flag is
    // needed for the call but not read.
    if (SlotCellIs(kParcelServiceDialogId, kParcelPetCell, cell, missing)) return;
  }
  if (r.Restriction == 1) return AskUnlock(pocket, cell, 1073014);
  // The two ranges adjoin and together cover 9010000 to 9209999.
  if (pocket == 2 && (In(id, 9110000, 9209999) || In(id, 9010000, 9109999)))
    return AskUnlock(pocket, cell, 1074191);
  // These items ask with the group kind 37791 only while HasUnflaggedItem8699 holds; otherwise
  // they go on to the checks below.
  if (pocket == 2 && HasUnflaggedItem8699() && In(id, 8699001, 8699999))
    return AskUnlock(pocket, cell, 1074050, 37791);
  if (r.LockCounter > 0) return Box(1075012);
  if (pocket == 1 && Visible(kStorageDialogId)) {
    Box(1074434);
    inv.WarehouseSelRef.Clear();
    return;
  }
  AskUnlock(pocket, cell, 1073013);
}

// Two ways out: type 281 goes through the field server, and another type is sent as 644.
void SendCellMessage(uint16_t type, int32_t cell) {
  if (type == 281) {
    // The field server checks the pocket-5 item against the map's rules before it sends.
    GetFieldServer().SendItemAction(BuildFieldMsg281(static_cast<uint8_t>(cell)).data());
  } else {
    SendToField(BuildFieldMsg644(static_cast<uint8_t>(cell)).data(), FieldMsg644::kSize);
  }
}

// Reads the player from the scene project. With no project or no player the answer is false, so
// the callers do not refuse.
bool SoulForm() {
  const jObject_MyPlayer* player = g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
  return player != nullptr && player->m_soulForm != 0;
}

// The input window (18600) opened for a pocket-5 cell with its prompt.
void OpenInputWindow(int32_t cell, int32_t prompt) {
  CGUIDialog* input = FindDialog(kSmallInputDialogId);
  if (input == nullptr) return;
  CGUIIMEEditBox* edit = input->GetIMEEditBox(kSmallInputEntry);
  if (edit != nullptr) edit->buffer.Clear();
  // The window keeps the cell in its first game value, as the text entry itself knows nothing of
  // the item.
  input->gameValues[0] = cell;
  CGUIDialog::ClearFocus();
  if (CGUIStatic* text = input->GetStatic(kSmallInputPrompt))
    text->SetTextNoResize(StringText(prompt));
  input->SetVisible(1);
  if (edit != nullptr) {
    // The limits are set on the edit box and on its buffer alike, so that both agree on 12 bytes
    // and a width of 72.
    edit->maxBytes = 12;
    edit->maxWidth = 72;
    edit->buffer.maxBytes = 12;
    edit->buffer.maxWidth = 72;
  }
  // The dialog on top loses its focus before this one takes it. Without an entry box the window
  // still opens, just with no text focus.
  if (CGUIDialog* top = GUIManager.TopDialog()) top->OnFocusOut();
  input->focus = 1;
  if (edit != nullptr) {
    edit->buffer.Clear();
    input->RequestFocus(edit);
  }
}

// Item 7830011: the unlock questions when locked, else the maps that refuse it.
void PetSummonItem(int32_t cell, const ItemData& r) {
  // BagRightClick catches locked items itself unless the item-process window is open, so this test
  // serves the case where that window let a locked item through.
  if (r.Locked != 0) return AskUnlock(5, cell, r.Restriction == 1 ? 1073014 : 1073013);
  const int32_t theme = CurrentTheme(), stage = CurrentStage();
  PetModeRulesPort& maps = GetPetModeRulesPort();
  // Theme 100 refuses on stages 1 to 4 and 101, theme 104 on every stage.
  if ((theme == 100 && (In(stage, 1, 4) || stage == 101)) || theme == 104) return Box(1073071);
  if (PetMode == 1) return Box(1020054);
  if (maps.IsFactionZoneEventMap(0) || maps.IsFactionZoneEventMap(1)) return Box(1074412);
  if (IsChaosWarMap(theme, stage)) return Box(1065197);
  if (ChaosServerWar()) return Box(1065207);
  if (maps.IsInfinityDungeonMap()) return Box(1074285);
  if (g_pMyStage != nullptr) ScanObjectTable(*g_pMyStage);
}

// Narrows pocket-5 items down by id. Special items return early with a question, a window or their
// own message; what is left ends as message 281.
void Pocket5(int32_t cell, const ItemData& r) {
  const int32_t id = r.itemId;
  if (ChaosServerWar()) return Box(1065207);
  // Ids outside the two ranges do nothing, and no sound is played for them.
  if (!In(id, 7810000, 7909999) && !In(id, 9211000, 9211999)) return;
  if (GetEventFeaturesPort().BattleMatchActive()) return;
  // Played before the remaining checks, so it is also heard when the item is refused further down.
  RemedySound();
  MyInfoState* state = OwnState();
  // The first extra value of the cell tells whether a pet is registered. Without player state this
  // is false, so a 9211xxx item then counts as unregistered.
  const bool petRegistered =
      state != nullptr &&
      static_cast<int32_t>(state->Pockets().pocket5Extra[static_cast<size_t>(cell)][0]) > 0;
  // An item such as 9211005 with an extra value of 0 leads to the question; with a value of 3 it
  // passes on to the use checks. The question is held back while the item-process window is open,
  // but the press still ends here.
  if (In(id, 7850000, 7859999) || (In(id, 9211000, 9211999) && !petRegistered) || id == 7810601) {
    if (!Visible(kCaptionsDialogId)) Question(18522, 1113086);
    return;
  }
  if (id == 7830031 || id == 7849011) return;
  if (id == 7830011) return PetSummonItem(cell, r);
  // The items above do not need this test. From here on the player state is known to exist, which
  // the equipment reads below rely on.
  if (state == nullptr || !state->CanUseItem(id)) return;
  if (id == 7820501) return OpenInputWindow(cell, 1113058);
  if (id == 7849001) {
    // The worn item in equipment slot 15 decides. Its three kinds refuse with their own texts, and
    // only then does the input window open for this cell.
    const int32_t worn = state->Pockets().equipment[15].itemId;
    const ItemDatabase& items = GetItemDatabase();
    if (items.CheckItemUse2(worn)) return Notice(1113102, 255, 0, 0, 1600);
    if (items.IsItemKind6(worn)) return Notice(1113095, 255, 0, 0, 1600);
    if (items.IsItemKind7(worn)) return Notice(1074413, 255, 0, 0, 1600);
    return OpenInputWindow(cell, 1074376);
  }
  // The refusals come before the effect, so nothing is shown or sent for a refused combine. A
  // summoned pet is required: an id of 0 or less refuses.
  if (In(id, 7810511, 7810525)) {
    if (PetMode == 1) return Notice(1113100, 255, 0, 0, 1600);
    if (In(state->Pockets().equipment[10].itemId, 9212000, 9212999))
      return Notice(1020057, 255, 0, 0, 1600);
    if (SoulForm()) return Notice(1020007, 255, 0, 0, 1600);
    if (state->Pets().pet1State.summonedItemId <= 0) return Notice(1020060, 255, 0, 0, 1600);
    // The countdown is the stage's, shared with the keyboard's combine and counted down there.
    MyStageActions* actions = g_pMyStage != nullptr ? &g_pMyStage->Actions() : nullptr;
    if (actions != nullptr && actions->OwnPetCombineCooldown != 0)
      return Notice(1020090, 255, 0, 0, 1600);
    jObject_MyPlayer* player = g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
    if (player != nullptr && player->m_riding != 0) return Notice(1073032, 255, 0, 0, 1600);
    // The effect needs a player on the stage, and the sound is tied to the effect having been
    // created. The message below does not depend on either.
    if (player != nullptr) {
      const jObject_Effect* effect = HitEffectSpawner::SpawnHitEffect(
          *g_pMyStage, player->serverId, 2610, static_cast<int32_t>(player->GetX()),
          static_cast<int32_t>(player->GetY()), player->GetDirection(), 1, 0, 1);
      if (effect != nullptr) PlaySound2D(535, "sound/Pet_Fusion/PetCombine01.wav", 0, 0);
    }
    SendCellMessage(644, cell);
    // Set after the send, so further combines are refused until the stage has counted the 400 back
    // down to 0.
    if (actions != nullptr) actions->OwnPetCombineCooldown = 400;
    return;
  }
  // The remaining pocket-5 items that passed CanUseItem, among them registered 9211xxx ones.
  SendCellMessage(281, cell);
}

// The notice items: the notice entry window comes and goes; shown, it keeps the item's cell and
// takes the typing in an empty text.
void ToggleNoticeEntry(int32_t cell) {
  CGUIDialog* window = FindDialog(kNoticeEntryDialogId);
  if (window == nullptr) return;
  window->SetVisible(window->visible != 0 ? 0 : 1);
  CGUIDialog::ClearFocus();
  // The toggle has just hidden the window, so there is no cell to store and no focus to give.
  if (window->visible == 0) return;
  if (CGUIDialog* top = GUIManager.TopDialog()) top->OnFocusOut();
  window->focus = 1;
  // Stored on each opening, so the text typed later belongs to the item clicked last.
  window->gameValues[0] = cell;
  if (CGUIIMEEditBox* text = window->GetIMEEditBox(kNoticeEntryText)) {
    text->buffer.Clear();
    window->RequestFocus(text);
  }
}

// Item 8950604: the store that opens without its NPC, unless the shop view it would replace is
// open already; the buy-back list's buy button carries the item.
void OpenPortableStore(int32_t id) {
  const int32_t theme = CurrentTheme();
  if (theme == 101 || theme == 102) return Notice(1010195, 255, 0, 0, 1000);
  // With a nonzero trade mode the store counts as open only if both the NPC shop and the point
  // shop dialogs are visible; with 0 the buy-back dialog alone decides.
  const bool open = ShopTradeMode != 0 ? Visible(kNpcShopDialogId) && Visible(kPvpPointShopDialogId)
                                       : Visible(kShopRepurchaseDialogId);
  if (open) return Box(1010196);
  MyInfoState* state = OwnState();
  if (state == nullptr) return;
  // The list is filled first, then the item id is put on the buy button.
  state->FillListDialog();
  if (CGUIDialog* back = FindDialog(kShopRepurchaseDialogId))
    if (CGUIButton* buy = back->GetButton(kShopBuyButton)) buy->userValue1 = id;
}

// Item 8950605 is silently held back while the player is tied up elsewhere: blocked, in a war
// or a faction zone, in the cash shop or at a mini-game.
bool RemoteServiceHeldBack() {
  const int32_t theme = CurrentTheme(), stage = CurrentStage();
  const jObject_MyPlayer* player = g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
  if (player != nullptr && player->ActionBlockFlag != 0) return true;
  if (GetStageState().GuildWarPhase >= 2) return true;
  if (GuildWarState == 2) return true;
  const bool ch5 = GetMyCharSelect().GetChannelIndex() == 5;
  if (GetRealmWarPort().FateWarState() == 1 && ch5 && theme == 10 && In(stage, 21, 28)) return true;
  if (theme == 15 && In(stage, 21, 28)) return true;
  if (GetCashShopPort().ShopStateByte() == 2) return true;
  // The fishing and mining results' two bytes.
  const StageState& games = GetStageState();
  return games.FishingStateA > 0 || games.FishingStateB > 0;
}

// Pocket 4: the named-ticket question, then the item actions whatever windows are open.
void Pocket4(int32_t cell, int32_t id, bool askNamedTicket) {
  const int32_t theme = CurrentTheme(), stage = CurrentStage();
  InventoryState& inv = Inventory();
  // The ticket must be in section 13 and in one of the two id ranges. Its cell is stored before
  // the message opens, as the message carries only the text and its kind.
  if (askNamedTicket && GetItemDatabase().FindSection<13>(id) != nullptr &&
      (In(id, 8990111, 8990114) || In(id, 8990158, 8990160))) {
    inv.PendingUseSlotAlt = cell;
    // The name can be null; an empty string then takes its place, as building a string from a null
    // pointer is not allowed.
    const char16_t* name = GetItemDatabase().GetItemName(id);
    const std::u16string text =
        FormatW(StringText(1073118), std::u16string(name != nullptr ? name : u""));
    ShowSystemMessage(text.c_str(), 70889, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFF);
    return;
  }
  if (id == 8950602) {
    if (theme == 100 && stage == 42) return Box(1140168);
    if (MyInfoState* state = OwnState()) state->TogglePocketDialog();
    return;
  }
  if (id == 8950604) return OpenPortableStore(id);
  if (id == 8950605) {
    // Tested before the map notices, so a held-back player gets no text even on a map that would
    // show one.
    if (RemoteServiceHeldBack()) return;
    if (theme == 101 || theme == 102 || (theme == 100 && stage == 42))
      return Notice(1010195, 255, 0, 0, 1000);
    if (Visible(kParcelServiceDialogId)) return Box(1010194);
    if (CGUIDialog* window = FindDialog(kRemoteNpcServiceDialogId)) window->SetVisible(1);
    return;
  }
  // Both ends are excluded: 8996001 to 8996998 match. The notice items below are bounded the same
  // way.
  if (id > 8996000 && id < 8996999) {
    if (ChaosServerWar()) return Notice(1065207, 255, 0, 0, 1000);
    if (theme == 100 && (stage == 42 || stage == 41)) return Notice(1010195, 255, 0, 0, 1000);
    return Question(15221, 1040027);
  }
  if (id > 8960000 && id < 8960999) return ToggleNoticeEntry(cell);
  if (id == 8990104 || id == 8990103) {
    if (SoulForm()) return Box(1020007);
    // Both items share this field for their cell; the kind, 37799 or 37808, tells the answers
    // apart.
    inv.QuestionItemCell = static_cast<int16_t>(cell);
    Question(id == 8990104 ? 37799 : 37808, id == 8990104 ? 1073009 : 1074135);
    return;
  }
  if (id == 8950609) {
    // Refused from channel index 8 upward on every map, and on stages 61 to 69 of theme 10 in
    // every channel.
    if (GetMyCharSelect().GetChannelIndex() >= 8 || (theme == 10 && In(stage, 61, 69)))
      return Box(1100130);
    OpenAuctionBuyDialog();
  }
}

}  // namespace

// Returns false on every path except pocket 3, which passes on the result of UsePocket3Item.
bool BagRightClick(CGUIInvenListBox& list) {
  const uint8_t tab = list.GetSelectedBagTab();
  const int32_t cell = list.pressedCell;
  // The cell is bounded before it is used as an index, here and in the pocket handlers. A right
  // click while an item is held is ignored.
  if (tab >= 5 || cell < 0 || cell >= kPocketSlots || HeldItemRef.itemId > 0) return false;
  const int32_t pocket = tab + 1;
  // A copy of the record, so the handlers keep working on the same data even if the bag changes
  // meanwhile.
  const ItemData r = BagRecord(pocket, cell);
  const int32_t id = r.itemId;
  const bool processOpen = Visible(kCaptionsDialogId);
  // Pockets 1 and 2 stop for either of the two windows, pocket 3 for the item-process window
  // alone.
  if (pocket <= 2 && (processOpen || Visible(kTorvaMixtureDialogId))) return false;
  if (pocket == 3 && processOpen) return false;
  // The item actions of pockets 4 and 5 run whatever windows are open; only the lock, the shop
  // refusal and the named-ticket question wait for the item-process window to close.
  if (!processOpen) {
    if (r.Locked != 0) {
      Locked(pocket, cell, r);
      return false;
    }
    if (Visible(kPersonalShopDialogId)) {
      Box(1040007);
      return false;
    }
  }
  InventoryState& inv = Inventory();
  switch (pocket) {
    case 1:
      // The id has to be known to the item database as well as lie in the range. Pocket and cell
      // are stored before the question for its answer.
      if (GetItemDatabase().FindSection0(id) != nullptr && In(id, 8100001, 8100006)) {
        inv.UsedItemSlotPocket = 1;
        inv.UsedItemSlotIndex = cell;
        Question(70569, 1072009);
      }
      return false;
    case 2:
      if (!In(id, 6800000, 6999999)) return false;
      // This war refuses only while its state is 1 and the player is on one of its maps. The
      // server war below refuses by map alone.
      if (GetEventMapPort().ChaosWarState() == 1 && IsChaosWarMap(CurrentTheme(), CurrentStage())) {
        Notice(1065197, 255, 0, 0, 1600);
        return false;
      }
      if (ChaosServerWar()) {
        Notice(1065207, 255, 0, 0, 1600);
        return false;
      }
      // The bag dialog's first game value carries the cell to the answer of question 37758.
      if (list.dialog != nullptr) list.dialog->gameValues[0] = cell;
      Question(37758, 1034016);
      return false;
    case 3:
      return UsePocket3Item(cell, r);
    case 4:
      // The named-ticket question waits for the item-process window to close, so it is allowed
      // just when that window is not open.
      Pocket4(cell, id, !processOpen);
      return false;
    case 5:
      Pocket5(cell, r);
      return false;
    default:
      return false;
  }
}

}  // namespace vaelmoor
