#pragma once

#include <array>
#include <cstdint>

#include "field/quick_slots_port.h"

namespace vaelmoor::test {

// Installs itself for its lifetime; three plain banks that start empty.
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

  std::array<std::array<QuickSlotEntry, kEntries>, 3> banks{};
};

}  // namespace vaelmoor::test
