#pragma once

#include <cstdint>
#include <map>

#include "state/equip_look_port.h"

namespace vaelmoor::test {

// Installs itself for its lifetime; answers the option and the preview entries of its map.
class EquipLookPortFake final : public EquipLookPort {
 public:
  EquipLookPortFake() { SetEquipLookPort(this); }
  ~EquipLookPortFake() override { SetEquipLookPort(nullptr); }
  EquipLookPortFake(const EquipLookPortFake&) = delete;
  EquipLookPortFake& operator=(const EquipLookPortFake&) = delete;

  int32_t EquipMotionOption() override { return motion_option; }
  int32_t PreviewItemId(int32_t entry) override {
    const auto it = previews.find(entry);
    return it == previews.end() ? 0 : it->second;
  }

  int32_t motion_option = 0;
  std::map<int32_t, int32_t> previews;
};

}  // namespace vaelmoor::test
