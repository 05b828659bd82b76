#pragma once

#include <cstdint>

#include "resources/own_growth_port.h"

namespace vaelmoor::test {

// Installs itself for its lifetime and answers `growth_byte`, counting the questions.
class OwnGrowthPortFake final : public OwnGrowthPort {
 public:
  OwnGrowthPortFake() { SetOwnGrowthPort(this); }
  ~OwnGrowthPortFake() override { SetOwnGrowthPort(nullptr); }
  OwnGrowthPortFake(const OwnGrowthPortFake&) = delete;
  OwnGrowthPortFake& operator=(const OwnGrowthPortFake&) = delete;

  uint8_t OwnGrowthByte() override {
    ++asked;
    return growth_byte;
  }

  uint8_t growth_byte = 0;
  int asked = 0;
};

}  // namespace vaelmoor::test
