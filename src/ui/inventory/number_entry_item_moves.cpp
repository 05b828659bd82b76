/*
 * Carries out what an entered number means for an item: drop, deposit, withdraw, parcel count or
 * auction count. The source is named by two shared references, HeldItemRef for a held item and
 * WarehouseSelRef for one chosen in the store or by right click, while Inventory().QuantityCell
 * gives the cell for store moves. Drops and deposits clear matching quick-slot entries before
 * their field message goes out; withdrawals send a message without touching the bars; the parcel
 * and auction functions fill a window cell instead. Each returns kStay or kClose to the number
 * entry, and clears the references once a request is done.
 */
#include "ui/inventory/number_entry_item_moves.h"

#include <algorithm>
#include <optional>

#include "core/id_bands.h"
#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "gamedata/item_database.h"
#include "gui/gui_button.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_radio_button.h"
#include "gui/shop_window_ids.h"
#include "gui/system_dialog_ids.h"
#include "objects/my_player_object.h"
#include "stage/my_stage.h"
#include "stage/my_stage_actions.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "ui/dialogs/auction_dialogs.h"
#include "ui/dialogs/auction_state.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/dialogs/number_entry_state.h"
#include "ui/dialogs/parcel_search_dialogs.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/dialogs/text_boxes.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"
#include "ui/quick_slot_banks.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

using End = NumberEntryEnd;

constexpr int32_t kLiveBank = QuickSlotsPort::kLive;
// Splits a flat entry index into the row and column that message 168 carries.
constexpr int32_t kBarColumns = 6;
constexpr int32_t kStoreTabSlots = 40;

MyInfoState* Own() {
  return g_pMyInfoState;
}

// Pockets are numbered from 1 while the array starts at 0, so pocket 3 is read from index 2. Null
// covers a missing state as well as a pocket or slot out of range, so callers must test the
// pointer; an empty cell still gives a record, with item id 0.
ItemData* ItemAt(int32_t pocket, int32_t slot) {
  if (Own() == nullptr || pocket < 1 || pocket > kInventoryPockets || slot < 0 ||
      slot >= kPocketSlots)
    return nullptr;
  return &Own()->Pockets().pockets[static_cast<size_t>(pocket - 1)][static_cast<size_t>(slot)];
}

// The store cell of a tab (the alternate copy while it is shown); null outside the tab.
const ItemData* StoreAt(int32_t tab, int32_t slot) {
  if (Own() == nullptr || tab < 0 || tab >= kWarehouseTabs || slot < 0 || slot >= kStoreTabSlots)
    return nullptr;
  const OwnPockets& p = Own()->Pockets();
  const auto& store = p.alternateWarehouse != 0 ? p.warehouseAlt : p.warehouse;
  // All tabs lie in one flat array, 40 cells each: tab 2, slot 5 is index 85.
  return &store[static_cast<size_t>(tab * kStoreTabSlots + slot)];
}

void RedNotice(int32_t textId) {
  AddTextNotice(textId, 255, 50, 50, 1600);
}

// The three id ranges that the second-bar unlinking accepts; an entry with another id stays on
// that bar.
bool LinkableToSecondBar(int32_t id) {
  return InBand(id, 8800000, 8909999) || InBand(id, 1100000, 1199999) ||
         InBand(id, 7810000, 7909999);
}

// Takes one quick-slot entry off its bar: the server learns the empty cell (its bar flag in the
// first byte of the reference's third word), then the entry is cleared.
void UnlinkQuickSlot(int32_t bank, int32_t index, uint8_t barFlag) {
  // Entry 13, for example, is sent as row 2, column 1 (13 / 6 and 13 % 6).
  const FieldMsg168 m = BuildFieldMsg168(
      static_cast<uint16_t>(index / kBarColumns), static_cast<uint16_t>(index % kBarColumns),
      kEmptyQuickSlotContent, kEmptyQuickSlotWord, kEmptyQuickSlotWord, barFlag);
  GetFieldServer().SendPacket(m.data(), FieldMsg168::kSize);
  GetQuickSlotBanks().SetEntry(bank, index, QuickSlotEntry{});
}

// The own player's changed form is its soul form: the bars then hold the soul set, and the
// normal second bar waits in the backup bank.
bool FormChanged() {
  const jObject_MyPlayer* player = g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
  // Without a project or a player the form counts as unchanged, which selects the normal second
  // bar.
  return player != nullptr && player->m_soulForm != 0;
}

// The second-bar table the unlinking walks after the live bar.
int32_t SecondBarTable() {
  return FormChanged() ? QuickSlotsPort::kBackup : QuickSlotsPort::kSecondBar;
}

// The bar flag message 168 carries for a bank: the live bar's follows the form, the second bar's
// is 1, the backup's stays at 0xFF.
uint8_t BarFlag(int32_t bank) {
  if (bank == kLiveBank) return FormChanged() ? 1 : 0;
  return bank == QuickSlotsPort::kSecondBar ? 1 : 0xFF;
}

// Every entry of a bank that `matches` is unlinked.
template <typename Match>
void UnlinkWhere(int32_t bank, Match matches) {
  // The flag is worked out once, since it depends on the bank and the form and not on the entry.
  // Each entry is copied before the test, so clearing it in the bank does not alter the value
  // being examined. An item id of -1 marks an empty entry and costs no message.
  QuickSlotBanks& banks = GetQuickSlotBanks();
  const uint8_t flag = BarFlag(bank);
  for (int32_t i = 0; i < QuickSlotsPort::kEntries; ++i) {
    const QuickSlotEntry e = banks.Entry(bank, i);
    if (e.itemId == -1 || !matches(e)) continue;
    UnlinkQuickSlot(bank, i, flag);
  }
}

// Compares the position only; callers add their own id test.
bool At(const QuickSlotEntry& e, const ItemDragRef& ref) {
  return e.pocket == ref.container && e.slot == ref.cell;
}

// The storage's checked tab as 0..3; -1 when none is checked or the storage is not built.
int32_t CheckedStoreTab() {
  const CGUIDialog* store = FindDialog(kStorageDialogId);
  if (store == nullptr) return -1;
  // The first checked button wins, so 0 stands for the button kStorageFirstTab itself. StoreAt and
  // messages 172 and 173 use the same zero-based tab.
  for (uint32_t k = 0; k < 4; ++k)
    if (const CGUIRadioButton* r = store->GetRadioButton(kStorageFirstTab + k);
        r != nullptr && r->checked)
      return static_cast<int32_t>(k);
  return -1;
}

// Used where a store move ends or fails, so that neither reference can start another move with the
// old item.
void ClearBothRefs() {
  HeldItemRef.Clear();
  Inventory().WarehouseSelRef.Clear();
}

}  // namespace

void ReportMoveBeforeDrop() {
  jObject_MyPlayer* player = g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
  if (player == nullptr) return;
  // Any one of the three conditions is enough; a player standing idle and not riding sends
  // nothing.
  if (player->moveSpeed != 0.0f || player->GetActState() != 0 || player->m_riding != 0)
    player->SendRelayMove();
}

// Pocket, cell and id range must all match, so an entry that links the same item in a different
// cell remains. While the form is changed, the second pass walks the backup bank instead of the
// second bar.
void UnlinkFromQuickBars(const ItemDragRef& ref) {
  for (int32_t bank : {kLiveBank, SecondBarTable()})
    UnlinkWhere(
        bank, [&](const QuickSlotEntry& e) { return At(e, ref) && LinkableToSecondBar(e.itemId); });
}

// Guards against a cell whose contents no longer agree with the reference. The record must exist,
// carry the same id and hold enough: with 10 in the stack, a count of 10 passes and 11 fails.
// Pockets outside the checked set return true without their cell being read.
bool HeldRecordHas(const ItemDragRef& ref, int16_t count) {
  const int32_t pocket = ref.container;
  const bool checked =
      pocket == 3 || pocket == 4 || (pocket == 5 && InBand(ref.itemId, 7810000, 7909999));
  if (!checked) return true;
  const ItemData* record = ItemAt(pocket, ref.cell);
  return record != nullptr && record->itemId == ref.itemId && ItemStackCount(*record) >= count;
}

End DropHeldItem(int64_t number) {
  if (HeldItemRef.itemId <= 0) return End::kStay;
  // An empty optional means the number gave no usable 16-bit count. It must be tested first,
  // because the next check dereferences it.
  const std::optional<int16_t> count = CountForI16(number);
  if (!count || !HeldRecordHas(HeldItemRef, *count)) {
    HeldItemRef.Clear();
    RedNotice(1074231);
    PlayErrorSound();
    return End::kClose;
  }
  // This copy feeds the matching and the message, while the shared reference is only released at
  // the end.
  const ItemDragRef held = HeldItemRef;
  if (held.container == 3) {
    // On the live bar the entry is matched by item id and cell; the second table below is matched
    // by pocket, cell and id range.
    UnlinkWhere(kLiveBank, [&](const QuickSlotEntry& e) {
      return e.itemId == held.itemId && e.slot == held.cell;
    });
    UnlinkWhere(SecondBarTable(), [&](const QuickSlotEntry& e) {
      return At(e, held) && LinkableToSecondBar(e.itemId);
    });
  }
  ReportMoveBeforeDrop();
  // The message is built first but leaves only when IsItemFlag2 holds and CheckItemUse gives 0.
  // Otherwise a red notice and the error sound take its place. Both outcomes release the held item
  // and close the entry.
  const FieldMsg108 m = BuildFieldMsg108(held.container, held.cell, 99, 99, *count);
  const ItemDatabase& items = GetItemDatabase();
  if (items.IsItemFlag2(held.itemId) && items.CheckItemUse(held.itemId) == 0) {
    GetFieldServer().SendFixed20(m.data());
  } else {
    RedNotice(1010082);
    PlayErrorSound();
  }
  HeldItemRef.Clear();
  return End::kClose;
}

End DepositIntoStore(int64_t number) {
  InventoryState& inv = Inventory();
  // The held bag item goes to the warehouse cell it was dropped on; an item chosen by a right
  // click (held by nothing) goes to the tab's first free cell.
  const bool fromBag = HeldItemRef.itemId > 0;
  // Needs a source and a target cell that is not negative. With both references set, the held item
  // takes precedence.
  if ((!fromBag && inv.WarehouseSelRef.itemId <= 0) || inv.QuantityCell < 0) return End::kStay;
  const ItemDragRef source = fromBag ? HeldItemRef : inv.WarehouseSelRef;
  const std::optional<int16_t> count = CountForI16(number);
  // The result is kept rather than acted on at once; the branch after the unlinking handles it.
  const bool failed = !count || !HeldRecordHas(source, *count);
  if (source.container == 3)
    UnlinkWhere(kLiveBank, [&](const QuickSlotEntry& e) {
      return At(e, source) &&
             (InBand(e.itemId, 8800000, 8909999) || InBand(e.itemId, 1100000, 1199999));
    });
  if (source.container == 5)
    UnlinkWhere(kLiveBank, [&](const QuickSlotEntry& e) {
      return At(e, source) && InBand(e.itemId, 7810000, 7909999);
    });
  UnlinkWhere(SecondBarTable(), [&](const QuickSlotEntry& e) {
    return At(e, source) && LinkableToSecondBar(e.itemId);
  });
  if (failed) {
    ClearBothRefs();
    RedNotice(1074231);
    PlayErrorSound();
    inv.QuantityCell = -1;
    return End::kClose;
  }
  const int32_t tab = CheckedStoreTab();
  if (tab < 0) {
    ClearBothRefs();
    RedNotice(1016013);
    PlayErrorSound();
    return End::kStay;
  }
  // A held item keeps the cell it was dropped on. For a right-click choice the checked tab is
  // searched for the first cell with item id 0: if cells 0 to 2 are taken and 3 is empty, the
  // target is 3. A full tab shows a text and keeps the references and QuantityCell.
  int32_t target = inv.QuantityCell;
  if (!fromBag) {
    target = -1;
    for (int32_t i = 0; i < kStoreTabSlots && target < 0; ++i)
      if (const ItemData* cell = StoreAt(tab, i); cell != nullptr && cell->itemId == 0) target = i;
    if (target < 0) {
      ShowTextBox(1016034);
      return End::kStay;
    }
  }
  const FieldMsg172 m =
      BuildFieldMsg172(static_cast<int16_t>(source.container), static_cast<int16_t>(source.cell),
                       static_cast<int16_t>(tab), static_cast<int16_t>(target), *count);
  ClearBothRefs();
  GetFieldServer().SendPacket(m.data(), FieldMsg172::kSize);
  // -1 means no target cell is pending, and the check at the top of both store functions then
  // refuses to run again.
  inv.QuantityCell = -1;
  return End::kClose;
}

// Here both references point at store cells, and the active window decides where the item lands.
// With the inventory active it goes to QuantityCell in the checked pocket; with the storage
// active, a free slot is looked up in the pocket the item belongs to.
End WithdrawFromStore(int64_t number) {
  InventoryState& inv = Inventory();
  ItemDragRef& chosen = inv.WarehouseSelRef;
  if ((HeldItemRef.itemId <= 0 && chosen.itemId <= 0) || inv.QuantityCell < 0) return End::kStay;
  const std::optional<int16_t> count = CountForI16(number);
  if (!count) {
    ClearBothRefs();
    RedNotice(1074231);
    PlayErrorSound();
    inv.QuantityCell = -1;
    return End::kClose;
  }
  const int32_t tab = CheckedStoreTab();
  if (tab < 0) {
    ClearBothRefs();
    RedNotice(1016060);
    PlayErrorSound();
    return End::kStay;
  }
  int32_t pocket = -1;
  int32_t expected = 0;
  CGUIDialog& inventory = GetInventoryDialogs().InventoryDialog;
  if (ActiveDialog == &inventory) {
    // Tab buttons 11001 to 11005 stand for pockets 1 to 5, and pocket stays -1 when none is
    // checked.
    for (int32_t p = 1; p <= 5; ++p)
      if (const CGUIRadioButton* r = inventory.GetRadioButton(11000u + static_cast<uint32_t>(p));
          r != nullptr && r->checked)
        pocket = p;
    // For pockets 3 to 5 the item already in the target cell becomes the expected one, so only the
    // same item may join it. An empty cell gives 0, which skips the comparison further down.
    if (pocket >= 3)
      if (const ItemData* cell = ItemAt(pocket, inv.QuantityCell)) expected = cell->itemId;
  } else if (ActiveDialog != nullptr && ActiveDialog == FindDialog(kStorageDialogId)) {
    pocket = chosen.container;
    if (pocket == 3 || pocket == 4)
      expected = HeldItemRef.itemId != -1 ? HeldItemRef.itemId : chosen.itemId;
    const int32_t home = GetItemPocket(chosen.itemId, -1);
    const int32_t free = FindFreeSlotInPocket(home);
    inv.QuantityCell = static_cast<int8_t>(free);
    if (free < 0) {
      // Indexed by pocket minus 1: a full pocket 3 shows 110022. A pocket outside 1 to 5 falls
      // back to 110021.
      static constexpr int32_t kFullTexts[] = {110024, 110025, 110022, 110026, 110023};
      ShowTextBox(home >= 1 && home <= 5 ? kFullTexts[home - 1] : 110021);
    }
    // The bag shows the pocket the item lands in, laid out as its tab's click does.
    if (home >= 1 && home <= 5) SelectBagTab(11000u + static_cast<uint32_t>(home));
  }
  if (expected > 0) {
    // HeldItemRef.cell is a store slot in this function, so it is looked up in the checked tab. If
    // the target holds 8800001 and this slot holds 8800002, the withdrawal is refused with notice
    // 1074098.
    const ItemData* bagCell = StoreAt(tab, HeldItemRef.cell);
    if (HeldItemRef.itemId >= 0 && (bagCell == nullptr || bagCell->itemId != expected)) {
      HeldItemRef.Clear();
      RedNotice(1074098);
      PlayErrorSound();
      inv.QuantityCell = -1;
      CGUIDialog& money = GetSystemDialogs().MoneyInOutDialog;
      // Hover and focus are dropped before the window is hidden, so that neither stays on a
      // control inside it. The button values and the typed text are reset too, leaving nothing of
      // this entry for the next opening.
      if (money.visible) {
        GUIHoverControl = nullptr;
        CGUIDialog::ClearFocus();
        money.SetVisible(0);
      }
      if (CGUIButton* ok = money.GetButton(kMoneyInOutOkButton)) {
        ok->userValue1 = 0;
        if (CGUIButton* all = money.GetButton(kMoneyInOutAllButton)) all->userValue1 = 0;
        if (CGUIIMEEditBox* edit = money.GetIMEEditBox(kMoneyInOutEntry)) edit->buffer.Clear();
      }
      return End::kStay;
    }
    const ItemData* storeCell = StoreAt(tab, chosen.cell);
    if (chosen.itemId >= 0 && (storeCell == nullptr || storeCell->itemId != expected)) {
      chosen.Clear();
      RedNotice(1074098);
      PlayErrorSound();
      inv.QuantityCell = -1;
      return End::kClose;
    }
  }
  // The held reference takes precedence over the chosen one, as in the deposit.
  int16_t storeSlot = -1;
  if (HeldItemRef.itemId >= 0)
    storeSlot = HeldItemRef.cell;
  else if (chosen.itemId >= 0)
    storeSlot = chosen.cell;
  const FieldMsg173 m =
      BuildFieldMsg173(static_cast<int16_t>(tab), storeSlot, static_cast<int16_t>(inv.QuantityCell),
                       static_cast<int16_t>(pocket), *count);
  ClearBothRefs();
  GetFieldServer().SendPacket(m.data(), FieldMsg173::kSize);
  inv.QuantityCell = -1;
  return End::kClose;
}

End ChooseParcelCount(int64_t number) {
  const ItemData* record = ItemAt(HeldItemRef.container, HeldItemRef.cell);
  // The count must be 1 to 1000 and no more than the stack: with 30 in the cell, 31 is refused.
  // The upper limit also makes the later narrowing to 16 bits lossless.
  if (number < 1 || number > 1000 || record == nullptr || number > ItemStackCount(*record)) {
    HeldItemRef.Clear();
    PlayErrorSound();
    return End::kClose;
  }
  NumberEntryState& s = GetNumberEntryState();
  // Stored before the fee is computed, which takes it as an argument; RenderParcelSendCell later
  // draws the same value on the cell.
  s.ParcelItemCount = static_cast<int16_t>(number);
  // The whole condition selects the value: a restriction of 2 or a CheckItemUse result of 1 gives
  // 1, everything else 0.
  const uint8_t express =
      record->Restriction == 2 || GetItemDatabase().CheckItemUse(HeldItemRef.itemId) == 1 ? 1 : 0;
  if (g_pMyStage != nullptr)
    ComputeParcelFee(*g_pMyStage, HeldItemRef.container, HeldItemRef.cell, express,
                     s.ParcelItemCount);
  if (CGUIDialog* parcel = FindDialog(kParcelServiceDialogId))
    if (CGUISlot* slot = parcel->GetSlot(kParcelSendCell))
      slot->SetContent(HeldItemRef.itemId, HeldItemRef.container, HeldItemRef.cell);
  HeldItemRef.Clear();
  return End::kClose;
}

End ChooseAuctionCount(int64_t number) {
  const int32_t pocket = HeldItemRef.container;
  if (HeldItemRef.itemId <= 0 || pocket < 1 || pocket > 5) {
    HeldItemRef.Clear();
    return End::kClose;
  }
  const ItemData* cell = ItemAt(pocket, HeldItemRef.cell);
  if (cell == nullptr) {
    HeldItemRef.Clear();
    return End::kClose;
  }
  // A copy of the record, so the checks below work on one fixed state of the cell.
  const ItemData record = *cell;
  const ItemDragRef held = HeldItemRef;
  if (record.itemId == 0) HeldItemRef.Clear();
  AuctionState& s = GetAuctionState();
  // 0 stands for a refused count: with a stack of 5, entering 6 or 0 stores 0, and the next test
  // shows the text and closes.
  s.AuctionItemCount =
      number < 1 || number > ItemStackCount(record) ? 0 : static_cast<int32_t>(number);
  if (s.AuctionItemCount == 0) {
    ShowTextBox(1074231);
    HeldItemRef.Clear();
    return End::kClose;
  }
  const ItemDatabase& items = GetItemDatabase();
  if (items.CheckItemUse2(held.itemId)) RedNotice(1074262);
  if (items.IsItemKind6(held.itemId)) RedNotice(1073058);
  const bool sealed =
      InBand(held.itemId, 8843801, 8843804) || InBand(held.itemId, 8843901, 8843904);
  // Listing needs IsItemFlag2 or a locked record, and in addition a restriction other than 1 and
  // an id outside both sealed ranges. Id 8843802, for instance, is turned down with notice 1074315
  // whatever its flags. The bag record itself is not changed; the cell only receives the reference
  // and count.
  if ((items.IsItemFlag2(held.itemId) || record.Locked != 0) && record.Restriction != 1 &&
      !sealed) {
    if (CGUIDialog* auction = FindDialog(kAuctionSellDialogId))
      if (CGUISlot* slot = auction->GetSlot(kAuctionSellCell))
        slot->SetContentEx(held.itemId, held.container, held.cell, s.AuctionItemCount);
  } else {
    RedNotice(1074315);
  }
  HeldItemRef.Clear();
  return End::kClose;
}

}  // namespace vaelmoor
