#pragma once

#include <cstdint>

namespace vaelmoor {

// The own character's growth byte that the job-growth text reads when no growth step is set:
// 0 and 1 pick the first two variants, 255 means none. The own character's state implements
// it. Main thread.
// Implemented by: state/
class OwnGrowthPort {
 public:
  virtual ~OwnGrowthPort() = default;
  virtual uint8_t OwnGrowthByte() = 0;
};

// No own character yet: the byte reads 0.
class NullOwnGrowthPort final : public OwnGrowthPort {
 public:
  uint8_t OwnGrowthByte() override { return 0; }
};

// The installed port (not owned); null restores the null implementation. Main thread.
void SetOwnGrowthPort(OwnGrowthPort* port);
OwnGrowthPort& GetOwnGrowthPort();

}  // namespace vaelmoor
