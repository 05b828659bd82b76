#pragma once

#include <cstdint>
#include <vector>

#include "gamedata/warp_point_port.h"

namespace vaelmoor::test {

// The scene's warp points as set by the test; installs itself while it lives.
class WarpPointPortFake : public WarpPointPort {
 public:
  WarpPointPortFake() { SetWarpPointPort(this); }
  ~WarpPointPortFake() override { SetWarpPointPort(nullptr); }
  WarpPointPortFake(const WarpPointPortFake&) = delete;
  WarpPointPortFake& operator=(const WarpPointPortFake&) = delete;

  const WarpPoint* WarpPoints() override {
    return warps.empty() && !present ? nullptr : warps.data();
  }
  int32_t WarpPointCount() override {
    return count >= 0 ? count : static_cast<int32_t>(warps.size());
  }

  std::vector<WarpPoint> warps;
  // True: the array exists even when empty. A count of -1 is the array's size.
  bool present = false;
  int32_t count = -1;
};

}  // namespace vaelmoor::test
