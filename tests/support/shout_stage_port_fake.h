#pragma once

#include <cstdint>
#include <vector>

#include "field/shout_stage_port.h"

namespace vaelmoor::test {

// Records the avatars and item shows; the theme-77 flag and whether the item object loads are
// set by the test. Installs itself while it lives.
class ShoutStagePortFake final : public ShoutStagePort {
 public:
  ShoutStagePortFake() { SetShoutStagePort(this); }
  ~ShoutStagePortFake() override { SetShoutStagePort(nullptr); }
  ShoutStagePortFake(const ShoutStagePortFake&) = delete;
  ShoutStagePortFake& operator=(const ShoutStagePortFake&) = delete;

  bool Theme77Flag() override { return theme77; }
  void ShowShoutAvatar(const ShoutAvatarLook& look) override { avatars.push_back(look); }
  bool PrepareShoutItemObject() override {
    ++item_loads;
    return item_object;
  }
  void SetShoutItemShown(uint8_t shown) override { item_shown.push_back(shown); }

  bool theme77 = false;
  bool item_object = true;
  int32_t item_loads = 0;
  std::vector<ShoutAvatarLook> avatars;
  std::vector<uint8_t> item_shown;
};

}  // namespace vaelmoor::test
