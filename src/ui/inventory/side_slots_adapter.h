#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "field/side_slots_port.h"

namespace vaelmoor {

// The inventory's side slots (its convenience panel) as message 743 reads and redraws them: the
// twenty entries, the page shown, the position map and the page's four entries with their
// enabled flags. Main thread.
class SideSlotsAdapter final : public SideSlotsPort {
 public:
  std::array<SideSlotRecord, 20> SideSlotRecords() override;
  int32_t SideSlotPage() override;
  void SetSideSlotPositionMap(const std::array<int8_t, 20>& map) override;
  std::array<int8_t, 20> SideSlotPositionMap() override;
  // At most the page's four; the places after the shown ones keep what they hold.
  void SetShownSideSlots(const std::vector<SideSlotRecord>& shown,
                         const std::vector<uint8_t>& active) override;
};

}  // namespace vaelmoor
