#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "field/side_slots_port.h"

namespace vaelmoor::test {

// The side-slot records and page as the test sets them; the map and the shown records the
// messages leave. Installs itself while it lives.
class SideSlotsPortFake final : public SideSlotsPort {
 public:
  SideSlotsPortFake() {
    SetSideSlotsPort(this);
    map.fill(-1);
  }
  ~SideSlotsPortFake() override { SetSideSlotsPort(nullptr); }
  SideSlotsPortFake(const SideSlotsPortFake&) = delete;
  SideSlotsPortFake& operator=(const SideSlotsPortFake&) = delete;

  std::array<SideSlotRecord, 20> SideSlotRecords() override { return records; }
  int32_t SideSlotPage() override { return page; }
  void SetSideSlotPositionMap(const std::array<int8_t, 20>& m) override {
    map = m;
    ++map_sets;
  }
  std::array<int8_t, 20> SideSlotPositionMap() override { return map; }
  void SetShownSideSlots(const std::vector<SideSlotRecord>& records_shown,
                         const std::vector<uint8_t>& active_flags) override {
    shown = records_shown;
    active = active_flags;
    ++redraws;
  }

  // A used record of `item` with its slot number, position and display value.
  void Put(size_t at, uint32_t item, uint8_t slot, uint8_t position, uint8_t display) {
    SideSlotRecord& r = records[at];
    r.bytes = {};
    for (int i = 0; i < 4; ++i) r.bytes[4 + i] = static_cast<uint8_t>(item >> (8 * i));
    r.bytes[8] = 1;
    r.bytes[9] = slot;
    r.bytes[10] = position;
    r.bytes[11] = display;
  }

  std::array<SideSlotRecord, 20> records{};
  int32_t page = 0;
  std::array<int8_t, 20> map{};
  int32_t map_sets = 0;
  std::vector<SideSlotRecord> shown;
  std::vector<uint8_t> active;
  int32_t redraws = 0;
};

}  // namespace vaelmoor::test
