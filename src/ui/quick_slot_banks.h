#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "field/quick_slots_port.h"

namespace vaelmoor {

// The quick slots' contents: the live bank the quick bar shows and its keys use, its backup
// (the training stage keeps the live bank there) and the second bar, 24 entries each in 4 rows
// of 6. The soul form's sets are the banks' first 18 entries: the live bar is the live bank,
// the normal form's save the backup and the soul form's save the second bar; a skill
// reference is a live entry's (tab, index). The field messages fill the banks; an index
// outside a bank reads as empty and is never written. Main thread.
class QuickSlotBanks final : public QuickSlotsPort {
 public:
  static constexpr int32_t kBanks = 3;

  QuickSlotEntry Entry(int32_t bank, int32_t index) override;
  void SetEntry(int32_t bank, int32_t index, const QuickSlotEntry& entry) override;
  std::pair<int16_t, int16_t> SkillReference(int32_t index) override;
  void SetSkillReference(int32_t index, int16_t tab, int16_t skillIndex);
  QuickSlotEntry BarEntry(int32_t set, int32_t index) override;
  void SetBarEntry(int32_t set, int32_t index, const QuickSlotEntry& entry) override;
  // Every entry and reference empty again.
  void Clear();

 private:
  std::array<std::array<QuickSlotEntry, kEntries>, kBanks> banks_{};
};

// The process's banks, installed as the quick-slots port by InstallUi.
QuickSlotBanks& GetQuickSlotBanks();

}  // namespace vaelmoor
