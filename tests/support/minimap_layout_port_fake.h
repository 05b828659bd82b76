#pragma once

// Installed while it lives; answers the mode and the frame sizes a test sets.

#include <array>
#include <cstdint>
#include <vector>

#include "stage/minimap_layout_port.h"

namespace vaelmoor::test {

class MinimapLayoutPortFake final : public MinimapLayoutPort {
 public:
  MinimapLayoutPortFake() { SetMinimapLayoutPort(this); }
  ~MinimapLayoutPortFake() override { SetMinimapLayoutPort(nullptr); }
  MinimapLayoutPortFake(const MinimapLayoutPortFake&) = delete;
  MinimapLayoutPortFake& operator=(const MinimapLayoutPortFake&) = delete;

  int32_t SizeMode() override { return mode; }
  bool FrameSize(int32_t m, int32_t& width, int32_t& height) override {
    if (m < 0 || m > 2) return false;
    width = frames[static_cast<size_t>(m)][0];
    height = frames[static_cast<size_t>(m)][1];
    return true;
  }

  void TakeCompactLayout() override { layouts.push_back(0); }
  void TakeFullLayout() override { layouts.push_back(1); }

  int32_t mode = 0;
  // The map change's layouts in order: 0 compact, 1 full.
  std::vector<int32_t> layouts;
  std::array<std::array<int32_t, 2>, 3> frames{{{160, 120}, {200, 150}, {300, 240}}};
};

}  // namespace vaelmoor::test
