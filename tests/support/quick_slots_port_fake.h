#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "field/quick_slots_port.h"

namespace vaelmoor::test {

// Installs itself for its lifetime; three plain banks, the skill references and the
// three skill bar sets, all empty.
class QuickSlotsPortFake final : public QuickSlotsPort {
 public:
  QuickSlotsPortFake() { SetQuickSlotsPort(this); }
  ~QuickSlotsPortFake() override { SetQuickSlotsPort(nullptr); }
  QuickSlotsPortFake(const QuickSlotsPortFake&) = delete;
  QuickSlotsPortFake& operator=(const QuickSlotsPortFake&) = delete;

  QuickSlotEntry Entry(int32_t bank, int32_t index) override {
    if (bank < 0 || bank > 2 || index < 0 || index >= kEntries) return {};
    return banks[bank][index];
  }
  void SetEntry(int32_t bank, int32_t index, const QuickSlotEntry& entry) override {
    if (bank < 0 || bank > 2 || index < 0 || index >= kEntries) return;
    banks[bank][index] = entry;
  }

  std::pair<int16_t, int16_t> SkillReference(int32_t index) override {
    if (index < 0 || index >= kSkillReferences) return {-1, -1};
    return skill_references[index];
  }

  QuickSlotEntry BarEntry(int32_t set, int32_t index) override {
    if (set < 0 || set > 2 || index < 0 || index >= kSkillReferences) return {};
    return bars[set][index];
  }
  void SetBarEntry(int32_t set, int32_t index, const QuickSlotEntry& entry) override {
    if (set < 0 || set > 2 || index < 0 || index >= kSkillReferences) return;
    bars[set][index] = entry;
  }

  std::array<std::array<QuickSlotEntry, kEntries>, 3> banks{};
  // The live skill bar and the soul form's two saves.
  std::array<std::array<QuickSlotEntry, kSkillReferences>, 3> bars{};
  std::array<std::pair<int16_t, int16_t>, kSkillReferences> skill_references = [] {
    std::array<std::pair<int16_t, int16_t>, kSkillReferences> unused;
    unused.fill({-1, -1});
    return unused;
  }();
};

}  // namespace vaelmoor::test
