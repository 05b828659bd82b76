#include "ui/quick_slot_banks.h"

#include <cstddef>

namespace vaelmoor {
namespace {

bool InBank(int32_t bank, int32_t index) {
  return bank >= 0 && bank < QuickSlotBanks::kBanks && index >= 0 &&
         index < QuickSlotsPort::kEntries;
}

}  // namespace

std::array<std::pair<int16_t, int16_t>, QuickSlotsPort::kSkillReferences>
QuickSlotBanks::EmptyReferences() {
  std::array<std::pair<int16_t, int16_t>, kSkillReferences> out;
  out.fill({-1, -1});
  return out;
}

QuickSlotEntry QuickSlotBanks::Entry(int32_t bank, int32_t index) {
  if (!InBank(bank, index)) return {};
  return banks_[static_cast<size_t>(bank)][static_cast<size_t>(index)];
}

void QuickSlotBanks::SetEntry(int32_t bank, int32_t index, const QuickSlotEntry& entry) {
  if (InBank(bank, index)) banks_[static_cast<size_t>(bank)][static_cast<size_t>(index)] = entry;
}

std::pair<int16_t, int16_t> QuickSlotBanks::SkillReference(int32_t index) {
  if (index < 0 || index >= kSkillReferences) return {-1, -1};
  return references_[static_cast<size_t>(index)];
}

void QuickSlotBanks::SetSkillReference(int32_t index, int16_t tab, int16_t skillIndex) {
  if (index >= 0 && index < kSkillReferences)
    references_[static_cast<size_t>(index)] = {tab, skillIndex};
}

void QuickSlotBanks::Clear() {
  banks_ = {};
  references_ = EmptyReferences();
}

QuickSlotBanks& GetQuickSlotBanks() {
  static QuickSlotBanks banks;
  return banks;
}

}  // namespace vaelmoor
