#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "field/quick_slots_port.h"

namespace vaelmoor::test {

// Installs itself for its lifetime; three banks, all empty (the skill references and the soul
// form's three sets are their first 18 entries).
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

  // A skill reference is a live entry's (tab, index).
  std::pair<int16_t, int16_t> SkillReference(int32_t index) override {
    if (index < 0 || index >= kSkillReferences) return {-1, -1};
    const QuickSlotEntry& e = banks[kLive][index];
    return {static_cast<int16_t>(e.pocket), static_cast<int16_t>(e.slot)};
  }
  void SetSkillReference(int32_t index, int16_t tab, int16_t skillIndex) {
    banks[kLive][index].pocket = static_cast<uint16_t>(tab);
    banks[kLive][index].slot = static_cast<uint16_t>(skillIndex);
  }

  // The soul form's sets are the banks' first 18 entries, as the real banks keep them.
  QuickSlotEntry BarEntry(int32_t set, int32_t index) override {
    if (set < 0 || set > 2 || index < 0 || index >= kSkillReferences) return {};
    return banks[set][index];
  }
  void SetBarEntry(int32_t set, int32_t index, const QuickSlotEntry& entry) override {
    if (set < 0 || set > 2 || index < 0 || index >= kSkillReferences) return;
    banks[set][index] = entry;
  }

  std::array<std::array<QuickSlotEntry, kEntries>, 3> banks{};
};

}  // namespace vaelmoor::test
