#include "ui/tooltips/item_tooltip_source.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

#include "core/app_globals.h"
#include "core/id_bands.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "field/shout_record.h"
#include "gamedata/item_box_contents.h"
#include "gamedata/item_database.h"
#include "gamedata/item_records.h"
#include "gui/beauty_shop_ids.h"
#include "gui/cash_buy_ids.h"
#include "gui/cash_shop_port.h"
#include "gui/character_hud_ids.h"
#include "gui/energy_orb_panel_ids.h"
#include "gui/event_integration_ids.h"
#include "gui/event_league_ids.h"
#include "gui/exchange_shop_ids.h"
#include "gui/gift_pocket_port.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_list_box_pshop.h"
#include "gui/gui_list_box_tree.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_services.h"
#include "gui/item_drag_state.h"
#include "gui/parcel_search_ids.h"
#include "gui/personal_shop_ids.h"
#include "gui/pocket_table_ids.h"
#include "gui/ranking_event_ids.h"
#include "gui/shop_window_ids.h"
#include "net/messenger_server.h"
#include "net/wire_bytes.h"
#include "scripting/scripting_state.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_limits.h"
#include "state/own_pets.h"
#include "state/own_pockets.h"
#include "state/own_register.h"
#include "state/own_stats.h"
#include "state/own_trade.h"
#include "ui/dialogs/auction_dialogs.h"
#include "ui/dialogs/event_integration_dialog.h"
#include "ui/dialogs/event_title_dialogs.h"
#include "ui/dialogs/hell_dungeon_dialogs.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/dialogs/user_info_dialogs.h"
#include "ui/inventory/feature_item_cells_drawing.h"
#include "ui/inventory/inventory_state.h"
#include "ui/inventory/item_process_window.h"
#include "ui/inventory/item_registration_rules.h"
#include "ui/inventory/parcel_cells.h"
#include "ui/static/static_content_state.h"
#include "ui/tooltips/item_tooltip.h"
#include "ui/ui_state.h"

namespace vaelmoor {

const CGUISlot* HoveredSlot(uint32_t dialog, uint32_t slotId) {
  if (!IsDialogVisible(dialog)) return nullptr;
  const CGUIDialog* d = FindDialog(dialog);
  const CGUISlot* slot = d != nullptr ? d->GetSlot(slotId) : nullptr;
  if (slot == nullptr || GUIHoverControl != slot || slot->mouseOver == 0) return nullptr;
  return slot;
}

namespace {

// Items that never get a comparison tooltip.
bool NeverCompared(int32_t id) {
  if (InBand(id, 8090011, 8090020) || InBand(id, 8090111, 8090141) ||
      InBand(id, 8520000, 8529999) || InBand(id, 8530011, 8530101) ||
      InBand(id, 9220011, 9229999) || InBand(id, 7810000, 7909999) || InBand(id, 7530001, 7530999))
    return true;
  for (int32_t single :
       {8090151, 8090161, 8090171, 8090181, 8090182, 8090183, 8090172, 8090173, 8090191, 8090192})
    if (id == single) return true;
  return false;
}

bool ComparisonItem(ItemTooltipCall& call, int32_t itemId) {
  if (NeverCompared(itemId)) return false;
  const int32_t w = GetItemDatabase().GetItemValueA(itemId);
  if (w < 0 || w >= kEquipmentSlots || g_pMyInfoState == nullptr) return false;
  const auto& equipment = g_pMyInfoState->Pockets().equipment;
  int32_t slot = w;
  if ((w == 0 && equipment[0].itemId <= 0) || InBand(itemId, 7920000, 7929999)) slot = 21;
  call.item = equipment[static_cast<size_t>(slot)];
  return true;
}

// The quest tree's reward entry s, or 0; a list whose first entry is below 6800000 is empty.
int32_t QuestTreeRewardItem(int32_t s) {
  const auto& rewards = QuestTrees.rewardItems;
  if (rewards[0].itemId < 6800000 || !InBand(s, 0, static_cast<int32_t>(rewards.size()) - 1))
    return 0;
  return rewards[static_cast<size_t>(s)].itemId;
}

// The reward lists the hovered controls and kind 28 read: the quest's rewards
// (`QuestRewardList`, filled with the quest) and the item quest's (`ScriptRewardList`, filled
// by the quest script). Entry s's item id; 0 for an entry outside the list.
template <typename List>
int32_t RewardEntryItem(const List& list, int32_t s) {
  if (!InBand(s, 0, static_cast<int32_t>(list.size()) - 1)) return 0;
  return list[static_cast<size_t>(s)].rewardId;
}

template <typename List>
bool RewardListHoldsItems(const List& list) {
  return list[0].rewardId >= 6800000;
}

int32_t ScriptRewardItem(int32_t s) {
  return RewardEntryItem(GetScriptingState().UseItemQuestReward, s);
}

// Step 12: the quest's rewards, else the item quest's; false when neither list holds items.
bool ListedRewardItem(CItemTooltip& tooltip, ItemTooltipCall& call) {
  const ScriptingState& scripts = GetScriptingState();
  const int32_t s = call.slotIndex;
  int32_t item = 0;
  if (RewardListHoldsItems(scripts.QuestRewardSlots) && s >= 0)
    item = RewardEntryItem(scripts.QuestRewardSlots, s);
  else if (RewardListHoldsItems(scripts.UseItemQuestReward) && s >= 0)
    item = RewardEntryItem(scripts.UseItemQuestReward, s);
  else
    return false;
  call.item.itemId = item;
  call.listedItemMark = 1;
  if (item > 0) tooltip.comparable = 1;
  return true;
}

// Step 13: a set member shown in the collection mode's slots 800002-800006 under the mouse, in
// place of the collected piece's own record.
void SetCollectorItem(ItemTooltipCall& call) {
  if (!IsDialogVisible(ItemProcessWindow().id) || ItemProcessActiveMode() != 500040) return;
  for (int32_t n = 2; n <= 6; ++n)
    if (ItemProcessCell(n) == nullptr) return;
  const CGUISlot* hovered = nullptr;
  for (int32_t n = 2; n <= 6 && hovered == nullptr; ++n)
    if (GUIHoverControl == ItemProcessCell(n)) hovered = ItemProcessCell(n);
  if (hovered == nullptr || hovered->id == 0 || !hovered->ContainsPoint(GuiMouse.x, GuiMouse.y))
    return;
  const MyInfoState* state = g_pMyInfoState;
  const CGUISlot* first = ItemProcessCell(1);
  if (state == nullptr || first == nullptr) return;
  const int32_t key = SetCollectorKey();
  int32_t pocket = 0;
  if (key == 8849019) pocket = 1;
  if (key == 8849020 || key == 8849021) pocket = 2;
  if (pocket == 0) return;
  const int32_t index = first->SourceIndex;
  if (!InBand(index, 0, kPocketSlots - 1)) return;
  call.item = state->Pockets().pockets[static_cast<size_t>(pocket - 1)][static_cast<size_t>(index)];
  call.item.itemId = hovered->ContentId;
}

// The tag reward slots name fixed items and are not compared.
void TagRewardItem(ItemTooltipCall& call) {
  for (uint32_t i = 0; i < 3; ++i)
    if (HoveredSlot(kEventIntegrationDialogId, kEventTagCell1 + i) != nullptr) {
      call.item.itemId = static_cast<int32_t>(8890625 + i);
      return;
    }
}

// The item id in the hovered row and column of the multi-column list `list` of `dialog`; false
// when the list is missing or has no hovered row.
// A list keeps its hovered row while its window closes under the pointer (the OUT button lies
// over the goods list), and when a box closing over it drops the hover control (the count box
// of a purchase), so it never hears the pointer leave: a hidden list, or one the pointer is not
// over, names no item.
const CGUIListBoxMCol* ShownList(uint32_t dialog, uint32_t list) {
  const CGUIDialog* d = FindDialog(dialog);
  const CGUIListBoxMCol* box = d != nullptr && d->visible != 0 ? d->GetListBoxMCol(list) : nullptr;
  return box != nullptr && box->ContainsPoint(GuiMouse.x, GuiMouse.y) ? box : nullptr;
}

// Field list H: a reward line of the ranking event.
void CopyRewardLine(const MColRewardLine& e, ItemData& item) {
  item.itemId = static_cast<int32_t>(e.itemId);
  item.Progress = e.durability;
  item.Count = static_cast<int8_t>(e.count);
  item.Locked = e.byte1 != 0 ? 1 : 0;
  item.ExpireTime = static_cast<int32_t>(e.words[0]);
  item.ValueA = static_cast<int32_t>(e.words[1]);
}

// Field list I: item A of a calendar cell in column 0, item B in the other.
void CopyCalendarItem(const MColCalendarCell& cell, int32_t column, ItemData& item) {
  const uint32_t* w = cell.words;
  const size_t b = column == 0 ? 0 : 1;
  item.itemId = static_cast<int32_t>(w[1 + b]);
  item.Progress = static_cast<int16_t>(w[b == 0 ? 5 : 10] & 0xFFFF);
  item.Count = static_cast<int16_t>(w[b == 0 ? 4 : 9] & 0xFFFF);
  item.Locked = static_cast<uint8_t>(w[b == 0 ? 3 : 8] & 0xFF);
  item.ExpireTime = static_cast<int32_t>(w[b == 0 ? 6 : 11]);
  item.ValueA = static_cast<int32_t>(w[b == 0 ? 7 : 12]);
}

// Field list J: a level-up reward of the icon strips.
void CopyIconEntry(const MColIconEntry& e, ItemData& item) {
  item.itemId = static_cast<int32_t>(e.itemId);
  item.Count = e.byte2;
  item.Locked = e.words[0] != 0 ? 1 : 0;
  item.Progress = static_cast<int16_t>(e.words[1] & 0xFFFF);
  item.ExpireTime = static_cast<int32_t>(e.words[2]);
  item.ValueA = e.byte3;
}

// The event windows' reward lists (hover source 1000): the ranking event's point rewards, else
// its rank rewards, then the event window's calendar and its two icon strips, each hovered one
// replacing what an earlier one gave; then the tag slots.
void EventListItems(CItemTooltip& tooltip, ItemTooltipCall& call) {
  const auto taken = [&] {
    if (call.item.itemId > 0) tooltip.comparable = 1;
  };
  const CGUIListBoxMCol* rewards = ShownList(kRankingEventDialogId, kRankingEventPointRewardList);
  if (rewards == nullptr || rewards->hover < 0)
    rewards = ShownList(kRankingEventDialogId, kRankingEventRankRewardList);
  // A reward row keeps one entry; its hover always names column 0.
  if (rewards != nullptr && rewards->hover >= 0)
    if (const MColRewardLine* e = rewards->GetItemD(rewards->hover)) {
      CopyRewardLine(*e, call.item);
      taken();
    }
  const CGUIListBoxMCol* calendar = ShownList(kEventIntegrationDialogId, kEventCalendar);
  if (calendar != nullptr && calendar->hover >= 0)
    if (const MColCalendarCell* cell = calendar->GetCalendarCell(calendar->hover)) {
      CopyCalendarItem(*cell, calendar->hoverCell, call.item);
      taken();
    }
  const CGUIListBoxMCol* first = ShownList(kEventIntegrationDialogId, kEventFirstIconStrip);
  if (first != nullptr && first->hover >= 0)
    if (const MColIconEntry* e = first->GetIconEntryA(first->hover)) {
      CopyIconEntry(*e, call.item);
      taken();
    }
  const CGUIListBoxMCol* second = ShownList(kEventIntegrationDialogId, kEventSecondIconStrip);
  if (second != nullptr && second->hover >= 0)
    if (const MColIconEntry* e = second->GetIconEntryB(second->hover)) {
      CopyIconEntry(*e, call.item);
      taken();
    }
  TagRewardItem(call);
}

bool HoveredListItem(uint32_t dialog, uint32_t list, int32_t& itemId) {
  const CGUIListBoxMCol* box = ShownList(dialog, list);
  if (box == nullptr || box->hover < 0) return false;
  const MColItemPairRow* row = box->GetItem(box->hover);
  // The list's mouse move keeps the hovered column as its hovered cell.
  const int32_t c = box->hoverCell;
  itemId = row != nullptr && (c == 0 || c == 1) ? row->itemId[c] : 0;
  return true;
}

// The list rows' last step: an open dialog 33000 clears the copy; an item left is comparable.
void FinishListItem(CItemTooltip& tooltip, ItemTooltipCall& call) {
  if (IsDialogVisible(kCountBoxDialogId)) call.item = ItemData{};
  if (call.item.itemId > 0) tooltip.comparable = 1;
}

// Field list G: column c of a two-column row of the goods list (attribute k of a column is
// `attributes[c][k]`, the sixth its durability).
void CopyGoodsColumn(const MColItemPairRow& row, size_t c, ItemData& item) {
  item.itemId = row.itemId[c];
  item.Progress = static_cast<int16_t>(row.attributes[c][5] & 0xFFFF);
  item.Count = row.stackCount[c];
  item.HeadValue = static_cast<int8_t>(row.kind[c]);
  std::memcpy(item.HeadValues, row.options[c], sizeof item.HeadValues);
  std::memcpy(item.OptionBytes, row.extra[c], sizeof item.OptionBytes);
  for (size_t k = 0; k < 5; ++k) item.OptionWords[k] = static_cast<int32_t>(row.attributes[c][k]);
  std::memset(item.TextB, 0, sizeof item.TextB);
  std::memcpy(item.TextB, row.text[c], sizeof item.TextB);
  item.LookItemId = row.mark[c];
}

// Step 8: the hovered column of the shop's goods list 27008 (dialog 27006).
bool GoodsListItem(CItemTooltip& tooltip, ItemTooltipCall& call) {
  const CGUIListBoxMCol* box = ShownList(kShopRepurchaseDialogId, kShopRepurchaseList);
  if (box == nullptr || box->hover < 0) return false;
  const MColItemPairRow* row = box->GetItem(box->hover);
  const int32_t c = box->hoverCell;
  if (row != nullptr && (c == 0 || c == 1))
    CopyGoodsColumn(*row, static_cast<size_t>(c), call.item);
  FinishListItem(tooltip, call);
  return true;
}

// A gauge item of the trade lists: its counter from the section-7 record, the upgrade bytes
// cleared.
void TradeListItem(CItemTooltip& tooltip, ItemTooltipCall& call, int32_t itemId) {
  call.item.itemId = itemId;
  if (const ItemRecord<7>* record = GetItemDatabase().FindSection<7>(itemId))
    call.item.Progress = static_cast<int16_t>(ReadItemField(7, record->bytes, 5) & 0xFFFF);
  std::fill(std::begin(call.item.HeadValues), std::end(call.item.HeadValues), int8_t{0});
  FinishListItem(tooltip, call);
}

// Field list F: an auction listing. Here each row holds one listing, so the row's first entry,
// whose words fill +0x88 to +0x90, is the listing itself.
void CopyListingEntry(const MColListingEntry& e, ItemData& item) {
  item.itemId = e.itemId;
  item.HeadValue = static_cast<int8_t>(e.byte1);
  std::memcpy(item.HeadValues, e.options, sizeof item.HeadValues);
  std::memcpy(item.OptionBytes, e.sockets, sizeof item.OptionBytes);
  item.Progress = static_cast<int16_t>(e.durability);
  item.Locked = e.markFlag;
  item.Count = static_cast<int16_t>(e.stackCount);
  item.ValueA = static_cast<int32_t>(e.words2[0]);
  item.ExpireTime = static_cast<int32_t>(e.words2[1]);
  item.ByteA = e.byte2;
  for (size_t i = 0; i < 3; ++i) item.ValuesA[i] = static_cast<int32_t>(e.words10[i]);
  item.OptionWords[0] = static_cast<int32_t>(e.words10[3]);
  item.OptionWords[1] = static_cast<int32_t>(e.words10[4]);
  for (size_t i = 0; i < 3; ++i) item.OptionWords[2 + i] = static_cast<int32_t>(e.words10[7 + i]);
  std::memcpy(item.TextB, e.text3, sizeof item.TextB);
  item.LookItemId = e.specialMark;
}

// Steps 5 and 6: the listing under the mouse in the auction's buy (70703) or sell (70720)
// list; the step applies whenever the list has a hovered row.
bool AuctionListItem(CItemTooltip& tooltip, ItemTooltipCall& call, uint32_t dialog, uint32_t list) {
  const CGUIListBoxMCol* box = ShownList(dialog, list);
  if (box == nullptr || box->hover < 0) return false;
  call.containerKind = 999;
  if (const MColListingEntry* entry = box->GetItemB(box->hover))
    CopyListingEntry(*entry, call.item);
  FinishListItem(tooltip, call);
  return true;
}

// Step 1: the beauty shop's looks list, filled into the own state's 200-entry item block; false
// when not hovered under the mouse. `draws` false: an entry past the block.
bool BeautyShopItem(CItemTooltip& tooltip, ItemTooltipCall& call, bool& draws) {
  if (!IsDialogVisible(kBeautyShopDialogId) || g_pMyInfoState == nullptr) return false;
  const CGUIDialog* shop = FindDialog(kBeautyShopDialogId);
  const auto* list = dynamic_cast<const CGUIInvenListBox*>(
      shop != nullptr ? shop->GetControlById(kBeautyShopLooksList) : nullptr);
  if (list == nullptr || list->hoverCell < 0 || !list->ContainsPoint(GuiMouse.x, GuiMouse.y))
    return false;
  const auto& looks = g_pMyInfoState->Pockets().itemAreaB;
  if (list->hoverCell >= static_cast<int32_t>(looks.size())) {
    draws = false;
    return true;
  }
  call.item = looks[static_cast<size_t>(list->hoverCell)];
  if (call.item.itemId > 0) tooltip.comparable = 1;
  return true;
}

// Step 9: the trade window's two grids, the own offer (25005) before the other's (25006); false
// when neither is hovered under the mouse. `draws` false: an index outside the 12 entries.
bool TradeGridItem(CItemTooltip& tooltip, ItemTooltipCall& call, bool& draws) {
  if (!IsDialogVisible(kTradeDialogId) || g_pMyInfoState == nullptr) return false;
  const CGUIDialog* trade = FindDialog(kTradeDialogId);
  for (uint32_t id : {25005u, 25006u}) {
    const auto* grid = dynamic_cast<const CGUIInvenListBox*>(
        trade != nullptr ? trade->GetControlById(id) : nullptr);
    if (grid == nullptr || grid->hoverCell < 0 || !grid->ContainsPoint(GuiMouse.x, GuiMouse.y))
      continue;
    const auto index = static_cast<int8_t>(grid->hoverCell);
    if (index < 0 || index >= kTradeItems) {
      draws = false;
      return true;
    }
    const OwnTrade& offers = g_pMyInfoState->Trade();
    call.item =
        (id == kTradeOwnGrid ? offers.tradeItemsA : offers.tradeItemsB)[static_cast<size_t>(index)];
    if (call.item.itemId > 0) tooltip.comparable = 1;
    return true;
  }
  return false;
}

// The lists of item ids whose hovered cell names the item with its upgrade and option bytes
// cleared, tried in this order (dialog, list).
constexpr std::pair<uint32_t, uint32_t> kItemIdLists[] = {
    {kBloodSeedExchangeDialogId, kBloodSeedExchangeList},
    {kHellExchangeDialogId, kHellExchangeList},
    {kSuyohwaTradeDialogId, kSuyohwaTradeList},
    {kJungsuExchangeDialogId, kJungsuExchangeList},
    {kProtectExchangeDialogId, kProtectExchangeList},
    {kEventExchangeShopDialogId, kEventExchangeShopList},
    {kExchangeShopDialogId, kExchangeShopList},
    {kPvpPointExchangeDialogId, kPvpPointExchangeList},
    {kPvpPointExchangeSecondDialogId, kPvpPointExchangeSecondList},
    {kSeventhEventShopSecondDialogId, kSeventhEventShopSecondList},
    {kPvpPointThirdDialogId, kPvpPointThirdList},
    {kSeventhEventShopDialogId, kSeventhEventShopList},
    {kTradeShopSecondDialogId, kTradeShopSecondList},
    {kTradeShopDialogId, kTradeShopList},
    {kTradeShopThirdDialogId, kTradeShopThirdList},
    {kTradeShopFourthDialogId, kTradeShopFourthList}};

// The hovered controls that name an item of their own, the first that applies. The trade lists
// of item ids and the quest tree's reward row are kept by the toolkit so far; the market and
// storage lists, the script and quest reward lists and the registration slots come with their
// windows.
bool ControlItem(CItemTooltip& tooltip, ItemTooltipCall& call) {
  bool draws = true;
  if (BeautyShopItem(tooltip, call, draws)) return draws;
  int32_t listed = 0;
  if (HoveredListItem(kNpcShopDialogId, kShopGoodsList, listed)) {
    TradeListItem(tooltip, call, listed);
    return true;
  }
  if (call.containerKind == 1000) {
    EventListItems(tooltip, call);
    return true;
  }
  if (call.containerKind == 1001) return true;
  if (AuctionListItem(tooltip, call, kAuctionBuyDialogId, kAuctionBuyList) ||
      AuctionListItem(tooltip, call, kAuctionSellDialogId, kAuctionSellList))
    return true;
  if (HoveredListItem(kPvpPointShopDialogId, kShopGoodsList, listed)) {
    TradeListItem(tooltip, call, listed);
    return true;
  }
  if (GoodsListItem(tooltip, call)) return true;
  if (TradeGridItem(tooltip, call, draws)) return draws;
  for (const auto& [dialog, list] : kItemIdLists) {
    if (!HoveredListItem(dialog, list, listed)) continue;
    call.item.itemId = listed;
    std::fill(std::begin(call.item.HeadValues), std::end(call.item.HeadValues), int8_t{0});
    std::fill(std::begin(call.item.OptionBytes), std::end(call.item.OptionBytes), int8_t{0});
    if (listed > 0) tooltip.comparable = 1;
    return true;
  }
  const CGUIControl* hover = GUIHoverControl;
  const uint32_t id = hover != nullptr ? hover->id : 0;
  const CGUIDialog* quest = FindDialog(kEventDialogId);
  const bool rewardRow = (IsDialogVisible(kQuestJournalDialogId) &&
                          id >= kQuestJournalRewardCell1 && id <= kQuestJournalRewardCell4) ||
                         (id == kQuestJournalRewardCell1 && quest != nullptr &&
                          quest->GetStatic(kMissionRewardTitle) != nullptr);
  if (rewardRow) {
    if (const int32_t item = QuestTreeRewardItem(call.slotIndex); item > 0) {
      call.item.itemId = item;
      call.listedItemMark = 1;
      tooltip.comparable = 1;
    }
    return true;
  }
  if (!ListedRewardItem(tooltip, call)) SetCollectorItem(call);
  return true;
}

// Field list C: a private-shop list entry is 20 bytes of slot words, then the 120-byte
// shop-item record the slot keeps; each entry offset reads the record at offset - 0x14.
template <typename T>
T ShopEntryField(const PShopListItem& entry, size_t offset) {
  return entry.Field<T>(offset - 0x14);
}

void ShopEntryBytes(const PShopListItem& entry, size_t offset, void* to, size_t count) {
  const size_t at = offset - 0x14;
  if (at + count <= kShopItemRecordSize) std::memcpy(to, entry.summary + at, count);
}

// Kinds 10 and 11: the hovered row of the private shop's list 15004 or 15003.
void ShopListItem(CItemTooltip& tooltip, ItemTooltipCall& call, int32_t k) {
  CGUIDialog* shop = FindDialog(kPersonalShopDialogId);
  const CGUIListBoxPShop* list =
      shop != nullptr
          ? shop->GetPShopListBox(k == 10 ? kPersonalShopBrowseList : kPersonalShopSellList)
          : nullptr;
  if (list == nullptr || list->hover < 0) return;
  const PShopListItem* entry = list->GetItem(list->hover);
  if (entry == nullptr) return;
  CopyShopListEntry(*entry, call.item);
  std::fill(std::begin(call.extra), std::end(call.extra), 0);
  if (call.item.itemId > 0) tooltip.comparable = 1;
}

// Kind 12: the orb window's cell names the item; its charge is the one the own state keeps.
void OrbCellItem(ItemTooltipCall& call) {
  const CGUIDialog* orb = FindDialog(kOrbSlotDialogId);
  const CGUISlot* slot = orb != nullptr ? orb->GetSlot(kOrbSlotCell) : nullptr;
  if (slot == nullptr) return;
  call.item.itemId = slot->ContentId;
  if (g_pMyInfoState != nullptr) call.item.ValueA = g_pMyInfoState->Stats().timedValue;
}

// Field list A over a character record: arrays of 25 entries by equipment slot, at their
// offsets in the player information (message 567); the messenger's view (message 3011) keeps
// the same layout `shift` bytes further on.
void CopyViewedEquipment(const uint8_t* r, size_t size, size_t s, ItemData& item, size_t shift,
                         int32_t (&extra)[3]) {
  const auto i32 = [&](size_t at) {
    at += shift;
    return at + 4 <= size ? static_cast<int32_t>(GetLe32(r + at)) : 0;
  };
  const auto bytes = [&](size_t at, void* to, size_t count) {
    at += shift;
    if (at + count <= size) std::memcpy(to, r + at, count);
  };
  item.itemId = i32(16 + 4 * s);
  bytes(116 + s, &item.HeadValue, 1);
  bytes(141 + 10 * s, item.HeadValues, sizeof item.HeadValues);
  bytes(392 + 2 * s, &item.Progress, sizeof item.Progress);
  bytes(442 + 20 * s, item.OptionBytes, sizeof item.OptionBytes);
  for (size_t k = 0; k < 5; ++k) item.OptionWords[k] = i32(1024 + 100 * k + 4 * s);
  bytes(1536 + 20 * s, item.TextB, sizeof item.TextB);
  item.LockCounter = i32(2036 + 4 * s);
  item.LookItemId = i32(2136 + 4 * s);
  item.ExpireTime = -1;
  for (size_t i = 0; i < 3; ++i) extra[i] = i32(1524 + 4 * i);
}

// Container kind 0 while the mouse is over the player information window's equipment (36000):
// that player's item; false otherwise.
bool InformationWindowItem(int32_t s, ItemTooltipCall& call) {
  const StaticContentState& ui = GetStaticContentState();
  if (ui.InspectSlotHover == 0) return false;
  if (!InBand(s, 0, kEquipmentSlots - 1)) return true;
  const auto& record = GetStageState().CharacterInfoCopy;
  CopyViewedEquipment(record.data(), record.size(), static_cast<size_t>(s), call.item, 0,
                      call.extra);
  return true;
}

// Container kind 0 while the messenger's character view (71327) is open: that character's
// equipment, unless the view's picture 36059 shows; false when the view is closed.
bool MessengerViewItem(int32_t s, ItemTooltipCall& call) {
  const CGUIDialog* view = FindDialog(kMessengerUserInfoDialogId);
  if (view == nullptr || view->visible == 0) return false;
  const CGUIControl* picture = view->GetControlById(kUserInfoHiddenMark);
  if ((picture != nullptr && picture->visible != 0) || !InBand(s, 0, kEquipmentSlots - 1))
    return true;
  const auto& record = g_MessengerViewState.record;
  CopyViewedEquipment(record.data(), record.size(), static_cast<size_t>(s), call.item, 8,
                      call.extra);
  return true;
}

// While the inventory shows another character (the 30820-byte record of message 256), that
// character's equipment and pockets 1 to 5 stand in for the own ones, each run indexed by the
// slot. False when no other character is shown.
bool PreviewItem(int32_t k, int32_t s, ItemTooltipCall& call) {
  const StaticContentState& ui = GetStaticContentState();
  if (ViewingOtherPlayer == 0) return false;
  const ViewedPlayerRecord& r = ui.ViewedPlayerInfo;
  ItemData& item = call.item;
  if (k == 0) {
    if (!InBand(s, 0, kEquipmentSlots - 1)) return true;
    const auto i = static_cast<size_t>(s);
    item.itemId = r.EquipmentItemId(i);
    item.HeadValue = r.EquipmentHeadValue(i);
    r.EquipmentHeadValues(i, item.HeadValues);
    item.Progress = r.EquipmentProgress(i);
    r.EquipmentOptionBytes(i, item.OptionBytes);
    // The record keeps one expiry for the equipment, that of these three slots.
    if (s == 10 || s == 11 || s == 15) item.ExpireTime = r.EquipmentExpireTime();
    return true;
  }
  if (!InBand(s, 0, kPocketSlots - 1)) return true;
  const auto i = static_cast<size_t>(s);
  switch (k) {
    case 1:
    case 2: {
      item.itemId = r.PocketItemId(k, i);
      item.HeadValue = r.PocketHeadValue(k, i);
      r.PocketHeadValues(k, i, item.HeadValues);
      item.Progress = r.PocketProgress(k, i);
      item.Locked = r.PocketLocked(k, i);
      r.PocketOptionBytes(k, i, item.OptionBytes);
      r.PocketTextB(k, i, item.TextB);
      item.LockCounter = r.PocketLockCounter(k, i);
      if (k == 2) item.ExpireTime = r.Pocket2ExpireTime(i);
      break;
    }
    case 3:
      item.itemId = r.Pocket3ItemId(i);
      item.Count = r.Pocket3Count(i);
      item.ValueA = r.Pocket3ValueA(i);
      item.Locked = r.Pocket3Locked(i);
      item.ExpireTime = r.Pocket3ExpireTime(i);
      item.LockCounter = r.Pocket3LockCounter(i);
      break;
    case 4:
      item.itemId = r.Pocket4ItemId(i);
      item.Count = r.Pocket4Count(i);
      item.Locked = r.Pocket4Locked(i);
      item.ExpireTime = r.Pocket4ExpireTime(i);
      item.LockCounter = r.Pocket4LockCounter(i);
      break;
    default:
      item.itemId = r.Pocket5ItemId(i);
      r.Pocket5TextA(i, item.TextA);
      item.ByteA = r.Pocket5ByteA(i);
      item.ValuesA[0] = r.Pocket5ValueA1(i);
      item.ValuesA[1] = r.Pocket5ValueA2(i);
      item.ValuesA[2] = r.Pocket5ValueA3(i);
      item.ExpireTime = r.Pocket5ExpireTime(i);
      item.Count = r.Pocket5Count(i);
      item.ValueA = r.Pocket5ValueA(i);
      item.Locked = r.Pocket5Locked(i);
      item.LockCounter = r.Pocket5LockCounter(i);
      break;
  }
  return true;
}

// The container table, then the hovered controls; false when the tooltip is to draw nothing.
// Indexes outside a container take nothing.
bool ContainerItem(CItemTooltip& tooltip, ItemTooltipCall& call, int32_t itemId) {
  const int32_t k = call.containerKind;
  const int32_t s = call.slotIndex;
  const int32_t value = HoverItemPos.owner;
  const MyInfoState* state = g_pMyInfoState;
  auto comparable = [&] {
    if (call.item.itemId > 0) tooltip.comparable = 1;
  };
  if (k == 0 && (InformationWindowItem(s, call) || MessengerViewItem(s, call))) return true;
  // The other character's items are never compared with the own.
  if (k >= 0 && k <= 5 && PreviewItem(k, s, call)) return true;
  if (k == 0 || (k >= 1 && k <= 9)) {
    if (state == nullptr) return true;
    const OwnPockets& pockets = state->Pockets();
    if (k == 0) {
      if (InBand(s, 0, kEquipmentSlots - 1)) call.item = pockets.equipment[static_cast<size_t>(s)];
      // The worn pet's three extra values: the three words the own state keeps together with
      // the slot-10 pet.
      const auto& words = state->Pets().pet1State.words;
      for (size_t i = 0; i < 3; ++i) call.extra[i] = static_cast<int32_t>(words[i]);
    } else if (k <= 5) {
      if (!InBand(s, 0, kPocketSlots - 1)) return true;
      call.item = pockets.pockets[static_cast<size_t>(k - 1)][static_cast<size_t>(s)];
      if (k <= 2) comparable();
      // A pocket-5 entry brings the extra-value triple kept beside it.
      if (k == 5)
        for (size_t i = 0; i < 3; ++i)
          call.extra[i] = static_cast<int32_t>(pockets.pocket5Extra[static_cast<size_t>(s)][i]);
    } else {
      if (!InBand(s, 0, kWarehouseTabSlots - 1)) return true;
      const auto at = static_cast<size_t>((k - 6) * kWarehouseTabSlots + s);
      // While the storage view that message 974 delivered is open, its pages stand in for the
      // own: after the 12-byte header four pages of 40 items.
      const auto& view = ServerTexts.gmDiagnostics;
      if (ServerTexts.gmDiagnosticsOpen != 0) {
        const size_t offset = 12 + at * sizeof(ItemData);
        if (offset + sizeof(ItemData) <= view.size())
          std::memcpy(&call.item, view.data() + offset, sizeof(ItemData));
      } else {
        call.item = pockets.warehouse[at];
      }
    }
    return true;
  }
  if (k == 10 || k == 11) {
    ShopListItem(tooltip, call, k);
    return true;
  }
  if (k == 12) {
    OrbCellItem(call);
    return true;
  }
  if (k == 13 || k == 15 || k == 9999) {
    call.item.itemId = value;
    // The special cell's own record brings the item's head and option bytes (+0x04 to +0x22).
    if (k == 15 && state != nullptr) {
      const ItemData& special = state->Pockets().msg982Items[0];
      call.item.HeadValue = special.HeadValue;
      std::copy(std::begin(special.HeadValues), std::end(special.HeadValues), call.item.HeadValues);
      std::copy(std::begin(special.OptionBytes), std::end(special.OptionBytes),
                call.item.OptionBytes);
    }
    return true;
  }
  if (k == 24) {
    // The buy dialog (70000) shows the item the hover names, not the argument.
    call.item.itemId = IsDialogVisible(kCashBuyDialogId) ? value : itemId;
    call.item.ExpireTime = call.expiryArgument;
    return true;
  }
  // The quest reward cells 432-435 hover kind 27 too, and the stage's call brings no value:
  // without one, the hovered controls' reward step names their entry.
  if (k == 27 && value <= 0) return ControlItem(tooltip, call);
  if (k == 23 || k == 27) {
    call.item.itemId = k == 23 ? itemId : value;
    TooltipCashShopEntry entry;
    if (GetCashShopPort().CurrentEntry(entry)) {
      call.item.HeadValue = entry.headValue;
      call.item.Locked = entry.locked;
      if (call.cashShopMode != 0)
        std::copy(std::begin(entry.options), std::end(entry.options), call.item.OptionBytes);
    }
    call.cashShopItemMark = 1;
    return true;
  }
  if (k == 25 || k == 26) return true;
  // Kind 29 is the quest tree's reward list while no skill is hovered; an empty entry falls
  // through to the hovered controls, as do kinds the table does not name.
  if (k == 28 && HoverContent.id < 1) {
    call.item.itemId = ScriptRewardItem(s);
    if (call.item.itemId > 0) return true;
  }
  if (k == 29 && HoverContent.id < 1) {
    const auto& rewards = QuestTrees.rewardItems;
    if (InBand(s, 0, static_cast<int32_t>(rewards.size()) - 1))
      call.item.itemId = rewards[static_cast<size_t>(s)].itemId;
    if (call.item.itemId > 0) return true;
  }
  return ControlItem(tooltip, call);
}

// The hell dungeon's reward cells: the item their slot names, read with its record's counter
// and marks; an id without a record leaves the copy as it was. True when a cell was hovered.
bool DungeonRewardItem(CItemTooltip& tooltip, ItemTooltipCall& call) {
  const CGUISlot* slot = HoveredSlot(kHellDungeonDialogId, kHellDungeonFirstCell);
  if (slot == nullptr) slot = HoveredSlot(kHellDungeonDialogId, kHellDungeonSecondCell);
  if (slot == nullptr) return false;
  const int32_t id = slot->ContentId;
  // A field the record does not lay at the offset reads 0.
  auto word = [id](int section, size_t offset) {
    int32_t value = 0;
    SectionInt(section, id, offset, value);
    return static_cast<uint16_t>(value & 0xFFFF);
  };
  const ItemDatabase& db = GetItemDatabase();
  if (InBand(id, 8510000, 8609999) && db.FindSectionBytes(7, id) != nullptr) {
    call.item.itemId = id;
    call.item.Progress = static_cast<int16_t>(word(7, 0x48));
    call.item.Count = static_cast<int16_t>(word(7, 0x5c));
    call.item.Restriction = word(7, 0x68);
  } else if (InBand(id, 8910000, 8999999) && db.FindSectionBytes(13, id) != nullptr) {
    call.item.itemId = id;
    call.item.Count = static_cast<int16_t>(word(13, 0x54));
    call.item.Restriction = word(13, 0x60);
  } else if (InBand(id, 8800000, 8909999) && db.FindSectionBytes(6, id) != nullptr) {
    call.item.itemId = id;
  }
  if (call.item.itemId > 0) tooltip.comparable = 1;
  return true;
}

// The shout panel's item cell (71538 of dialog 70513): the item attached to the shout.
void ShoutPanelItem(CItemTooltip& tooltip, ItemTooltipCall& call) {
  if (HoveredSlot(kShoutItemSlotDialogId, 71538) == nullptr) return;
  const ShoutRecord& r = g_ShoutRecord;
  call.item = r.ItemRecord();
  for (size_t i = 0; i < 3; ++i) call.extra[i] = r.itemValues384[5 + i];
  if (call.item.itemId > 0) tooltip.comparable = 1;
}

// The letter item window's cells: the item of the letter shown, received or sent. True when
// one was hovered, which skips the overlays of the other windows.
bool LetterItem(ItemTooltipCall& call) {
  if (!IsDialogVisible(kShoutItemSlotSecondDialogId)) return false;
  if (HoveredSlot(kShoutItemSlotSecondDialogId, kShoutItemSlotReceivedCell) != nullptr) {
    call.item = ShownLetterItem(true);
    return true;
  }
  if (HoveredSlot(kShoutItemSlotSecondDialogId, kShoutItemSlotSentCell) != nullptr) {
    call.item = ShownLetterItem(false);
    return true;
  }
  return false;
}

// The selection box's contents window lists its items as container kind 25. True when that
// window is open and the kind is its own.
bool SelectionBoxItem(CItemTooltip& tooltip, ItemTooltipCall& call) {
  if (!IsDialogVisible(kSelectBoxDialogId) || call.containerKind != 25) return false;
  const int32_t s = call.slotIndex;
  if (!InBand(s, 0, kItemBoxContentsSlots - 1)) return true;
  call.item.itemId = PocketItemRecords50526()[static_cast<size_t>(s)].itemId;
  if (call.item.itemId > 0) tooltip.comparable = 1;
  return true;
}

// The growth window's cells: the item id word of the first hovered filled one.
void GrowthCellItem(CItemTooltip& tooltip, ItemTooltipCall& call) {
  for (uint32_t id : std::initializer_list<uint32_t>{kUpgradeItemCell, kUpgradeItemFirstMaterial,
                                                     75046u, 75047u, kUpgradeItemLastMaterial}) {
    const CGUISlot* slot = HoveredSlot(kUpgradeItemDialogId, id);
    if (slot == nullptr || slot->ContentId <= 0) continue;
    call.item.itemId = slot->ContentId;
    tooltip.comparable = 1;
    return;
  }
}

// The pocket window's nine cells: the entry of the pocket shown under the mouse, with the
// default charges of a usable item (`ItemDatabase::FillCounterDefault`).
void PocketTableItem(CItemTooltip& tooltip, ItemTooltipCall& call) {
  if (!IsDialogVisible(kPocketTableDialog)) return;
  const CGUIDialog* d = FindDialog(kPocketTableDialog);
  if (d == nullptr) return;
  for (uint32_t id = kPocketTableFirstSlot; id < kPocketTableFirstSlot + 9; ++id) {
    const CGUISlot* slot = d->GetSlot(id);
    if (slot == nullptr) continue;
    const int32_t left = d->x + slot->x;
    const int32_t top = d->y + slot->y;
    if (!InBand(GuiMouse.x, left, left + 31) || !InBand(GuiMouse.y, top, top + 31)) continue;
    if (const auto entry =
            GetGiftPocketPort().Find(static_cast<int32_t>(id - kPocketTableFirstSlot))) {
      call.item.itemId = static_cast<int32_t>(entry->itemId);
      call.item.Locked = entry->locked;
      call.item.Count = static_cast<int16_t>(entry->count & 0xFFFF);
      call.item.ExpireTime = static_cast<int32_t>(entry->expiry);
      if (InBand(call.item.itemId, 8800000, 8909999))
        call.item.ValueA = static_cast<int32_t>(entry->value);
      else
        call.item.Progress = static_cast<int16_t>(entry->value & 0xFFFF);
    }
    GetItemDatabase().FillSection6Value(call.item);
    break;
  }
  if (call.item.itemId > 0) tooltip.comparable = 1;
}

// The overlays after every source; a later one replaces what an earlier one found, and the
// letter, dungeon, selection-box and growth cells, once one applies, skip to the pocket window.
// False when the tooltip is to draw nothing.
bool ApplyOverlays(CItemTooltip& tooltip, ItemTooltipCall& call) {
  ShoutPanelItem(tooltip, call);
  if (!LetterItem(call) && !DungeonRewardItem(tooltip, call) && !SelectionBoxItem(tooltip, call))
    GrowthCellItem(tooltip, call);
  PocketTableItem(tooltip, call);
  const int32_t parcel = Inventory().ParcelHoverIndex;
  if (parcel < 0) return true;
  const ParcelCellEntry entry = ParcelEntryAt(parcel);
  if (entry.item.itemId != 9800006) call.item = entry.item;
  if (call.item.itemId <= 0) return false;
  tooltip.comparable = 1;
  return true;
}

// While a market list is open, the mouse over dialog 19000 shows no item tooltip.
bool MarketListCoversTheMouse() {
  if (!IsDialogVisible(kAuctionBuyDialogId) && !IsDialogVisible(kAuctionSellDialogId) &&
      !IsDialogVisible(kAuctionSearchDialogId))
    return false;
  const CGUIDialog* dialog = FindDialog(kQuickSlotDialogId);
  if (dialog == nullptr) return false;
  const int32_t mx = GuiMouse.x;
  const int32_t my = GuiMouse.y;
  return mx >= dialog->x && mx < dialog->x + dialog->width && my >= dialog->y &&
         my < dialog->y + dialog->height;
}

}  // namespace

void CopyShopListEntry(const PShopListItem& entry, ItemData& item) {
  item.itemId = ShopEntryField<int32_t>(entry, 0x14);
  item.HeadValue = ShopEntryField<int8_t>(entry, 0x26);
  ShopEntryBytes(entry, 0x1c, item.HeadValues, sizeof item.HeadValues);
  item.Progress = ShopEntryField<int16_t>(entry, 0x18);
  item.Count = ShopEntryField<int16_t>(entry, 0x1a);
  item.Locked = ShopEntryField<uint8_t>(entry, 0x27);
  item.ExpireTime = ShopEntryField<int32_t>(entry, 0x34);
  item.ValueA = ShopEntryField<int32_t>(entry, 0x30);
  item.ValuesA[0] = ShopEntryField<int32_t>(entry, 0x3c);
  item.ByteA = ShopEntryField<uint8_t>(entry, 0x38);
  ShopEntryBytes(entry, 0x40, item.OptionBytes, sizeof item.OptionBytes);
  item.ValuesA[1] = ShopEntryField<int32_t>(entry, 0x58);
  item.ValuesA[2] = ShopEntryField<int32_t>(entry, 0x5c);
  for (size_t i = 0; i < 5; ++i) item.OptionWords[i] = ShopEntryField<int32_t>(entry, 0x60 + 4 * i);
  ShopEntryBytes(entry, 0x74, item.TextB, sizeof item.TextB);
  item.LookItemId = ShopEntryField<int32_t>(entry, 0x88);
}

int32_t TooltipMouseX() {
  return MouseX.load();
}

int32_t TooltipMouseY() {
  return MouseY.load();
}

bool FindTooltipItem(CItemTooltip& tooltip, ItemTooltipCall& call, int32_t itemId) {
  call.containerKind = HoverItemPos.kind;
  call.slotIndex = HoverItemPos.index;
  if (call.comparison) {
    tooltip.comparisonX = -1;
    if (tooltip.noComparison != 0) return false;
    if (!ComparisonItem(call, itemId) || MarketListCoversTheMouse()) return false;
    return call.item.itemId > 0;
  }
  if (MarketListCoversTheMouse()) return false;
  if (call.containerKind == 0 && call.slotIndex == 16) return false;
  tooltip.comparable = 0;
  if (!ContainerItem(tooltip, call, itemId)) return false;
  if (!ApplyOverlays(tooltip, call)) return false;
  return call.item.itemId > 0;
}

}  // namespace vaelmoor
