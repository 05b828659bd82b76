/*
 * Stores three banks of quick slot entries in one array and offers two views of it: whole banks
 * and the shorter soul-form bars. Both views index the same storage, so a write through one is
 * seen through the other. Reads outside a view's range give a default entry and writes there are
 * dropped.
 */
#include "ui/quick_slot_banks.h"

#include <cstddef>

namespace vaelmoor {
namespace {

bool InBank(int32_t bank, int32_t index) {
  return bank >= 0 && bank < QuickSlotBanks::kBanks && index >= 0 &&
         index < QuickSlotsPort::kEntries;
}

// The set number later indexes the banks directly, which holds because the static_assert below
// ties the bar numbers to the bank numbers.
bool InBar(int32_t set, int32_t index) {
  return set >= QuickSlotsPort::kBarLive && set <= QuickSlotsPort::kBarSoulSave && index >= 0 &&
         index < QuickSlotsPort::kSkillReferences;
}

// The soul form's sets are banks of the same number.
static_assert(QuickSlotsPort::kBarLive == QuickSlotsPort::kLive &&
              QuickSlotsPort::kBarNormalSave == QuickSlotsPort::kBackup &&
              QuickSlotsPort::kBarSoulSave == QuickSlotsPort::kSecondBar &&
              QuickSlotsPort::kSkillReferences <= QuickSlotsPort::kEntries);

}  // namespace

QuickSlotEntry QuickSlotBanks::Entry(int32_t bank, int32_t index) {
  if (!InBank(bank, index)) return {};
  return banks_[static_cast<size_t>(bank)][static_cast<size_t>(index)];
}

void QuickSlotBanks::SetEntry(int32_t bank, int32_t index, const QuickSlotEntry& entry) {
  if (InBank(bank, index)) banks_[static_cast<size_t>(bank)][static_cast<size_t>(index)] = entry;
}

// The casts undo those in SetSkillReference: a tab of -1 is stored as 65535 and read back as -1.
std::pair<int16_t, int16_t> QuickSlotBanks::SkillReference(int32_t index) {
  const QuickSlotEntry e = BarEntry(kBarLive, index);
  return {static_cast<int16_t>(e.pocket), static_cast<int16_t>(e.slot)};
}

// Changes just the pocket and slot of the live entry; its other fields stay as they were.
void QuickSlotBanks::SetSkillReference(int32_t index, int16_t tab, int16_t skillIndex) {
  if (!InBar(kBarLive, index)) return;
  QuickSlotEntry& e = banks_[kLive][static_cast<size_t>(index)];
  e.pocket = static_cast<uint16_t>(tab);
  e.slot = static_cast<uint16_t>(skillIndex);
}

QuickSlotEntry QuickSlotBanks::BarEntry(int32_t set, int32_t index) {
  if (!InBar(set, index)) return {};
  return banks_[static_cast<size_t>(set)][static_cast<size_t>(index)];
}

void QuickSlotBanks::SetBarEntry(int32_t set, int32_t index, const QuickSlotEntry& entry) {
  if (InBar(set, index)) banks_[static_cast<size_t>(set)][static_cast<size_t>(index)] = entry;
}

void QuickSlotBanks::Clear() {
  banks_ = {};
}

QuickSlotBanks& GetQuickSlotBanks() {
  static QuickSlotBanks banks;
  return banks;
}

}  // namespace vaelmoor
