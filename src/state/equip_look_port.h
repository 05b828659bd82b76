#pragma once

#include <cstdint>

namespace vaelmoor {

// The look options of the inventory window: the equipment motion option (check box 11071, 1
// switches the motion code off) and the appearance preview ids (entry 6 stands in for equipment
// slot 20 when above 0). Implemented by the options and the inventory; main thread.
// Implemented by: ui/
class EquipLookPort {
 public:
  virtual ~EquipLookPort() = default;
  virtual int32_t EquipMotionOption() = 0;
  virtual int32_t PreviewItemId(int32_t entry) = 0;
};

// Option off, nothing previewed.
class NullEquipLookPort final : public EquipLookPort {
 public:
  int32_t EquipMotionOption() override { return 0; }
  int32_t PreviewItemId(int32_t /*entry*/) override { return 0; }
};

// Null restores the null implementation; the port is not owned.
void SetEquipLookPort(EquipLookPort* port);
EquipLookPort& GetEquipLookPort();

}  // namespace vaelmoor
