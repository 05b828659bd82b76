/*
 * Moves a held item from one cell of pocket 3 to another and keeps what refers to the two cells in
 * step. BagDropWithinPocket3 first lets open windows refuse the move, with FollowMemberItems
 * updating party records along the way. FollowQuickSlots then rewrites the entries of the live
 * table and of the other form's saved table, asking NewCell where a displaced entry belongs, and
 * sends each changed assignment. The item move itself goes out last, after both ends are recorded
 * in the inventory state. HeldItemRef is shared with the rest of the interface, so the code works
 * from a copy.
 */
#include "ui/inventory/bag_drop_pocket3.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "field/field_state.h"
#include "gamedata/shared_lookups.h"
#include "gui/captions_window_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_minor_controls.h"
#include "gui/item_drag_state.h"
#include "gui/parcel_search_ids.h"
#include "gui/personal_shop_ids.h"
#include "gui/shop_window_ids.h"
#include "objects/my_player_object.h"
#include "stage/item_use_sends.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/party_state.h"
#include "ui/dialogs/item_processing_dialogs.h"
#include "ui/dialogs/item_reset_dialogs.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/inventory/bag_slot_tests.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"
#include "ui/quick_slot_banks.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

bool OneOf(int32_t v, std::initializer_list<int32_t> ids) {
  return std::find(ids.begin(), ids.end(), v) != ids.end();
}

// The order matters, because InX10 looks only at the first ten ids. The last three, 8820141,
// 8820151 and 8820161, count for InX13 alone, so a new id must be placed with both tests in mind.
constexpr std::array<int32_t, 13> kX13 = {8820011, 8820021, 8820031, 8820091, 8820041,
                                          8820051, 8820101, 8820111, 8820121, 8820131,
                                          8820141, 8820151, 8820161};
// Ordered in the same way: InY8 stops before the last three ids, which only InY11 accepts.
constexpr std::array<int32_t, 11> kY11 = {8810011, 8810021, 8810031, 8810071, 8810081, 8810091,
                                          8810101, 8810111, 8810121, 8810131, 8810141};

bool InFirst(int32_t id, const int32_t* list, size_t count) {
  return std::find(list, list + count, id) != list + count;
}
bool InX13(int32_t id) {
  return InFirst(id, kX13.data(), 13);
}
bool InX10(int32_t id) {
  return InFirst(id, kX13.data(), 10);
}
bool InY11(int32_t id) {
  return InFirst(id, kY11.data(), 11);
}
bool InY8(int32_t id) {
  return InFirst(id, kY11.data(), 8);
}

// Counts as the normal form while there is no project or player object.
bool SoulForm() {
  const jObject_MyPlayer* player = g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
  return player != nullptr && player->m_soulForm != 0;
}

// Which table a displaced entry sits in: its keep conditions differ.
enum class Table { kLive, kNormalForm, kSoulForm };

// Cells describe the state before the move: the held item goes from heldCell to cell, where target
// lies now.
struct Move {
  int32_t held = 0;    // H
  int32_t target = 0;  // T
  int32_t heldCell = 0;
  int32_t cell = 0;
  int16_t targetCount = 0;
};

// Rule N: the new cell of a displaced entry whose content is `c`.
int32_t NewCell(const Move& m, Table table, int32_t c) {
  // Like items: with heldCell 4 and cell 9, a target count of 100 sends the entry to 4, while 99
  // leaves it at 9. In the live table two ids go to 4 at any count.
  if (m.target == m.held) {
    if (m.targetCount >= 100) return m.heldCell;
    if (table == Table::kLive && OneOf(m.target, {8843027, 8843254})) return m.heldCell;
    return m.cell;
  }
  // For unlike items, true leaves the entry on the clicked cell and false sends it to the cell the
  // held item came from. An empty target always keeps it, since nothing is displaced.
  bool keep = m.target <= 0 || c == m.held;
  switch (table) {
    case Table::kLive:
      keep = keep || OneOf(c, {8843271, 8843272}) ||
             (InX10(m.held) && OneOf(c, {8843013, 8843015, 8843017})) ||
             (InY8(m.held) && OneOf(c, {8843014, 8843016, 8843018}));
      break;
    case Table::kNormalForm:
      keep = keep || (InX10(m.held) && OneOf(c, {8843013, 8843015, 8843017, 8843271})) ||
             (InY8(m.held) && OneOf(c, {8843014, 8843016, 8843018, 8843272}));
      break;
    case Table::kSoulForm:
      keep = keep || c == 8843271 || (InX10(m.held) && OneOf(c, {8843013, 8843015, 8843017})) ||
             (InY8(m.held) && OneOf(c, {8843014, 8843016, 8843018, 8843272}));
      break;
  }
  return keep ? m.cell : m.heldCell;
}

// The flat index is split into row and column for the message. Flag 1 goes with the soul form's
// table and 0 with the normal form's, whichever of them is live.
void Send(int32_t index, const QuickSlotEntry& e, uint8_t flag) {
  SendQuickSlotAssignment(index / QuickSlotsPort::kColumns, index % QuickSlotsPort::kColumns,
                          e.itemId, static_cast<int16_t>(e.pocket), static_cast<int16_t>(e.slot),
                          flag);
}

// The entries of the live table and of the other form's table that point at the two items
// follow them to their new cells.
void FollowQuickSlots(const Move& m, MyInfoState& state) {
  QuickSlotBanks& banks = GetQuickSlotBanks();
  const bool soul = SoulForm();
  const int32_t formSet = soul ? QuickSlotsPort::kBarNormalSave : QuickSlotsPort::kBarSoulSave;
  const Table formTable = soul ? Table::kNormalForm : Table::kSoulForm;
  const uint8_t liveFlag = soul ? 1 : 0;
  const uint8_t formFlag = soul ? 0 : 1;
  // Once a pass over the other form's entries has moved one, further passes are skipped until a
  // live entry changes again.
  bool barsDone = false;
  for (int32_t i = 0; i < QuickSlotsPort::kEntries; ++i) {
    QuickSlotEntry e = banks.Entry(QuickSlotsPort::kLive, i);
    // The held item's entry must be tested first and the displaced one in an else branch. After a
    // move from 4 to 9 the rewritten entry lies on 9 and would match the second test too; with a
    // full stack of the same item it would go straight back to 4.
    if (e.itemId == m.held && e.slot == m.heldCell) {
      e = QuickSlotEntry{m.held, 3, static_cast<uint16_t>(m.cell)};
      banks.SetEntry(QuickSlotsPort::kLive, i, e);
      Send(i, e, liveFlag);
      barsDone = false;
    } else if (e.pocket == 3 && e.slot == m.cell) {
      // An entry whose id is a skill the player has is no bag item, so its slot number must not be
      // changed.
      if (!state.HasSkill(e.itemId)) {
        e.slot = static_cast<uint16_t>(NewCell(m, Table::kLive, e.itemId));
        banks.SetEntry(QuickSlotsPort::kLive, i, e);
        Send(i, e, liveFlag);
        barsDone = false;
      }
    }
    if (barsDone) continue;
    for (int32_t j = 0; j < QuickSlotsPort::kSkillReferences; ++j) {
      QuickSlotEntry f = banks.BarEntry(formSet, j);
      if (f.itemId == m.held && f.slot == m.heldCell) {
        f = QuickSlotEntry{m.held, 3, static_cast<uint16_t>(m.cell)};
        banks.SetBarEntry(formSet, j, f);
        Send(j, f, formFlag);
        barsDone = true;
      } else if (f.itemId == m.target && f.slot == m.cell) {
        // The pocket is set to 3 even when the id is a known skill; in that case the slot stays
        // and no message is sent.
        f.pocket = 3;
        if (!state.HasSkill(m.target)) {
          f.slot = static_cast<uint16_t>(NewCell(m, formTable, f.itemId));
          Send(j, f, formFlag);
          barsDone = true;
        }
        banks.SetBarEntry(formSet, j, f);
      }
    }
  }
}

// The item-process window's last destination tests: cell 1 while both the look modes run, then
// (tab 3 shown) the look ticket's own cell and the modes whose cells take any pocket-3 item.
// 0 go on, 1 taken, 2 a slot missing.
int ProcessWindowHolds(const CGUIInvenListBox& list, const ItemDragRef& held, int32_t cell) {
  if (!Visible(kCaptionsDialogId)) return 0;
  const auto taken = [] {
    HeldItemRef.Clear();
    Notice(1074334, 255, 50, 50, 1600);
    return 1;
  };
  if (ModeActive(500002) && ModeActive(500069)) {
    bool missing = false;
    const bool match = SlotCellIs(kCaptionsDialogId, kCaptionsCell1, cell, missing);
    // Missing is tested before the match, so a missing slot ends the press as not handled.
    if (missing) return 2;
    if (match) return taken();
  }
  if (!BagTabIs(list, 3)) return 0;
  const StageState& stage = GetStageState();
  const int32_t ticketCell = stage.PendingItemSlot;
  // The ticket's cell is protected in both directions: nothing may be dropped on it, and the
  // ticket itself may not be moved away. The item id is compared only for the held side.
  if (ModeActive(500040) &&
      (cell == ticketCell || (held.cell == ticketCell && held.itemId == stage.PendingItemId)))
    return taken();
  if (ModeActive(500043)) return taken();
  for (int32_t mode = 500052; mode <= 500056; ++mode)
    if (ModeActive(mode)) return taken();
  return 0;
}

// The party members' assigned pocket-3 items follow the move (the other members' records): the
// record of the clicked cell takes the held cell, or the record of the held cell the clicked
// one. False when the clicked cell's container may not take a member's item (the click ends).
bool FollowMemberItems(int32_t heldCell, int32_t cell) {
  PartyState& party = GetPartyState();
  if (party.PartyActive() == 0) return true;
  // The loop ends at the first other member whose record names either cell. For a move from 4 to
  // 9, a record on 9 becomes 4, and a record on 4 becomes 9 unless the clicked cell holds one of
  // the listed items.
  for (PartyMemberRecord& member : party.PartyMemberList) {
    if (member.characterId == MyCharacterId || member.itemPocket != 3 || member.itemSlot < 0)
      continue;
    if (member.itemSlot == cell) {
      member.itemSlot = heldCell;
      return true;
    }
    if (member.itemSlot == heldCell) {
      if (OneOf(BagRecord(3, cell).itemId,
                {8843013, 8843014, 8843015, 8843016, 8843017, 8843018, 8843271, 8843272})) {
        HeldItemRef.Clear();
        Notice(1050015, 255, 50, 50, 1600);
        return false;
      }
      member.itemSlot = cell;
      return true;
    }
  }
  return true;
}

}  // namespace

bool BagDropWithinPocket3(CGUIInvenListBox& list) {
  const ItemDragRef held = HeldItemRef;
  const int32_t cell = list.pressedCell;
  MyInfoState* state = OwnState();
  if (CheckDraggedItemInSlots(static_cast<uint32_t>(cell), 0xFFFFFFFFu, 0)) return true;
  const ItemData target = BagRecord(3, cell);
  if (Visible(kSelectBoxDialogId) && target.itemId >= 8856001 && target.itemId <= 8856020) {
    HeldItemRef.Clear();
    Notice(1010062, 255, 50, 50, 1600);
    return false;
  }
  if (!FollowMemberItems(held.cell, cell)) return true;
  // A result of 0 lets the press go on; any other ends it, and only 1 reports it as handled. This
  // round passes -1 for the cell and so runs before the -1 test below, while the second round
  // passes the clicked cell.
  if (int r = RunSlotTests({{kChestnutDialogId, {}, {kChestnutFirstSlot}},
                            {kSanginShoutDialogId, {}, {kSanginShoutItemCell}},
                            {kCaptionsDialogId,
                             {500009, 500008, 500069, 500002, 500011, 500010, 500061},
                             kAllProcessSlots},
                            {kCaptionsDialogId, {500015}, {kCaptionsCell3}},
                            {kTorvaMixtureDialogId, {}, {kTorvaMixtureAdditiveCell}},
                            {kCaptionsDialogId, {500013}, {kCaptionsCell3}},
                            {kCaptionsDialogId, {500012}, kAllProcessSlots},
                            {kCaptionsDialogId, {500002}, {kCaptionsCell1}}},
                           true, held, -1);
      r != 0)
    return r == 1;
  if (Visible(kPersonalShopDialogId) && ShopOfferHolds(3, cell, false)) {
    ErrorSound();
    HeldItemRef.Clear();
    return true;
  }
  if (cell == -1) return false;
  if (CheckDraggedItemInSlots(static_cast<uint32_t>(cell), 0xFFFFFFFFu, 0)) return true;
  if (int r = RunSlotTests(
          {{kCaptionsDialogId, {500009, 500008, 500010, 500011, 500061}, kAllProcessSlots},
           {kCaptionsDialogId, {500015}, {kCaptionsCell3}},
           {kCaptionsDialogId, {500012}, kAllProcessSlots},
           {kChestnutDialogId, {}, {kChestnutFirstSlot}},
           {kTorvaMixtureDialogId, {}, {kTorvaMixtureAdditiveCell}},
           {kSanginShoutDialogId, {}, {kSanginShoutItemCell}},
           {kCaptionsDialogId, {500013}, {kCaptionsCell3}}},
          false, held, cell);
      r != 0)
    return r == 1;
  if (const int r = ProcessWindowHolds(list, held, cell); r != 0) return r == 1;
  if (!BagTabIs(list, 3) || cell == held.cell) {
    HeldItemRef.Clear();
    return false;
  }
  const int32_t h = held.itemId, t = target.itemId;
  bool follow = true;
  // The wider lists are used here, so 8820141 dropped on 8843013 also counts. Such a move is
  // refused once the target's ValueA reaches 1000000; at 999999 it is still sent, but the
  // quick-slot entries stay as they are.
  if (OneOf(t, {8843271, 8843272}) || (InX13(h) && OneOf(t, {8843013, 8843015, 8843017})) ||
      (InY11(h) && OneOf(t, {8843014, 8843016, 8843018}))) {
    if (target.ValueA >= 1000000) {
      Box(1074297);
      HeldItemRef.Clear();
      return false;
    }
    follow = false;
  }
  // The special windows' refusals come before any quick-slot message, so a refused move
  // leaves the entries and the server's copy of them as they were.
  if (((OneOf(h, {8842001, 8842002}) || OneOf(t, {8842001, 8842002})) &&
       Visible(kCashShoutDialogId)) ||
      ((OneOf(h, {8842011, 8842012}) || OneOf(t, {8842011, 8842012})) &&
       Visible(kSanginShoutDialogId))) {
    Box(1010198);
    HeldItemRef.Clear();
    return false;
  }
  if (Visible(kAllStateDownDialogId)) {
    Notice(1131010, 255, 0, 0, 1000);
    HeldItemRef.Clear();
    return false;
  }
  // Without an own state the entries are left alone, yet the item move is still sent.
  if (follow && state != nullptr)
    FollowQuickSlots(Move{h, t, held.cell, cell, target.Count}, *state);
  SetItemRequestFlag(1);
  InventoryState& inv = Inventory();
  // Both refs keep the ids and cells as they were before the move, with the target id read before
  // the request goes out.
  inv.MoveSourceRef.Set(h, 3, held.cell);
  inv.MoveTargetRef.Set(t, 3, static_cast<uint8_t>(cell));
  SendItemMove(3, held.cell, 3, static_cast<uint8_t>(cell));
  MoveSound();
  HeldItemRef.Clear();
  return false;
}

}  // namespace vaelmoor
