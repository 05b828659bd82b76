// Quick slots (and those of the second set shown) that point at a used-up stack move to another
// stack of the same family and tell the server (message 168); the pet food slot follows its
// pocket-5 stack the same way.

#include <cstdint>

#include "core/id_bands.h"
#include "field/field_msg_builders.h"
#include "field/field_own_player_port.h"
#include "field/field_state.h"
#include "field/quick_slots_port.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "state/state_sends.h"
#include "state/state_state.h"

namespace vaelmoor {
namespace {

constexpr int32_t kRows = 4;
constexpr int32_t kSecondRows = 3;
constexpr int32_t kColumns = QuickSlotsPort::kColumns;
constexpr uint16_t kNone = 0xFFFF;
constexpr int32_t kPetFoodRow = 3;
constexpr int32_t kPetFoodColumn = 2;

// The refill family of a quick slot's item (0 for none).
int32_t FamilyOf(int32_t id) {
  if (id > 8820000 && id < 8829999) return 1;
  if (InBand(id, 8843001, 8843005) || id == 8843013 || id == 8843015 || id == 8843017 ||
      id == 8843028 || id == 8843271)
    return 2;
  if (id > 8810000 && id < 8819999) return 3;
  if (InBand(id, 8843006, 8843010) || id == 8843014 || id == 8843016 || id == 8843018 ||
      id == 8843272)
    return 4;
  if (InBand(id, 8843021, 8843025) || id == 8890202) return 5;
  if (id > 8890000 && id < 8899999) return 6;
  if (id >= 8850011 && id <= 8850121 && (id - 8850011) % 10 == 0) return 7;
  return 0;
}

bool IsCandidate(int32_t family, int32_t id) {
  switch (family) {
    case 1:
      return id > 8820000 && id < 8829999;
    case 2:
      return InBand(id, 8843001, 8843005) || id == 8843028;
    case 3:
      return id > 8810000 && id < 8819999;
    case 4:
      return InBand(id, 8843006, 8843010);
    case 5:
      return InBand(id, 8843021, 8843025) || id == 8890202;
    default:
      return false;
  }
}

bool NeedsUnlocked(int32_t family) {
  return family == 2 || family == 4 || family == 5;
}

// The local player's second quick-slot set is shown.
bool SecondSetOn() {
  const auto player = GetFieldOwnPlayerPort().OwnPlayer();
  return player && player->soulForm != 0;
}

void SendAssignment(int32_t row, int32_t column, const QuickSlotEntry& entry, bool secondSet) {
  const FieldMsg168 m = BuildFieldMsg168(static_cast<uint16_t>(row), static_cast<uint16_t>(column),
                                         entry.itemId, entry.pocket, entry.slot, secondSet ? 1 : 0);
  SendStateMessage(m.data(), FieldMsg168::kSize);
}

// The entry of (row, column) of the live table; false outside its 4 rows of 6.
bool EntryIndex(int32_t row, int32_t column, int32_t& index) {
  if (row < 0 || row >= kRows || column < 0 || column >= kColumns) return false;
  index = row * kColumns + column;
  return true;
}

}  // namespace

void MyInfoState::RefillQuickSlots(int32_t slot) {
  const auto& pocket = Pockets().pockets[2];
  if (slot < 0 || slot >= static_cast<int32_t>(pocket.size())) return;
  if (ItemStackCount(pocket[static_cast<size_t>(slot)]) > 0) return;
  QuickSlotsPort& slots = GetQuickSlotsPort();
  const bool secondSet = SecondSetOn();
  // The second set shown is table B (the bank the training stage also uses), else table C.
  const int32_t second = secondSet ? QuickSlotsPort::kBackup : QuickSlotsPort::kSecondBar;
  auto refill = [&](int32_t bank, int32_t row, int32_t column, int32_t lastFamily) {
    const int32_t index = row * kColumns + column;
    QuickSlotEntry entry = slots.Entry(bank, index);
    if (entry.pocket != 3 || entry.slot != slot) return;
    const int32_t family = FamilyOf(entry.itemId);
    if (family == 0 || family > lastFamily) return;
    // A stack with nothing left is never chosen, so a used-up stack is not pointed at again.
    auto usable = [&](const ItemData& item) {
      return ItemStackCount(item) > 0 && (!NeedsUnlocked(family) || ItemLockByte(item) == 0);
    };
    int32_t target = -1;
    if (family != 7) {
      for (size_t i = 0; i < pocket.size() && target < 0; ++i)
        if (pocket[i].itemId == entry.itemId && usable(pocket[i])) target = static_cast<int32_t>(i);
      if (target < 0 && family <= 5) {
        for (size_t k = 0; k < pocket.size(); ++k)
          if (IsCandidate(family, pocket[k].itemId) && usable(pocket[k]) &&
              (target < 0 || pocket[k].itemId > pocket[static_cast<size_t>(target)].itemId))
            target = static_cast<int32_t>(k);
      }
    }
    if (target >= 0) {
      entry = {pocket[static_cast<size_t>(target)].itemId, 3, static_cast<uint16_t>(target)};
      slots.SetEntry(bank, index, entry);
      SendAssignment(row, column, entry, secondSet);
    } else {
      slots.SetEntry(bank, index, QuickSlotEntry{-1, kNone, kNone});
    }
  };
  for (int32_t row = 0; row < kRows; ++row) {
    for (int32_t column = 0; column < kColumns; ++column) {
      refill(QuickSlotsPort::kLive, row, column, 7);
      // The second set knows families 1 to 6; its 3 rows are walked once per main entry, and a
      // walk after the first finds nothing left to refill.
      for (int32_t r = 0; r < kSecondRows; ++r)
        for (int32_t c = 0; c < kColumns; ++c) refill(second, r, c, 6);
    }
  }
}

bool MyInfoState::ResolvePendingSwap() {
  auto& [first, second] = g_StateState.pendingSwap;
  if (first.itemId <= 0 || second.itemId <= 0) return false;
  const ItemData* atSecond = ItemAt(3, second.cell);
  const ItemData* atFirst = ItemAt(3, first.cell);
  if (atSecond == nullptr || atFirst == nullptr || atSecond->itemId != first.itemId ||
      atFirst->itemId != second.itemId)
    return false;
  QuickSlotsPort& slots = GetQuickSlotsPort();
  bool resolved = false;
  for (int32_t index = 0; index < kRows * kColumns && !resolved; ++index) {
    QuickSlotEntry entry = slots.Entry(QuickSlotsPort::kLive, index);
    if (entry.itemId != second.itemId || entry.pocket != second.container ||
        entry.slot != second.cell)
      continue;
    entry.itemId = first.itemId;
    slots.SetEntry(QuickSlotsPort::kLive, index, entry);
    resolved = true;
  }
  first.Clear();
  second.Clear();
  return resolved;
}

void MyInfoState::RefillPetFoodSlot(int32_t slot) {
  const auto& pocket = Pockets().pockets[4];
  if (slot < 0 || slot >= static_cast<int32_t>(pocket.size())) return;
  int32_t index = 0;
  if (!EntryIndex(kPetFoodRow, kPetFoodColumn, index)) return;
  QuickSlotsPort& slots = GetQuickSlotsPort();
  const QuickSlotEntry entry = slots.Entry(QuickSlotsPort::kLive, index);
  // Only a slot that holds pet food follows: a pocket-3 item there with the same index would
  // otherwise be dropped whenever that pocket-5 slot is empty.
  if (entry.pocket != 5 || entry.slot != slot ||
      ItemStackCount(pocket[static_cast<size_t>(slot)]) > 0)
    return;
  QuickSlotEntry food{-1, kNone, kNone};
  for (size_t i = 0; i < pocket.size(); ++i) {
    if (InBand(pocket[i].itemId, 7810111, 7810200) && ItemStackCount(pocket[i]) > 0) {
      food = {pocket[i].itemId, 5, static_cast<uint16_t>(i)};
      break;
    }
  }
  slots.SetEntry(QuickSlotsPort::kLive, index, food);
  SendAssignment(kPetFoodRow, kPetFoodColumn, food, false);
}

}  // namespace vaelmoor
