/*
 * Decides whether the local player may do something with an item at this moment, and shows a
 * notice for most refusals. The checks read player, inventory, stage and item state through ports
 * and answer with a bool or a code. Discarding is the longest path: it goes through its refusals
 * first, then stores the pocket and slot in two shared variables and opens a question or the count
 * dialog. A separate routine closes the open dialogs apart from a set that must stay. Several
 * checks change state or show text, so they are not plain queries.
 */
#include "gamedata/item_gates.h"

#include <algorithm>
#include <iterator>

#include "core/id_bands.h"
#include "gamedata/event_map_rules.h"
#include "gamedata/inventory_port.h"
#include "gamedata/item_database.h"
#include "gamedata/item_records.h"
#include "gui/character_hud_ids.h"
#include "gui/chat_room_ids.h"
#include "gui/energy_orb_panel_ids.h"
#include "gui/event_notice_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/hud_bar_ids.h"
#include "gui/menu_ids.h"
#include "gui/minimap_ids.h"
#include "gui/musa_window_ids.h"
#include "gui/party_window_ids.h"
#include "gui/pet_toy_window_ids.h"
#include "gui/quest_call_ids.h"
#include "gui/quest_timer_ids.h"
#include "gui/shop_window_ids.h"
#include "gui/system_dialog_ids.h"
#include "net/net_services.h"
#include "platform/format.h"
#include "tables/map_location_port.h"

namespace vaelmoor {

std::u16string GateText(int32_t id) {
  return NetString(id);
}

int32_t ShowTextBox(int32_t text_id, uint32_t kind) {
  return GetGateNoticePort().ShowSystemMessage(GateText(text_id), kind);
}

void ShowBoxNotice(int32_t text_id) {
  ShowTextBox(text_id, kPlainNoticeKind);
}

void ShowRedNotice(int32_t text_id, int32_t lifetime) {
  GetGateNoticePort().AddNoticeLine(GateText(text_id), 255, 0, 0, lifetime);
}

// Both ends of a range belong to it, and an id in a gap gives -1: 1250103 gives 4, 1250104 gives
// -1, 1260000 gives 5.
int32_t ClassifyItemIdRange(uint32_t item_id) {
  struct Range {
    uint32_t first, last;
    int32_t frame;
  };
  static constexpr Range kRanges[] = {
      {1210000, 1219999, 0}, {1220000, 1229999, 1}, {1230000, 1239999, 2}, {1240000, 1249999, 3},
      {1250000, 1250103, 4}, {1260000, 1269999, 5}, {1270000, 1279999, 6}};
  for (const Range& r : kRanges)
    if (item_id >= r.first && item_id <= r.last) return r.frame;
  return -1;
}

namespace {

constexpr int32_t kPocketSlots = 72;

std::optional<GatePlayerState> LocalPlayer() {
  return GetGatePlayerPort().LocalPlayer();
}

GateOwnState OwnState() {
  return GetGateOwnStatePort().OwnState();
}

// The usable slots of a pocket, never more than it holds.
int32_t UsableSlots(int32_t pocket) {
  // Used as it stands for a pocket outside 1..9, for which the inventory port is not asked.
  int32_t count = 18;
  if (pocket >= 1 && pocket <= 9) {
    count = GetInventoryPort().PocketSlotCount(pocket);
  }
  return std::clamp(count, 0, kPocketSlots);
}

int32_t FreeSlots(int32_t pocket) {
  int32_t free = 0;
  const int32_t usable = UsableSlots(pocket);
  for (int32_t i = 0; i < usable; ++i) {
    const ItemData* item = InventoryItem(pocket, i);
    // A slot that cannot be read is not counted as free; a negative id counts as empty just like
    // 0.
    if (item != nullptr && item->itemId <= 0) ++free;
  }
  return free;
}

void ClearDragSelection() {
  GetGateDialogPort().ClearDragSelection();
}

// Whether the id is in one of the ranges whose items go through the count dialog.
bool IsOrdinaryDiscardId(uint32_t id) {
  // Both ids lie inside the 7810000 band tested below, so they must be turned away first. Their
  // discard then asks a plain question instead of a count.
  if (id == 7830031 || id == 7849011) return false;
  return InOpenBand(id, 8800000, 8909999) || InOpenBand(id, 8910000, 8999999) ||
         InOpenBand(id, 7810000, 7909999) || InOpenBand(id, 1100000, 1199999) ||
         InOpenBand(id, 1200000, 1299999);
}

bool FoundInPocket(uint32_t id, int32_t pocket) {
  // Goes through all 72 slots, not just the usable ones, so an item beyond the current slot count
  // is still found.
  for (int32_t i = 0; i < kPocketSlots; ++i) {
    const ItemData* item = InventoryItem(pocket, i);
    if (item != nullptr && static_cast<uint32_t>(item->itemId) == id) return true;
  }
  return false;
}

int32_t CheckItemUse(uint32_t id) {
  return GetGateItemPort().CheckItemUse(static_cast<int32_t>(id));
}

void OpenDiscardCountDialog(const std::u16string& countText) {
  CGUIDialog* dialog = FindDialog(kCountBoxDialogId);
  if (dialog != nullptr) {
    GetGateDialogPort().AnswerUseQuantity();
    if (CGUIStatic* text = dialog->GetStatic(kCountBoxPrompt))
      text->SetText(GateText(1030077).c_str());
    dialog->SetVisible(1);
    if (CGUIDialog* top = GUIManager.TopDialog()) top->OnFocusOut();
  }
  // Runs even when the dialog was not found.
  GetGateDialogPort().FillCountEditBox(countText);
  if (dialog != nullptr) {
    // Set after OnFocusOut on the top dialog, so the box ends with its focus flag set even if it
    // is itself the top one.
    dialog->focus = 1;
    dialog->Refresh();
  }
}

}  // namespace

// The code picks a rule, and each pocket the rule lists must have the needed free slots; room in
// one does not make up for another. With code 1, a free slot in pockets 3 and 4 but none in 5 is
// refused. Code 8 wants two free slots in pocket 4. The first pocket that falls short shows the
// rule's notice and ends the check.
bool HasInventoryRoomForItem(int32_t code) {
  struct Rule {
    int32_t code;
    int32_t pockets[5];  // 0 ends the list
    int32_t needed;
    int32_t text;
    bool red;
  };
  static constexpr Rule kRules[] = {{0, {1, 2, 3, 4, 5}, 1, 110021, false},
                                    {1, {3, 4, 5}, 1, 110021, false},
                                    {2, {3, 4}, 1, 1042043, false},
                                    {3, {5}, 1, 110031, false},
                                    {4, {3}, 1, 110030, false},
                                    {5, {2, 3}, 1, 1042043, false},
                                    {6, {1}, 1, 110021, false},
                                    {7, {2}, 1, 110021, false},
                                    {8, {4}, 2, 1042043, false},
                                    {888, {3}, 2, 1016019, true},
                                    {999, {3}, 1, 1140077, false}};
  const Rule* rule = nullptr;
  for (const Rule& r : kRules)
    if (r.code == code) rule = &r;
  // A code without a rule needs no room and passes silently.
  if (rule == nullptr) return true;
  for (int32_t pocket : rule->pockets) {
    if (pocket == 0) break;
    if (FreeSlots(pocket) >= rule->needed) continue;
    if (rule->red)
      ShowRedNotice(rule->text);
    else
      ShowBoxNotice(rule->text);
    return false;
  }
  return true;
}

// The array must hold at least as many entries as the pocket has usable slots, which can be 72.
// Only an id of exactly 0 is free here, and a null array is reported as a full bag.
bool HasFreeBagSlot(const ItemData* slots, int32_t pocket) {
  if (slots != nullptr) {
    const int32_t usable = UsableSlots(pocket);
    for (int32_t i = 0; i < usable; ++i)
      if (slots[i].itemId == 0) return true;
  }
  ShowBoxNotice(110021);
  return false;
}

// Refuses without a notice. Combat 2 and riding 3 do not stop an action here, although both stop
// item use in CanUseItemNow.
bool CanStartPlayerAction() {
  const std::optional<GatePlayerState> player = LocalPlayer();
  if (!player) return false;
  const GateOwnState own = OwnState();
  GateStagePort& stagePort = GetGateStagePort();
  const int32_t cinematic = stagePort.CinematicLock();
  const bool eventArmed = IsStateArmed(stagePort.StageEvent());
  if (player->fishing > 0 || player->lockValue1 == 1 || own.windowState > 0 || own.mode1 == 2 ||
      player->combat == 1 || player->lockByte == 1 || player->riding == 1 ||
      player->lockValue2 == 1 || player->shopPreview > 0 || cinematic == 1 || own.mode2 >= 2 ||
      eventArmed || player->combat == 3)
    return false;
  // Success has this side effect, so call the check only when the action is about to start.
  stagePort.SwitchOffActiveSkills(1);
  return true;
}

// The state tests are ordered and the first match picks the notice: a player who rides (1) and
// moves is told 1030047, not 1030063. The position tests run only after all of these pass. Without
// a local player the answer is false and nothing is shown.
bool CanUseItemNow() {
  const std::optional<GatePlayerState> player = LocalPlayer();
  if (!player) return false;
  const GateOwnState own = OwnState();
  int32_t refusal = 0;
  if (player->riding == 1 || player->riding == 3)
    refusal = 1030047;
  else if (player->actionCounter > 0 || player->actionFlag != 0)
    refusal = 1020007;
  else if (player->speed != 0.0f || (player->motion != 0 && player->motion != 9))
    refusal = 1030063;
  else if (player->combat > 0)
    refusal = 1030059;
  else if (player->lockByte != 0)
    refusal = 1030050;
  else if (player->lockValue1 != 0)
    refusal = 1065032;
  else if (own.exchangeState > 0)
    refusal = 1030020;
  else if (own.mode1 == 2)
    refusal = 1061022;
  else if (own.mode2 >= 2)
    refusal = 1030075;
  if (refusal != 0) {
    ShowRedNotice(refusal);
    return false;
  }

  GatePlayerPort& players = GetGatePlayerPort();
  for (int32_t i = 0; i < 250; ++i) {
    const GatePlayerState& me = *player;
    const std::optional<GateOtherPlayer> other = players.OtherPlayer(i);
    if (!other || other->present1 == 0 || other->present2 == 0) continue;
    // The limits are exclusive: a player exactly 110 away in x or 82 in y does not block. One
    // whose two shop markers are both -1 never blocks, however close.
    if (me.x > other->x - 110 && me.x < other->x + 110 && me.y > other->y - 82 &&
        me.y < other->y + 82 && !(other->shopMarker1 == -1 && other->shopMarker2 == -1)) {
      ShowRedNotice(1030066, 1600);
      return false;
    }
  }

  // A positive exemption skips the warp test altogether; otherwise the list is walked until it
  // yields null.
  if (own.warpExemption <= 0) {
    for (int32_t i = 0;; ++i) {
      const WarpPoint* warp = GetWarpPoint(i);
      if (warp == nullptr) break;
      const int32_t cx = (warp->left + warp->right) / 2;
      const int32_t cy = (warp->top + warp->bottom) / 2;
      // The zone is built around the centre of the warp rectangle, whatever its size, and reaches
      // further towards larger y. For a centre of (500, 400) it covers x between 320 and 680 and y
      // between 300 and 600, limits excluded.
      if (player->x > cx - 180 && player->x < cx + 180 && player->y > cy - 100 &&
          player->y < cy + 200) {
        ShowRedNotice(1030061, 1600);
        return false;
      }
    }
  }
  return true;
}

bool IsGiftPocketItem(int32_t itemId) {
  constexpr int64_t kGiftPocketMark = 17009;
  const ItemRecord<6>* record = GetItemDatabase().FindSection6(itemId);
  return record != nullptr &&
         ReadItemField(6, record->bytes, kSection6BoxMarkField) == kGiftPocketMark;
}

// An unreadable slot of pocket 3, an item without buff data and a kind other than 47 are all let
// through, as this rule concerns kind 47 alone.
bool CanApplyBuffItem(int32_t slot) {
  GateItemPort& items = GetGateItemPort();
  const ItemData* item = InventoryItem(3, slot);
  if (item == nullptr) return true;
  const std::optional<BuffItemInfo> info = items.BuffItem(item->itemId);
  if (!info || info->kind != 47) return true;
  const std::vector<int32_t> icons = GetGateStagePort().BuffIconItemIds();
  for (int32_t iconItem : icons) {
    const std::optional<BuffItemInfo> active = items.BuffItem(iconItem);
    // An equal grade is refused too: with grade 2 active, another grade 2 is turned away and grade
    // 3 is accepted.
    if (active && active->kind == 47 && active->grade >= info->grade) {
      ShowBoxNotice(1074093);
      return false;
    }
  }
  return true;
}

// Returns 1 once the pending pocket and slot are stored, -2 for pocket 0, -4 in theme 102 stages
// 55 to 64, -1 for an item the use check holds back, and 0 for an id below 1 or a refusal by stage
// or open dialog. A result of 1 does not prove that a prompt was opened.
int32_t BeginItemDiscard(uint32_t itemId, int8_t pocket, int8_t slot) {
  if (static_cast<int32_t>(itemId) <= 0) return 0;
  if (pocket == 0) return -2;
  const int32_t theme = CurrentTheme();
  const int32_t stage = CurrentStage();
  if (IsChaosServerWarLobby(theme, stage) || IsChaosServerWarStage(theme, stage)) {
    ShowBoxNotice(1065207);
    ClearDragSelection();
    return 0;
  }
  if (IsDialogVisible(800000) || GetGateDialogPort().CapturedInputDialogVisible()) {
    ShowRedNotice(1010062, 1600);
    return 0;
  }
  if (theme == 102 && stage >= 55 && stage <= 64) {
    ClearDragSelection();
    return -4;
  }

  // A lock value of 1 skips the whole use check below. Otherwise pocket 4 is compared at the given
  // slot only, while the other pockets are searched in full.
  const std::optional<DiscardSlotInfo> record = GetGateOwnStatePort().DiscardSlot(pocket, slot);
  if (!record || record->lock != 1) {
    bool found = false;
    if (pocket == 4) {
      const ItemData* inSlot = InventoryItem(4, slot);
      found = inSlot != nullptr && static_cast<uint32_t>(inSlot->itemId) == itemId;
    } else if (pocket == 3 && itemId >= 8849051 && itemId <= 8849053) {
      found = false;
    } else if (pocket == 1 || pocket == 2 || pocket == 3 || pocket == 5) {
      found = FoundInPocket(itemId, pocket);
    }
    if (found && (CheckItemUse(itemId) == 1 ||
                  (pocket == 4 && (itemId == 8990078 || itemId == 8990079 || itemId == 8990081))))
      return -1;
  }

  // Written before any prompt opens and after every refusal with 0 or a negative code, so those
  // refusals leave the earlier pending values in place.
  PendingDiscardPocket = pocket;
  PendingDiscardSlot = slot;

  const auto askToThrowAway = [&] {
    if (pocket > 0 && slot >= 0) {
      ShowTextBox(1074278, kQuestionNoticeKind);
      ClearDragSelection();
    }
    return 1;
  };
  if (!IsOrdinaryDiscardId(itemId)) return askToThrowAway();
  // These ids are inside an ordinary band, so they must be caught before the count dialog. The
  // notice is shown and 1 returned, with the pending values already stored.
  if (itemId >= 8846071 && itemId <= 8846075) {
    ShowBoxNotice(1010082);
    ClearDragSelection();
    return 1;
  }
  if (pocket <= 0 || slot < 0) return 1;
  // Also ordinary by range, but discarded by question instead of by count.
  if (itemId >= 8849051 && itemId <= 8849053) return askToThrowAway();

  ClearDragSelection();
  // Without a slot record the count box starts at 1.
  OpenDiscardCountDialog(record ? FormatW(u"%d", static_cast<int32_t>(record->count))
                                : std::u16string(u"1"));
  return 1;
}

// Walks the dialog list from last to first. Dialogs in the fixed id list or handed over by the
// stage port stay as they are; the chat room and the shop repurchase dialog have their own closing
// steps, and the rest are hidden unless quest mode 1 is on.
void CloseTopDialogs() {
  static constexpr uint32_t kKeptIds[] = {kCharacterInfoDialogId,    kMinimapDialogId,
                                          kPetBarDialogId,           kToyBarDialogId,
                                          kPartyMemberDialogId,      kQuestTimeDialogId,
                                          kSoulIconDialogId,         kVideoCaptureInfoDialogId,
                                          kSkillIconStripDialogId,   kBuffBarDialogId,
                                          kQuestCallDialogId,        kQuestCallClosedDialogId,
                                          kMainMenuBarDialogId,      kCharacterSubmenuDialogId,
                                          kCommunitySubmenuDialogId, kDictionarySubmenuDialogId,
                                          kSettingSubmenuDialogId,   kGameInfoTabDialogId,
                                          kOrbSlotDialogId,          kEnergyBlastDialogId};
  GateStagePort& stagePort = GetGateStagePort();
  GateDialogPort& dialogs = GetGateDialogPort();
  const std::vector<const CGUIDialog*> kept = stagePort.KeptDialogs();
  const bool keep50400 = OwnState().keep50400;
  const bool questMode1 = stagePort.RuntimeQuestMode1();

  for (int32_t i = GUIManager.dialogList.GetSize() - 1; i >= 0; --i) {
    CGUIDialog* dialog = GUIManager.dialogList.GetAt(i);
    if (dialog == nullptr) continue;
    if (std::find(std::begin(kKeptIds), std::end(kKeptIds), dialog->id) != std::end(kKeptIds))
      continue;
    if (std::find(kept.begin(), kept.end(), dialog) != kept.end()) continue;
    // Stays only while it is both visible and protected by the own state; otherwise it is closed
    // like the others.
    if (dialog->id == kPartyOptionDialogId && keep50400 && dialog->visible) continue;

    if (dialog->id == kChatRoomDialogId && dialog->visible) {
      dialog->SetVisible(0);
      // The minimap's chat room button is made visible again when the room closes.
      if (CGUIDialog* miniMap = FindDialog(kMinimapDialogId))
        if (CGUIButton* button = miniMap->GetButton(kMinimapChatRoomButton)) button->visible = 1;
      stagePort.ChatRoomClosed();
      continue;
    }
    if (dialog->id == kShopRepurchaseDialogId && dialog->visible) {
      dialog->SetVisible(0);
      dialog->focus = 0;
      dialogs.ShopRepurchaseClosed();
      // The count box may still be open over the shop, so it goes too. Hover and focus are dropped
      // before it is hidden.
      if (CGUIDialog* count = FindDialog(kCountBoxDialogId); count != nullptr && count->visible) {
        GUIHoverControl = nullptr;
        CGUIDialog::ClearFocus();
        count->SetVisible(0);
      }
      dialogs.ShopClosed();
      continue;
    }
    if (dialog->id == 72997) dialogs.RefillItemLists();
    // Quest mode 1 spares only this general step. The chat room and repurchase branches above and
    // the information window below still close.
    if (!questMode1) {
      dialog->SetVisible(0);
      dialog->OnFocusOut();
    }
  }
  if (CGUIDialog* info = FindDialog(kInformationWindowDialogId); info != nullptr && info->visible) {
    info->SetVisible(0);
    CGUIDialog::ClearFocus();
  }
}

bool IsHighLevelPlayer() {
  return OwnState().statusByte >= 194;
}

}  // namespace vaelmoor
