#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace vaelmoor {

// One 24-byte record of the inventory's side slots: item id (u32 at 4, 0 empty), used flag
// (byte 8), slot number (byte 9, 0xFF none), position (byte 10) and display value (byte 11).
struct SideSlotRecord {
  std::array<uint8_t, 24> bytes{};

  uint32_t ItemId() const {
    return static_cast<uint32_t>(bytes[4]) | static_cast<uint32_t>(bytes[5]) << 8 |
           static_cast<uint32_t>(bytes[6]) << 16 | static_cast<uint32_t>(bytes[7]) << 24;
  }
  bool Used() const { return bytes[8] != 0; }
  uint8_t SlotNumber() const { return bytes[9]; }
  uint8_t Position() const { return bytes[10]; }
  uint8_t DisplayValue() const { return bytes[11]; }
};
static_assert(sizeof(SideSlotRecord) == 24);

// The side slots the inventory dialog 11000 keeps (its 20 records, the position map from
// position to slot number, -1 none, the page of four and the copy of the shown records), for
// message 743. Main thread, inside a receive step.
// Implemented by: ui/
class SideSlotsPort {
 public:
  virtual ~SideSlotsPort() = default;
  virtual std::array<SideSlotRecord, 20> SideSlotRecords() = 0;
  virtual int32_t SideSlotPage() = 0;
  virtual void SetSideSlotPositionMap(const std::array<int8_t, 20>& map) = 0;
  virtual std::array<int8_t, 20> SideSlotPositionMap() = 0;
  // The shown records in page order, each with its active flag (its position maps to a slot).
  virtual void SetShownSideSlots(const std::vector<SideSlotRecord>& shown,
                                 const std::vector<uint8_t>& active) = 0;
};

// Installed until the owner installs its own: empty records, page 0, nothing kept.
class NullSideSlotsPort final : public SideSlotsPort {
 public:
  std::array<SideSlotRecord, 20> SideSlotRecords() override { return {}; }
  int32_t SideSlotPage() override { return 0; }
  void SetSideSlotPositionMap(const std::array<int8_t, 20>&) override {}
  std::array<int8_t, 20> SideSlotPositionMap() override {
    std::array<int8_t, 20> none{};
    none.fill(-1);
    return none;
  }
  void SetShownSideSlots(const std::vector<SideSlotRecord>&, const std::vector<uint8_t>&) override {
  }
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetSideSlotsPort(SideSlotsPort* port);
SideSlotsPort& GetSideSlotsPort();

}  // namespace vaelmoor
