#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "field/quick_slots_port.h"

namespace vaelmoor {

// The quick slots' contents: the live bank the quick bar shows and its keys use, its backup
// (the training stage keeps the live bank there), the second bar and the normal form's rows,
// 24 entries each in 4 rows
// of 6, and the 18 (tab, index) skill references of the skill quick slots. The field messages
// fill the banks; an index outside a bank reads as empty and is never written. Main thread.
class QuickSlotBanks final : public QuickSlotsPort {
 public:
  static constexpr int32_t kBanks = 4;

  QuickSlotEntry Entry(int32_t bank, int32_t index) override;
  void SetEntry(int32_t bank, int32_t index, const QuickSlotEntry& entry) override;
  std::pair<int16_t, int16_t> SkillReference(int32_t index) override;
  void SetSkillReference(int32_t index, int16_t tab, int16_t skillIndex);
  // Every entry and reference empty again.
  void Clear();

 private:
  std::array<std::array<QuickSlotEntry, kEntries>, kBanks> banks_{};
  std::array<std::pair<int16_t, int16_t>, kSkillReferences> references_ = EmptyReferences();

  static std::array<std::pair<int16_t, int16_t>, kSkillReferences> EmptyReferences();
};

// The process's banks, installed as the quick-slots port by InstallUi.
QuickSlotBanks& GetQuickSlotBanks();

}  // namespace vaelmoor
